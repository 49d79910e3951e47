/*
 * Finds pkplayer's settings file, reads its ini-style sections into one audio choice per window
 * class, and picks the choice for a class. An environment output overrides the file. A missing or
 * unreadable file yields empty settings, so libmpv's defaults apply.
 */
#include "pkplayer/player_settings.h"

#include <cstdlib>
#include <fstream>

#include "platform/textrules.h"

namespace pkplayer {

namespace {

void applyKey(RAudioChoice& choice, const std::string& key, const std::string& value) {
    // Key names match in any ASCII case; section names are compared exactly against the class name
    // in chooseAudio. Unknown keys are ignored.
    const std::string k = pk::lowerAscii(key);
    if (k == "audio-output") {
        choice.output = value;
    } else if (k == "audio-device") {
        choice.device = value;
    }
}

}  // namespace

std::string settingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // A relative XDG_CONFIG_HOME is ignored. Without HOME the path becomes "/.config/..." under
    // the root.
    if (config != nullptr && config[0] == '/') {
        base = config;
    } else {
        base = std::string(home != nullptr ? home : "") + "/.config";
    }
    return base + "/plattenkiste/pkplayer.ini";
}

AudioSettings parseAudioSettings(std::string_view text) {
    AudioSettings out;
    std::string section;
    size_t pos = 0;
    // The <= runs the loop once more for a last line without a newline; empty text gives one empty
    // line.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string line = pk::trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const size_t eq = line.find('='); eq != std::string::npos && !section.empty()) {
            // out[section] creates the class's entry even when the key is unknown.
            applyKey(out[section], pk::trim(line.substr(0, eq)), pk::trim(line.substr(eq + 1)));
        }
    }
    return out;
}

AudioSettings loadAudioSettings(const std::string& path) {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parseAudioSettings(text);
}

RAudioChoice chooseAudio(const char* envOutput, const AudioSettings& settings,
                         const std::string& className) {
    // An empty variable counts as unset. When set, the class's device setting is dropped along
    // with its output.
    if (envOutput != nullptr && envOutput[0] != '\0') {
        return RAudioChoice{envOutput, {}};
    }
    const auto it = settings.find(className);
    return it != settings.end() ? it->second : RAudioChoice{};
}

}  // namespace pkplayer
