#pragma once
// The program's other windows, created once in their fixed order after the main window. Those
// that need nothing of the main window are made here; the main window adopts those that need
// its parts; the windows the hosts build themselves have no place here.
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pk {

// Windows the playback, remote, index and configuration hosts build themselves; the keypad and
// the stream information have no widget at all (a key filter and a bus window).
inline constexpr std::array<std::string_view, 13> kWindowsBuiltByHosts{
    "TAutoclosedialog",     "TPK_WMSAPI",           "Tkeypad",
    "Tloopmenue",           "TPK_STREAMINFO",       "Tindexerstellen",
    "Tstatusframe",         "Tindexerstelleneinst", "Tindexerstellenverzscaneinst",
    "Tsubdirectory",        "Tfrmkonfig",           "Tindexverwaltung",
    "Tindexverwaltungeinst"};

class TProgramWindows {
  public:
    TProgramWindows();
    ~TProgramWindows();

    // The window of a class from the creation order (not the main window); null if unknown.
    QWidget* window(std::string_view className) const;
    template <typename Window>
    Window* as(std::string_view className) const {
        return dynamic_cast<Window*>(window(className));
    }
    // Puts a window that needs the main window's parts in the place of its class.
    void adopt(std::string_view className, std::unique_ptr<QWidget> window);
    bool isVisible(std::string_view className) const;
    void show(std::string_view className);
    void hide(std::string_view className);
    void hideAll();

  private:
    std::map<std::string, std::unique_ptr<QWidget>, std::less<>> windows_;
};

}  // namespace pk
