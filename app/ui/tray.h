#pragma once
// The tray icon and its menu. Where the desktop has no tray, available() is false and the
// main window minimises instead of going to the tray.
#include <QAction>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

namespace pk {

class TTray : public QObject {
    Q_OBJECT
  public:
    explicit TTray(QObject* parent = nullptr);
    ~TTray() override;

    static bool available();
    void show();
    void hide();
    bool isVisible() const;

    QSystemTrayIcon* icon() { return &icon_; }
    QMenu* menu() { return &menu_; }
    QAction* restoreAction() const { return restore_; }
    QAction* infoAction() const { return info_; }
    QAction* quitAction() const { return quit_; }

  Q_SIGNALS:
    // A click on the icon or "öffnen / wiederherstellen".
    void restoreWanted();
    // "Programminformationen"
    void infoWanted();
    // "Programm beenden"
    void quitWanted();

  private:
    QAction* addMenuAction(std::string_view caption, const char* name);

    QMenu menu_;
    QSystemTrayIcon icon_;
    QAction* restore_ = nullptr;
    QAction* info_ = nullptr;
    QAction* quit_ = nullptr;
};

}  // namespace pk
