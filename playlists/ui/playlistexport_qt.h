#pragma once
// Tuserplaylistenexport ("Playliste exportieren"): the export window over the export logic:
// output file, format, the UTF8 M3U options and the preset "Squeezebox".
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "playlists/playlistexport_unit.h"

namespace pk {

class TuserplaylistenexportQt : public QDialog {
    Q_OBJECT

  public:
    explicit TuserplaylistenexportQt(const TUserPlaylist& list, PcbDauer dauer = streamseconds,
                                     QWidget* parent = nullptr);

    Tuserplaylistenexport& logic() { return export_; }
    // Enables the start button; then `Anzeigen` shows the window modally.
    void prepare();
    void Anzeigen();
    void setFile(const std::string& file);

  private:
    void choose();
    void squeezebox();
    void start();
    void showSettings();
    void takeSettings();

    Tuserplaylistenexport export_;
    QLineEdit* file_ = nullptr;
    QRadioButton* csv_ = nullptr;
    QRadioButton* m3uAnsi_ = nullptr;
    QRadioButton* m3uUtf8_ = nullptr;
    QCheckBox* cb_curtrack = nullptr;
    QCheckBox* cb_Replace = nullptr;
    QLineEdit* von_ = nullptr;
    QLineEdit* nach_ = nullptr;
    QCheckBox* cb_ConvertLinux = nullptr;
    QCheckBox* cb_exturl = nullptr;
    QPushButton* start_ = nullptr;
};

}  // namespace pk
