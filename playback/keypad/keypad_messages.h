#pragma once
// Texts of the keypad and of the remote fade commands that share its actions.
#include <string_view>

namespace pk::keypadmsg {

inline constexpr std::string_view kClassName = "Tkeypad";
inline constexpr std::string_view kCaption = "keypad";
inline constexpr std::string_view kLabel = "Formular wird nie angezeigt";
inline constexpr std::string_view kOperatingVolumeUnknown =
    "Bitte ziehen Sie den Fader ersteinmal manuell auf Ihre Betriebslautstäke und führen Sie "
    "einen FadeOut durch damit Ihre Betriebslautstärke bekannt ist!";

}  // namespace pk::keypadmsg
