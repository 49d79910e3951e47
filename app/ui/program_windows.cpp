/*
 * Keeps the program's secondary windows by class name and owns each one through a unique pointer.
 * The constructor walks the creation order and makes only the classes makeWindow knows; the others
 * get a place only when adopted. Each stored window's object name is its class name without the
 * leading T, which is how the exception report names it. Lookups of unknown names return null, so
 * show and hide then do nothing and isVisible returns false.
 */
#include "app/ui/program_windows.h"

#include <algorithm>
#include <array>

#include "app/startup_windows.h"
#include "app/ui/editordlg.h"
#include "app/ui/infoform.h"
#include "app/ui/meldungsdialog.h"
#include "app/ui/memoryinfo.h"
#include "app/ui/picview.h"
#include "app/ui/welcome.h"
#include "app/ui/zwischenablagewahl.h"
#include "platform/ui/statusdlg_qt.h"

namespace pk {

namespace {

// Window names as the exception report shows them: the class name without its "T".
QString windowName(std::string_view className) {
    // "Tpicview" becomes "picview", while a name that is only "T" keeps its letter.
    std::string_view name = className.substr(className.size() > 1 && className[0] == 'T' ? 1 : 0);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The windows that need nothing of the main window; the others are built by the hosts or
// adopted from the main window, which needs them.
std::unique_ptr<QWidget> makeWindow(std::string_view className) {
    if (className == "Tinfoform")
        return std::make_unique<Tinfoform>();
    if (className == "Teinfuehrung")
        return std::make_unique<Teinfuehrung>();
    if (className == "Tmemoryinfo")
        return std::make_unique<Tmemoryinfo>();
    if (className == "Tpicview")
        return std::make_unique<Tpicview>();
    if (className == "TEditorDlg")
        return std::make_unique<TEditorDlg>();
    if (className == "TMeldungsdialog")
        return std::make_unique<TMeldungsdialog>();
    if (className == "TStatusdlg")
        return std::make_unique<TStatusdlgQt>();
    if (className == "Tzwischenablagewahl")
        return std::make_unique<Tzwischenablagewahl>();
    // Classes not listed here yield null and get no place at construction.
    return nullptr;
}

}  // namespace

TProgramWindows::TProgramWindows() {
    for (const auto& cls : windowCreationOrder()) {
        if (auto built = makeWindow(cls.className)) {
            built->setObjectName(windowName(cls.className));
            // emplace keeps the first window if a class appears twice in the order.
            windows_.emplace(std::string(cls.className), std::move(built));
        }
    }
}

TProgramWindows::~TProgramWindows() = default;

QWidget* TProgramWindows::window(std::string_view className) const {
    // The transparent comparator lets a string_view search the map without building a string.
    auto it = windows_.find(className);
    return it == windows_.end() ? nullptr : it->second.get();
}

bool TProgramWindows::isVisible(std::string_view className) const {
    QWidget* w = window(className);
    return w && w->isVisible();
}

void TProgramWindows::show(std::string_view className) {
    if (QWidget* w = window(className))
        w->show();
}

void TProgramWindows::hide(std::string_view className) {
    if (QWidget* w = window(className))
        w->hide();
}

void TProgramWindows::adopt(std::string_view className, std::unique_ptr<QWidget> window) {
    window->setObjectName(windowName(className));
    // insert_or_assign replaces, and so destroys, any window already held under that name.
    windows_.insert_or_assign(std::string(className), std::move(window));
}

void TProgramWindows::hideAll() {
    // Adopted windows are hidden too.
    for (auto& [name, w] : windows_)
        w->hide();
}

}  // namespace pk
