#pragma once
// pkplayer's own settings file: the audio output per window class, so the pre-listening
// player can use a second sound card.
//
//   [PrePlayer]
//   audio-output=alsa
//   audio-device=alsa/hw:1
#include <map>
#include <string>
#include <string_view>

namespace pkplayer {

struct RAudioChoice {
    std::string output;  // libmpv audio output driver; empty: the system default
    std::string device;  // libmpv audio device; empty: the output's default
};

using AudioSettings = std::map<std::string, RAudioChoice>;

// $XDG_CONFIG_HOME/plattenkiste/pkplayer.ini (default ~/.config/...).
std::string settingsPath();
AudioSettings parseAudioSettings(std::string_view text);
AudioSettings loadAudioSettings(const std::string& path);

// PKPLAYER_AUDIO_OUTPUT (when set) wins over the class's setting.
RAudioChoice chooseAudio(const char* envOutput, const AudioSettings& settings,
                         const std::string& className);

}  // namespace pkplayer
