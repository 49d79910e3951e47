/*
 * Prints a list page by page to a chosen printer while this window shows the page number and the
 * progress, and offers "Abbrechen". `listedrucken` picks the printer (the `druckerwahl` callback
 * or the system's print dialog), asks the print questions, builds a layout from the caller's rows,
 * then shows the window and runs `printPages`, which draws each page's texts through
 * `TSeitenmaler`. `printing_` stops a second print from starting and keeps `reject` and
 * `closeEvent` from closing the window mid-print. `cancel_` is set by "Abbrechen", by `reject` or
 * by a close, and is checked once per page.
 */
#include "search/ui/printform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"
#include "search/print/print_messages.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Point sizes of the title font and the normal font that `TSeitenmaler` builds.
constexpr int kTitelPunkte = 16;
constexpr int kNormalPunkte = 10;

// Draws the layout's texts and logo in page pixels of the printer.
class TSeitenmaler {
  public:
    TSeitenmaler(QPainter& painter, QPrinter& printer)
        : painter_(painter),
          width_(printer.width()),
          height_(printer.height()),
          titel_(qtText(druckmsg::kSchriftart), kTitelPunkte, QFont::Bold),
          normal_(qtText(druckmsg::kSchriftart), kNormalPunkte) {}

    // Does nothing for a null image, so a window without `setLogo` prints no logo.
    void logo(const QImage& image, const RDrucklayout& layout) {
        if (image.isNull())
            return;
        const int h = druckpixely(layout.logohoehe, height_);
        // The width keeps the image's aspect ratio: a 200x100 image drawn 300 pixels high is 600
        // wide. The max avoids a division by zero.
        const int w = h * image.width() / std::max(image.height(), 1);
        painter_.drawImage(
            QRect(druckpixelx(layout.logox, width_), druckpixely(layout.logoy, height_), w, h),
            image);
    }

    // The text's top left corner lies at its place, as the layout counts lines.
    void text(const RDrucktext& t) {
        painter_.setFont(t.schrift == Druckschrift::titel ? titel_ : normal_);
        const int top = druckpixely(t.y, height_);
        // `drawText` at a point takes the baseline, so the font's ascent is added to make the
        // layout's y the top of the text.
        painter_.drawText(QPoint(druckpixelx(t.x, width_), top + painter_.fontMetrics().ascent()),
                          qtText(t.text));
    }

  private:
    QPainter& painter_;
    int width_;
    int height_;
    QFont titel_;
    QFont normal_;
};

}  // namespace

Tprintform::Tprintform(TResultGrid& liste, QWidget* owner)
    : TListWindow(druckmsg::kDokumenttitel, owner), liste_(liste) {
    setObjectName(QStringLiteral("printform"));
    seite_ = new QLabel(this);
    seite_->setObjectName(QStringLiteral("lblseite"));
    seite_->setMinimumWidth(240);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("pbdruck"));
    progress_->setAccessibleName(qtText(druckmsg::kFortschritt));
    QPushButton* abbrechen = namedButton(this, druckmsg::kAbbrechen, "btnabbrechen");
    // Only sets the flag; `printPages` reads it before each page, so the page being drawn still
    // finishes.
    connect(abbrechen, &QPushButton::clicked, this, [this] { cancel_ = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(seite_);
    layout->addWidget(progress_);
    layout->addWidget(abbrechen, 0, Qt::AlignRight);
}

bool Tprintform::opening() {
    // While a print runs, opening the window starts nothing more.
    if (printing_)
        return true;
    suchergebnisdrucken();
    return false;  // the print shows the window while its pages go out
}

void Tprintform::suchergebnisdrucken() {
    listedrucken(
        Drucklistenart::suchergebnis,
        [this](bool mitpfad) { return druckzeilen(liste_, mitpfad, konfig().AlsEigeneSpalte > 0); },
        liste_.spieldauertext());
}

void Tprintform::listedrucken(Drucklistenart art, const PcbDruckzeilen& zeilen,
                              const std::string& spiellaenge) {
    if (printing_)
        return;
    // High resolution makes the printer's pixels, and with them `druckpixelx`/`druckpixely`, match
    // the device's resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(qtText(druckmsg::kDokumenttitel));
    // A cancelled printer choice or cancelled print questions return before the window is shown.
    if (!choosePrinter(printer))
        return;
    const std::optional<RDruckeinstellungen> e = druckfragen(konfig().AlsEigeneSpalte);
    if (!e)
        return;
    // The numbering answer is passed as the callback's `mitpfad`, because numbered rows need their
    // paths.
    const RDrucklayout layout = drucklayout(zeilen(e->nummerieren), art, *e, spiellaenge);
    // `printing_` is set before `show`, so a close or Escape during the print only sets `cancel_`.
    // The window is hidden again whether or not the print succeeded.
    printing_ = true;
    cancel_ = false;
    show();
    printPages(printer, layout);
    printing_ = false;
    hide();
}

bool Tprintform::choosePrinter(QPrinter& printer) {
    // A set `druckerwahl` replaces the system dialog completely.
    if (druckerwahl)
        return druckerwahl(printer);
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

// One page at a time; between pages the window repaints and "Abbrechen" is heard.
bool Tprintform::printPages(QPrinter& printer, const RDrucklayout& layout) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        dialogs().warning(druckmsg::kStartfehler);
        return false;
    }
    TSeitenmaler maler(painter, printer);
    TUiPulse pulse;
    progress_->setMaximum(layout.seiten);
    // `t` runs on across pages, so `layout.texte` must be ordered by page. The inner loop stops at
    // the first text of a later page.
    size_t t = 0;
    for (int32_t seite = 0; seite < layout.seiten; ++seite) {
        // The page is shown one-based: `seite` 2 reads as page 3.
        seite_->setText(QStringLiteral("%1 %2 %3 %4")
                            .arg(qtText(druckmsg::kSeite))
                            .arg(seite + 1)
                            .arg(qtText(druckmsg::kSeiteVon))
                            .arg(layout.seiten));
        // The bar shows the pages already finished before this one.
        progress_->setValue(seite);
        // Lets the window repaint and handle a click on "Abbrechen" before the page is drawn.
        pulse();
        if (cancel_) {
            // Aborts the printer job, so pages already sent are dropped, then ends the painter.
            // The caller still clears `printing_` and hides the window.
            printer.abort();
            painter.end();
            return false;
        }
        // `begin` already opened the first page; a new page is needed only from the second one on.
        if (seite > 0)
            printer.newPage();
        if (seite == 0)
            maler.logo(logo_, layout);
        for (; t < layout.texte.size() && layout.texte[t].seite == seite; ++t)
            maler.text(layout.texte[t]);
    }
    // Fills the bar once every page has been drawn.
    progress_->setValue(layout.seiten);
    return painter.end();
}

void Tprintform::reject() {
    // Escape asks the print to stop; the window itself closes only when no print is running.
    cancel_ = true;
    if (!printing_)
        TListWindow::reject();
}

void Tprintform::closeEvent(QCloseEvent* event) {
    // A close during a print is refused but stops the print at its next page, after which
    // `listedrucken` hides the window.
    cancel_ = true;
    if (printing_) {
        event->ignore();
        return;
    }
    TListWindow::closeEvent(event);
}

}  // namespace pk
