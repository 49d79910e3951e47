/*
 * Each non-blank argument is trimmed, upper-cased and compared with four switch words, with or
 * without a leading slash. A flag only ever turns on, so order and repeats don't matter.
 */
#include "app/commandline.h"

#include "platform/textrules.h"

namespace pk {

bool matchesSwitch(std::string_view argument, std::string_view word) {
    std::string arg = upperSystem(trim(argument));
    std::string upper = upperSystem(word);
    return arg == upper || arg == "/" + upper;
}

RStartSwitches parseStartSwitches(const std::vector<std::string>& arguments) {
    RStartSwitches s;
    // This is set before blank arguments are skipped, so blank arguments count too.
    s.anyArgument = !arguments.empty();
    for (const auto& arg : arguments) {
        if (trimView(arg).empty())
            continue;
        s.onecore = s.onecore || matchesSwitch(arg, "ONECORE");
        s.readpath = s.readpath || matchesSwitch(arg, "READPATH");
        s.tray = s.tray || matchesSwitch(arg, "TRAY");
        s.noindex = s.noindex || matchesSwitch(arg, "NOINDEX");
    }
    return s;
}

}  // namespace pk
