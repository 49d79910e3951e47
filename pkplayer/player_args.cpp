/*
 * Parses pkplayer's argument items in order. A /CLASS= item, in any case, takes the class name and
 * may gather the following items while a quote is open. /ADD sets add mode, and every other
 * non-empty item becomes a file with one pair of quotes removed. A class name that is empty after
 * trimming falls back to kDefaultClass.
 */
#include "pkplayer/player_args.h"

#include <cstddef>

#include "platform/textrules.h"

namespace pkplayer {

namespace {

constexpr std::string_view kClassSwitch = "/CLASS=";
constexpr std::string_view kAddSwitch = "/ADD";

bool startsWithSwitch(const std::string& item, std::string_view sw) {
    return item.size() >= sw.size() && pk::upperAscii(item.substr(0, sw.size())) == sw;
}

bool openQuote(const std::string& value) {
    // Example: "/CLASS=\"two" and "words\"": the value "\"two" is open, so the next item is
    // joined, giving "\"two words\"", which is closed and unquotes to "two words". A lone quote
    // also counts as open.
    return !value.empty() && value.front() == '"' && (value.size() == 1 || value.back() != '"');
}

// Reads the class value starting in args[i] after the switch; returns the last item used.
size_t readClass(const std::vector<std::string>& args, size_t i, std::string& out) {
    std::string value = args[i].substr(kClassSwitch.size());
    // "/CLASS=" standing alone takes its value from the next item.
    if (value.empty() && i + 1 < args.size()) {
        value = args[++i];
    }
    while (openQuote(value) && i + 1 < args.size()) {
        value += " " + args[++i];
    }
    out = unquote(value);
    return i;
}

}  // namespace

std::string unquote(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    // A leading quote that is never closed is still dropped, as happens when a class value runs to
    // the last item.
    if (!text.empty() && text.front() == '"') {
        return text.substr(1);
    }
    return text;
}

RPlayerArgs parseArgs(const std::vector<std::string>& args) {
    RPlayerArgs out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (startsWithSwitch(args[i], kClassSwitch)) {
            i = readClass(args, i, out.className);
        } else if (pk::upperAscii(args[i]) == kAddSwitch) {
            out.add = true;
        } else if (!args[i].empty()) {
            out.files.push_back(unquote(args[i]));
        }
    }
    if (pk::trim(out.className).empty()) {
        out.className = kDefaultClass;
    }
    return out;
}

}  // namespace pkplayer
