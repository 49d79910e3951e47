/*
 * Modal dialog that asks which media types to read from an added folder: three radio choices, with
 * OK mapped to accept and Abbrechen to reject.
 */
#include "indexing/ui/verzscaneinst_qt.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pk {

TIndexerstellenverzscaneinstQt::TIndexerstellenverzscaneinstQt(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("indexerstellenverzscaneinst"));
    setWindowTitle(QStringLiteral("Einstellungen: Verzeichnis hinzufügen"));
    // Radio buttons that share this parent are mutually exclusive in Qt.
    auto radio = [this](const QString& caption, const char* name) {
        auto* button = new QRadioButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAccessibleName(caption);
        return button;
    };
    all_ = radio(QStringLiteral("alle Mediendateien (Audio und Video) in allen Formaten"), "alle");
    audio_ = radio(QStringLiteral("nur Audiodateien"), "nuraudio");
    video_ = radio(QStringLiteral("nur Videodateien"), "nurvideo");
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    // Default button, so Enter accepts.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("abbrechen"));
    for (QPushButton* button : {ok, cancel}) {
        button->setAccessibleName(button->text());
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(all_);
    layout->addWidget(audio_);
    layout->addWidget(video_);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TIndexerstellenverzscaneinstQt::Anzeigen(bool& bAudio, bool& bVideo) {
    // Resets to "alle" on every call, so an earlier choice is never preselected.
    all_->setChecked(true);
    if (exec() != QDialog::Accepted) {
        // On cancel, bAudio and bVideo keep their values.
        return false;
    }
    // Each flag is false only when the other type alone was chosen. "alle" gives both true, "nur
    // Audiodateien" gives audio true and video false, and "nur Videodateien" the reverse.
    bAudio = !video_->isChecked();
    bVideo = !audio_->isChecked();
    return true;
}

}  // namespace pk
