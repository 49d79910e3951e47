// Index management dialog: create, update, delete, back up, run-time adjustment.
#include "indexing/indexverwaltung_dialog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "indexing/indexfiles.h"
#include "indexing/indexing_messages.h"
#include "indexing/indexkonfig_unit.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"

namespace fs = std::filesystem;

namespace pk {

bool checkWebEinst(const Rwebeinst& par) {
    const std::string address = upperSystem(trim(par.internetadresse));
    std::string_view refusal;
    if (trim(par.webroot).empty()) {
        refusal = imsg::kWebRootMissing;
    } else if (address.empty()) {
        refusal = imsg::kWebAddressMissing;
    } else if (!address.starts_with("FTP://") && !address.starts_with("HTTP://")) {
        refusal = imsg::kWebAddressScheme;
    } else if (address.find('@') != std::string::npos) {
        refusal = imsg::kWebAddressCredentials;
    }
    if (!refusal.empty()) {
        dialogs().warning(refusal);
        return false;
    }
    return true;
}

namespace {

// Copies without ever replacing an existing target.
bool copyNew(const std::string& source, const std::string& target) {
    std::error_code ec;
    // A target that exists, or whose existence check errs, fails without copying.
    // copy_options::none also makes copy_file fail on an existing target.
    return !fs::exists(fs::path(target), ec) &&
           fs::copy_file(fs::path(source), fs::path(target), fs::copy_options::none, ec) && !ec;
}

}  // namespace

bool backupIndex(const std::string& ordner, const std::string& name, const std::string& target) {
    bool ok = true;
    const std::string folder = includeTrailingDelim(target);
    // A missing source is skipped, not a failure. Each failed copy warns, the other file is still
    // tried, and any failure makes the result false.
    for (const std::string& source :
         {findFileCi(indexdatei(ordner, name)), findFileCi(indexkonfigdatei(ordner, name))}) {
        if (fileExists(source) && !copyNew(source, folder + extractFileName(source))) {
            dialogs().warning(std::string(imsg::kCopyFailed) + " " + source);
            ok = false;
        }
    }
    return ok;
}

void TIndexverwaltungDialog::anzeigen() {
    liste.clear();
    trace(imsg::kTraceManagerOpened);
    // The adjustment is reset before the refresh. A stored selection is restored only if it is
    // longer than one character, does not start with '#', and is listed; otherwise the reset
    // adjustment is shown.
    fverwaltung.anpassung() = rindexanpassung{};
    selected.clear();
    fverwaltung.refresh(false);
    liste = fverwaltung.indexList().names();
    const std::string main = fverwaltung.selection().selected;
    if (main.size() > 1 && main[0] != '#' &&
        std::find(liste.begin(), liste.end(), main) != liste.end()) {
        selected = main;
        fverwaltung.loadanpassung(main);
    }
    showadjustment();
}

void TIndexverwaltungDialog::showadjustment() {
    const rindexanpassung& a = fverwaltung.anpassung();
    groupcaption = std::string(imsg::kAdjustCaption);
    if (!a.indexname.empty()) {
        groupcaption += " " + std::string(imsg::kAdjustCaptionFor) + " \"" + a.indexname + "\"";
    }
    anptyp = a.anptyp;
    laufwerk = a.statisch_laufw;
}

bool TIndexverwaltungDialog::selectioncheck() {
    // An empty selection gives an information box; one of blanks only gives a warning.
    if (selected.empty()) {
        dialogs().information(imsg::kNoIndexChosen);
        return false;
    }
    if (trim(selected).empty()) {
        dialogs().warning(imsg::kNoIndexChosen);
        return false;
    }
    return true;
}

void TIndexverwaltungDialog::neuerstellen() {
    trace(imsg::kTraceCreate);
    result = Result::create;
}

void TIndexverwaltungDialog::aktualisieren() {
    trace(imsg::kTraceUpdate);
    // Only an empty selection is refused here; a blank one passes.
    if (selected.empty()) {
        dialogs().information(imsg::kNoIndexChosen);
        return;
    }
    result = Result::update;
}

bool TIndexverwaltungDialog::loeschen() {
    trace(imsg::kTraceDelete);
    if (!selectioncheck()) {
        return false;
    }
    const bool deleted = deleteIndex(fverwaltung.ordner(), trim(selected));
    // Selection cleared and the dialog rebuilt whether or not the deletion happened.
    selected.clear();
    anzeigen();
    return deleted;
}

void TIndexverwaltungDialog::sichern(std::string target) {
    trace(imsg::kTraceBackup);
    if (!selectioncheck()) {
        return;
    }
    // An empty target opens the folder picker; cancelling it does nothing.
    if (target.empty()) {
        target = dialogs().chooseFolder(imsg::kChooseFolder, "");
        if (target.empty()) {
            return;
        }
    }
    backupIndex(fverwaltung.ordner(), trim(selected), target);
}

void TIndexverwaltungDialog::auswahl(const std::string& name) {
    selected = name;
    fverwaltung.loadanpassung(name);
    showadjustment();
}

bool TIndexverwaltungDialog::einstellungen(const Rwebeinst& par) {
    if (!checkWebEinst(par)) {
        return false;
    }
    fverwaltung.anpassung().webeinst = par;
    return true;
}

bool TIndexverwaltungDialog::speichern() {
    rindexanpassung& a = fverwaltung.anpassung();
    // The dialog's fields are copied into the adjustment before saving. A failed save warns with
    // the index name. Otherwise the result is the user's yes/no answer, so false can also mean No.
    a.anptyp = anptyp;
    a.statisch_laufw = laufwerk;
    if (!fverwaltung.saveanpassung()) {
        dialogs().warning(std::string(imsg::kAdjustNotSaved) + std::string(kMsgBreak) +
                          std::string(imsg::kAdjustIndexName) + " " + a.indexname);
        return false;
    }
    return dialogs().confirmYesNo(std::string(imsg::kAdjustSaved1) + std::string(kMsgBreak) +
                                  std::string(imsg::kAdjustSaved2));
}

}  // namespace pk
