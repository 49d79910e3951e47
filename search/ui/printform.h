#pragma once
// The list print ("Listendruck"): asks for the printer and the print's questions, then sends
// the pages to the printer one by one while this window shows the page, the progress and
// "Abbrechen". Opening the window prints the result grid; the playlist hands its rows to
// `listedrucken`.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "search/print/print_unit.h"
#include "search/ui/listwindow.h"

class QLabel;
class QPrinter;
class QProgressBar;

namespace pk {

class TResultGrid;

// The rows to print; `mitpfad`: with their paths (the numbering needs them).
using PcbDruckzeilen = std::function<std::vector<RDruckzeile>(bool mitpfad)>;

class Tprintform : public TListWindow {
  public:
    explicit Tprintform(TResultGrid& liste, QWidget* owner = nullptr);

    // The printer choice; false when cancelled. The default is the system's print dialog.
    std::function<bool(QPrinter& printer)> druckerwahl;
    // The program logo in the top left corner of the first page.
    void setLogo(const QImage& logo) { logo_ = logo; }

    // The result grid's print, what opening the window does.
    void suchergebnisdrucken();
    // A list print of rows given by the caller (`spiellaenge`: result grid only).
    void listedrucken(Drucklistenart art, const PcbDruckzeilen& zeilen,
                      const std::string& spiellaenge = {});
    bool druckt() const { return printing_; }

  protected:
    bool opening() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool choosePrinter(QPrinter& printer);
    bool printPages(QPrinter& printer, const RDrucklayout& layout);

    TResultGrid& liste_;
    QImage logo_;
    QLabel* seite_;
    QProgressBar* progress_;
    bool printing_ = false;
    bool cancel_ = false;
};

}  // namespace pk
