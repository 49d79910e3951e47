#pragma once
// The program's other windows, created once in their fixed order after the main window. Until
// their subsystems build them, each is an empty window with its caption; windows the hosts
// build themselves get none.
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pk {

class TStandInWindows {
  public:
    TStandInWindows();
    ~TStandInWindows();

    // The window of a class from the creation order (not the main window); null if unknown.
    QWidget* window(std::string_view className) const;
    bool isVisible(std::string_view className) const;
    void show(std::string_view className);
    void hide(std::string_view className);
    void hideAll();
    // A stand-in window showing one line of text (the notice window).
    void showText(std::string_view className, const QString& text);

  private:
    std::map<std::string, std::unique_ptr<QWidget>, std::less<>> windows_;
};

}  // namespace pk
