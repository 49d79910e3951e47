#pragma once
// The program's other windows, created once in their fixed order after the main window. The
// windows the main window's subsystems need are real; those of subsystems still to come are
// empty windows with their caption; windows the hosts build themselves get none.
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pk {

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
