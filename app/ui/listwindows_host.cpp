/*
 * Builds the export, print, mark import and copy windows over the main window's result grid and
 * hands each one to the program's windows under its class name. The import and copy windows get
 * hooks that stop the information thread, and the copy window's busy hook switches the main window
 * and its list windows off.
 */
#include "app/ui/listwindows_host.h"

#include <memory>

#include "app/ui/app_icon.h"
#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/dateicopy.h"
#include "search/ui/exportliste.h"
#include "search/ui/markierungsimport.h"
#include "search/ui/printform.h"

namespace pk {

namespace {

constexpr int kLogoPixels = 256;

}  // namespace

void adoptListWindows(TMainform& form, TProgramWindows& windows) {
    TResultGrid* grid = form.results();
    // Without a result grid, none of these windows is made.
    if (!grid)
        return;
    windows.adopt("Texportliste", std::make_unique<Texportliste>(*grid, &form));

    auto print = std::make_unique<Tprintform>(*grid, &form);
    print->setLogo(crateIconPixmap(kLogoPixels).toImage());
    windows.adopt("Tprintform", std::move(print));

    auto marks =
        std::make_unique<Tmarkierungsimport>(*grid, form.startup().state().dataPath, &form);
    marks->stopinfothread = [&form] { form.stopInfoThread(); };
    windows.adopt("Tmarkierungsimport", std::move(marks));

    auto copy = std::make_unique<TDateicopyQt>(*grid, form.statusDialog(), &form);
    copy->logik().stopinfothread = [&form] { form.stopInfoThread(); };
    copy->beschaeftigt = [&form](bool busy) { form.setWindowsEnabled(!busy); };
    windows.adopt("TDateicopy", std::move(copy));
}

}  // namespace pk
