/*
 * Derives where the file choosers start from the current field text, and builds the minimum screen
 * size label and hint from a list of window sizes.
 */
#include "app/konfigdialog_pickers.h"

#include "app/konfigdialog_messages.h"
#include "platform/folders.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace pk {

std::string programChooserStart(const std::string& field) {
    if (field.empty())
        return {};
    return trim(excludeTrailingDelim(extractFilePath(field)));
}

std::string textFileChooserStart(const std::string& field) {
    if (field.empty())
        return {};
    // When the folder no longer exists, the chooser gets only the bare file name.
    return folderExists(extractFilePath(field)) ? field : extractFileName(field);
}

RMinResolution minResolution(const std::vector<RWindowExtent>& windows) {
    const RWindowExtent* widest = nullptr;
    const RWindowExtent* tallest = nullptr;
    for (const RWindowExtent& w : windows) {
        // Strict > keeps the first window on ties. Width and height may come from different
        // windows, which is why the hint names both.
        if (!widest || w.width > widest->width)
            widest = &w;
        if (!tallest || w.height > tallest->height)
            tallest = &w;
    }
    // With no windows the label reads "0x0" and the hint stays empty.
    if (!widest)
        return {std::string(konfigmsg::kMinResolution) + " 0x0", {}};
    return {std::string(konfigmsg::kMinResolution) + " " + std::to_string(widest->width) + "x" +
                std::to_string(tallest->height),
            widest->name + " / " + tallest->name};
}

}  // namespace pk
