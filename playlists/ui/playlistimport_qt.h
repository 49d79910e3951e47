#pragma once
// Tuserplaylistenimport ("Playliste importieren"): the import window over the import logic.
// Two tabs, "Universal (Ansi)" and "Universal (UTF8)", each with its presets and start button.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "playlists/playlistimport_unit.h"

namespace pk {

class TuserplaylistenimportQt : public QDialog {
    Q_OBJECT

  public:
    explicit TuserplaylistenimportQt(TUserPlaylist& list, TPlaylistFileInfo* info = nullptr,
                                     QWidget* parent = nullptr);

    Tuserplaylistenimport& logic() { return import_; }
    // Enables both start buttons ("Einlesen"), the Ansi tab first; then `anzeigen` shows the
    // window modally.
    void prepare();
    void anzeigen();
    // The chosen file, as "wählen" sets it (the matching Ansi preset follows).
    void setFile(const std::string& file);

  private:
    QWidget* buildAnsiTab();
    QWidget* buildUtf8Tab();
    void choose();
    void applyPreset(TAnsiPreset preset);
    void squeezebox();
    void start(bool ansi);
    void showSettings();
    void takeSettings();
    void setCaption(const std::string& caption);

    Tuserplaylistenimport import_;
    QLineEdit* file_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    // Ansi tab.
    QRadioButton* wholeLines_ = nullptr;
    QCheckBox* excerpt_ = nullptr;
    QLineEdit* von_ = nullptr;
    QLineEdit* bis_ = nullptr;
    QRadioButton* columns_ = nullptr;
    QComboBox* c2_trenner = nullptr;
    QLineEdit* c2_tz = nullptr;
    QSpinBox* c2_spalte1 = nullptr;
    QPushButton* startAnsi_ = nullptr;
    // UTF8 tab.
    QCheckBox* replace_ = nullptr;
    QLineEdit* replaceFrom_ = nullptr;
    QLineEdit* replaceTo_ = nullptr;
    QCheckBox* linux_ = nullptr;
    QPushButton* startUtf8_ = nullptr;
};

}  // namespace pk
