/*
 * Puts the single TTageditor window behind the edit-loop interface: the loop over the result grid
 * (pk::editloop) calls back into this class to open the editor, pause the information thread, read
 * extra row information, and manage groups and local copies. Each service a caller may leave out
 * is an RHooks function; an empty hook makes its call do nothing or return an empty or false
 * result. Both entry points only bring the window forward while the editor is busy, so one editing
 * session never starts inside another.
 */
#include "app/ui/tageditor_host.h"

#include <QThread>

#include "search/resultgrid/resultgrid_rowinf.h"
#include "settings/konfig.h"
#include "tageditor/ui/tageditor.h"

namespace pk {

// A window of its own, not a child of the main window: the main window is disabled while the
// editor is visible, and a child would be disabled with it.
TTageditorHost::TTageditorHost(TResultGrid& grid, RHooks hooks)
    : grid_(grid), hooks_(std::move(hooks)), editor_(std::make_unique<TTageditor>()) {
    // The data path is handed to the editor's logic once, before any file is shown.
    editor_->logic().setDataPath(hooks_.dataPath);
}

TTageditorHost::~TTageditorHost() = default;

void TTageditorHost::editloop(int32_t& current) {
    // While an edit is running, the command only raises the window; starting a second loop on the
    // same editor is refused.
    if (editor_->busy()) {
        editor_->raise();
        return;
    }
    pk::editloop(grid_, current, *this);
}

void TTageditorHost::edit(const std::string& fileName) {
    if (editor_->busy()) {
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    // The information thread is stopped before the editor opens and is started again only after
    // anzeigen returns.
    infothreadStoppen();
    // The group list is a local that anzeigen gets by pointer, so it must live until that call
    // ends.
    const std::vector<std::string> groups = gruppenliste();
    editor_->anzeigen(fileName, nullptr, &groups);
    infothreadStarten();
}

bool TTageditorHost::visible() const {
    return editor_->isVisible();
}

void TTageditorHost::tageditor(const std::string& datei, RTagEditExt& ext,
                               std::vector<std::string>& gruppenarray) {
    editor_->anzeigen(datei, &ext, &gruppenarray);
}

void TTageditorHost::infothreadStoppen() {
    if (hooks_.stopInfo)
        hooks_.stopInfo();
}

void TTageditorHost::infothreadStarten() {
    if (hooks_.startInfo)
        hooks_.startInfo();
}

bool TTageditorHost::zusatzinfo(int32_t row, std::string& text) {
    // The third argument true is passed on to rowinf unchanged; the result is rowinf's.
    return rowinf(grid_, row, true, text);
}

std::vector<std::string> TTageditorHost::gruppenliste() {
    // Without a groups hook the editor gets an empty group list.
    return hooks_.groups ? hooks_.groups() : std::vector<std::string>{};
}

void TTageditorHost::gruppehinzufuegen(const std::string& name) {
    if (hooks_.addGroup)
        hooks_.addGroup(name);
}

bool TTageditorHost::lokal(std::string& pfad) {
    // Without an openLink hook, a lambda that always returns false stands in, so lokaledatei
    // always gets a callable.
    return lokaledatei(
        pfad, konfig().DOWNLOADDIR,
        hooks_.openLink ? hooks_.openLink : PcbOpenLink([](const std::string&) { return false; }));
}

void TTageditorHost::warten(int32_t ms) {
    // Blocks the calling thread for the whole wait.
    QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace pk
