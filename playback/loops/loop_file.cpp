/*
 * Reads and writes the named loops in a media file's loop file. Every call loads the whole INI
 * file again from path_, changes it in memory and saves it back. No file content is kept between
 * calls. Failures come back through the error string.
 */
#include "playback/loops/loop_file.h"

#include <algorithm>

#include "platform/paths.h"
#include "platform/textrules.h"
#include "playback/loops/loop_messages.h"
#include "settings/inifile.h"

namespace pk {

namespace {

// The file without one section; the loop file holds nothing but its sections and keys.
IniFile withoutsection(const IniFile& ini, const std::string& removed) {
    IniFile out;
    // Section names are compared after upperSystem on both sides, so the match ignores letter case
    // as upperSystem treats it.
    const std::string gone = upperSystem(removed);
    for (const std::string& section : ini.sectionNames()) {
        if (upperSystem(section) == gone) {
            continue;
        }
        for (const std::string& key : ini.keys(section)) {
            out.writeString(section, key, ini.readString(section, key, ""));
        }
    }
    return out;
}

}  // namespace

std::string loopfilename(const std::string& mediapath) {
    return changeFileExt(mediapath, loopmsg::kFileExt);
}

std::vector<std::string> TLoopFile::names() const {
    IniFile ini;
    if (!ini.load(path_)) {
        return {};
    }
    std::vector<std::string> names = ini.sectionNames();
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return upperSystem(a) < upperSystem(b);
    });
    return names;
}

RLoopPoints TLoopFile::read(const std::string& name) const {
    IniFile ini;
    // The result of load is ignored, so an unreadable file yields "0" for both points.
    ini.load(path_);
    return {ini.readString(name, loopmsg::kKeyStart, "0"),
            ini.readString(name, loopmsg::kKeyStop, "0")};
}

bool TLoopFile::save(const std::string& name, const RLoopPoints& points, std::string& error) const {
    IniFile ini;
    if (!ini.load(path_, &error)) {
        return false;
    }
    ini.writeString(name, loopmsg::kKeyStart, points.start);
    ini.writeString(name, loopmsg::kKeyStop, points.stop);
    return ini.save(path_, &error);
}

bool TLoopFile::remove(const std::string& name, std::string& error) const {
    IniFile ini;
    if (!ini.load(path_, &error)) {
        return false;
    }
    // The section is removed by copying every other section into a new file and saving that over
    // the old one.
    return withoutsection(ini, name).save(path_, &error);
}

}  // namespace pk
