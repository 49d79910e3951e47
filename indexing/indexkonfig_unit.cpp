// Index configuration file, placeholder words and the index dialog's steps.
#include "indexing/indexkonfig_unit.h"

#include <algorithm>
#include <cstdio>

#include "indexing/indexfiles.h"
#include "indexing/indexing_messages.h"
#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "settings/inifile.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Upper bound on the Verz<n> keys that are read. Reading stops earlier at the first empty key, so
// the numbering must run without gaps from 1.
constexpr int kMaxFolders = 1000;

// Builds an INI key, e.g. verzKey(3, "Audio") gives "Verz3Audio" and verzKey(3) gives "Verz3".
std::string verzKey(int n, std::string_view suffix = {}) {
    return "Verz" + std::to_string(n) + std::string(suffix);
}

// "!D:\Musik" is the older notation of a folder read with subfolders.
bool oldNotation(std::string& folder) {
    // Returns false and leaves `folder` untouched unless the trimmed text starts with '!'.
    // Otherwise the '!' and the blanks around it are dropped and the result is written back.
    std::string t = trim(folder);
    if (t.empty() || t[0] != '!') {
        return false;
    }
    t = trim(std::string_view(t).substr(1));
    // Adds a trailing delimiter in the path's own style. "!D:\Musik" has only backslashes and
    // becomes "D:\Musik\"; any '/' in the path makes it '/'. An empty rest stays empty so the
    // reader can stop on it.
    if (!t.empty() && t.back() != '\\' && t.back() != '/') {
        t += t.find('/') == std::string::npos && t.find('\\') != std::string::npos ? '\\' : '/';
    }
    folder = t;
    return true;
}

// An absent file counts as removed, so only a failed std::remove on an existing file gives false.
bool removeFile(const std::string& file) {
    return !fileExists(file) || std::remove(file.c_str()) == 0;
}

}  // namespace

// Twelve entries, as kPlatzhalterCount says; the last three are empty slots.
std::vector<std::string> defaultPlatzhalter() {
    return {"Various",  "Track",     "Artist",  "Audiotrack", "Title", "Titel",
            "untitled", "unbekannt", "unknown", "",           "",      ""};
}

std::vector<std::string>& platzhalterworte() {
    // The static is built from the defaults on the first call and then shared by every caller.
    // Changes persist for the program's run, and preparerun reads it on each build.
    static std::vector<std::string> words = defaultPlatzhalter();
    return words;
}

bool storableFolder(const std::string& folder) {
    if (!hasControlCharacter(folder)) {
        return true;
    }
    dialogs().warning(dbFormat(imsg::kFolderControlCharacter, {folder}));
    return false;
}

bool readIndexKonfig(const std::string& ordner, const std::string& name, Rverzliste& liste) {
    // Cleared first, so every false return leaves the caller with an empty list.
    liste.clear();
    IniFile ini;
    ini.load(findFileCi(indexkonfigdatei(ordner, name)));
    const std::string_view s = imsg::kKonfigSection;
    for (int n = 1; n <= kMaxFolders; ++n) {
        Rverz entry;
        entry.verz = ini.readString(s, verzKey(n), "");
        if (entry.verz.empty()) {
            break;
        }
        // A damaged folder (a NUL cuts the path the system sees) is refused as a whole: an
        // update over the other folders alone would drop the rows of the missing ones.
        if (hasControlCharacter(entry.verz)) {
            dialogs().warning(dbFormat(imsg::kKonfigControlCharacter, {name, verzKey(n)}));
            liste.clear();
            return false;
        }
        // A missing flag key defaults to true.
        entry.bUnterverz = ini.readBool(s, verzKey(n, "Unterverz"), true);
        entry.bAudio = ini.readBool(s, verzKey(n, "Audio"), true);
        entry.bVideo = ini.readBool(s, verzKey(n, "Video"), true);
        // oldNotation stands first in the || so it always runs and strips the '!'. With bUnterverz
        // first, short-circuiting would skip it whenever the flag was already true. The old
        // notation forces subfolders on.
        entry.bUnterverz = oldNotation(entry.verz) || entry.bUnterverz;
        if (entry.verz.empty()) {  // "!" alone names no folder
            break;
        }
        liste.push_back(entry);
    }
    // False for a missing or empty file, and for a file whose first entry is "!" alone.
    return !liste.empty();
}

void writeIndexKonfig(const std::string& ordner, const std::string& name, const Rverzliste& liste) {
    const std::string file = findFileCi(indexkonfigdatei(ordner, name));
    // A failed delete only warns; writing still goes ahead.
    if (!removeFile(file)) {
        dialogs().warning(imsg::kKonfigDeleteFailed);
    }
    IniFile ini;
    const std::string_view s = imsg::kKonfigSection;
    // Keys are numbered 1..size without gaps, which is what readIndexKonfig needs to read them all
    // back.
    for (size_t i = 0; i < liste.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        ini.writeString(s, verzKey(n), liste[i].verz);
        ini.writeBool(s, verzKey(n, "Unterverz"), liste[i].bUnterverz);
        ini.writeBool(s, verzKey(n, "Audio"), liste[i].bAudio);
        ini.writeBool(s, verzKey(n, "Video"), liste[i].bVideo);
    }
    ini.save(indexkonfigdatei(ordner, name), nullptr, LinkHandling::replace);
}

// A blank name returns false without asking, and answering anything but Yes also returns false.
// Both files are attempted even if the first fails; each failure gets its own warning and makes
// the result false.
bool deleteIndex(const std::string& ordner, const std::string& name) {
    const std::string n = trim(name);
    if (n.empty()) {
        return false;
    }
    const std::string br(kMsgBreak);
    MessageRequest ask{MessageKind::Warning,
                       std::string(imsg::kDeleteAsk1) + br + std::string(imsg::kDeleteAsk2) + br +
                           br + dbFormat(imsg::kDeleteAsk3, {n}),
                       {DialogButton::Yes, DialogButton::No},
                       {}};
    if (dialogs().message(ask) != DialogButton::Yes) {
        return false;
    }
    bool ok = true;
    for (const std::string& file :
         {findFileCi(indexdatei(ordner, n)), findFileCi(indexkonfigdatei(ordner, n))}) {
        if (!removeFile(file)) {
            dialogs().warning(std::string(imsg::kDeleteFileFailed) + " " + file);
            ok = false;
        }
    }
    return ok;
}

RScanOptions RScanOptions::fromKonfig() {
    return RScanOptions{konfig().cuedateienlesen, konfig().debugstart};
}

TIndexerstellen::TIndexerstellen(TIndexverwaltung& verwaltung, TIndexerstellung& erstellung,
                                 Tsubdirectory& scanner, TVerzliste& verzliste)
    : fverwaltung(verwaltung), ferstellung(erstellung), fscanner(scanner), fverzliste(verzliste) {}

bool TIndexerstellen::open(bool autoverzvorschlagen, const std::string& auswahlindexname) {
    indexname.clear();
    trace(imsg::kTraceCreateMenu);
    indexnamen = readIndexList(fverwaltung.ordner()).names();
    const std::string preset = trim(auswahlindexname);
    // A blank preset, or one starting with '#', falls back to the default name; e.g. " Rock "
    // becomes "Rock". The flag is returned unchanged for the caller to act on.
    indexname = !preset.empty() && preset[0] != '#' ? preset : std::string(imsg::kDefaultIndexName);
    neubeginnen();
    return autoverzvorschlagen;
}

void TIndexerstellen::neubeginnen() {
    // The builder's held data is freed before the labels are rebuilt from the now empty grid.
    ferstellung.speicherfreigabe();
    refresh();
}

void TIndexerstellen::refresh() {
    TdynGrid& files = ferstellung.dateien();
    int32_t count = files.rowcount();
    // A single row whose first cell is blank counts as no files: rowcount 1 with cell "" shows 0.
    if (count == 1 && trim(files.getcell(0, 0)).empty()) {
        count = 0;
    }
    countlabel = std::string(imsg::kCountLabelPrefix) + std::to_string(count) + " " +
                 std::string(imsg::kCountLabelSuffix);
    folderlines.clear();
    for (const Rverz& entry : fverzliste.get()) {
        std::string line = trim(entry.verz);
        if (line.empty()) {
            continue;
        }
        if (entry.bUnterverz) {
            line += " " + std::string(imsg::kWithSubfolders);
        }
        // A suffix is added only when exactly one of audio and video is on; both on or both off
        // add nothing.
        if (entry.bAudio != entry.bVideo) {
            line += " " + std::string(entry.bAudio ? imsg::kAudioOnly : imsg::kVideoOnly);
        }
        folderlines.push_back(line);
    }
}

bool TIndexerstellen::addfolder(std::string folder, const PcbAskFileTypes& ask) {
    // While the scanner window is visible the call does nothing and returns false.
    if (fscanner.visible()) {
        return false;
    }
    if (folder.empty()) {
        folder = dialogs().chooseFolder(imsg::kChooseFolder, "");
        if (folder.empty()) {
            return false;
        }
    }
    if (!acceptfolder(folder)) {
        return false;
    }
    // The entry starts with the dialog's current subfolder setting and both types on. `ask` may
    // change the types, and its false cancels before anything is read.
    Rverz entry{folder, unterverzeichnisse, true, true};
    if (ask && !ask(entry.bAudio, entry.bVideo)) {
        return false;
    }
    readfolder(entry, RScanOptions::fromKonfig());
    refresh();
    return true;
}

bool TIndexerstellen::acceptfolder(const std::string& folder) {
    // The duplicate check comes first, so a duplicate gets only the duplicate warning, never the
    // control-character one.
    if (fverzliste.contains(folder)) {
        dialogs().warning(imsg::kPathAlreadyAdded);
        return false;
    }
    return storableFolder(folder);
}

void TIndexerstellen::readfolder(const Rverz& entry, const RScanOptions& options) {
    // The grid is filled before the folder joins fverzliste.
    readFolderIntoList(fscanner, &ferstellung.dateien(), entry.verz, entry.bUnterverz, entry.bAudio,
                       entry.bVideo, options.cue, options.debug);
    fverzliste.add(entry.verz, entry.bUnterverz, entry.bAudio, entry.bVideo);
}

bool TIndexerstellen::okpressed() {
    // The name is trimmed in place, so run and the other steps work on the trimmed name.
    indexname = trim(indexname);
    if (indexname.empty()) {
        dialogs().warning(imsg::kNameMissing);
        return false;
    }
    if (fverzliste.get().empty()) {
        dialogs().warning(imsg::kNoFolders);
        return false;
    }
    return true;
}

void TIndexerstellen::schnellunchecked() {
    schnellaktualisierung = false;
    dialogs().information(imsg::kFullRebuildInfo);
}

void TIndexerstellen::namechanged() {
    Rverzliste saved;
    if (offersaved(saved)) {
        takesaved(saved, RScanOptions::fromKonfig());
    }
    refresh();
}

bool TIndexerstellen::offersaved(Rverzliste& saved) {
    // Offers only when the name is among the listed indexes and its configuration yields at least
    // one folder. The question lists each saved folder followed by "\r".
    const std::string name = indexname;
    saved.clear();
    if (std::find(indexnamen.begin(), indexnamen.end(), name) == indexnamen.end() ||
        !readIndexKonfig(fverwaltung.ordner(), name, saved)) {
        return false;
    }
    const std::string br(kMsgBreak);
    std::string text = dbFormat(imsg::kReuseFolders, {name}) + br +
                       std::string(imsg::kReuseFolders2) + br + br +
                       std::string(imsg::kReuseFolders3) + br;
    for (const Rverz& entry : saved) {
        text += entry.verz + "\r";
    }
    return dialogs().confirmYesNo(text);
}

void TIndexerstellen::takesaved(const Rverzliste& saved, const RScanOptions& options) {
    // Replaces the whole folder list with `saved`, then reads every saved folder into the grid.
    fverzliste.set(saved);
    readAllFolders(fscanner, ferstellung.dateien(), options.cue, saved, options.debug);
}

void TIndexerstellen::loeschen() {
    const std::string name = trim(indexname);
    if (name.empty()) {
        dialogs().warning(imsg::kNoIndexChosen);
        return;
    }
    // The name is cleared and the name list reloaded whatever the user answered and whether
    // deleting worked.
    deleteIndex(fverwaltung.ordner(), name);
    indexname.clear();
    indexnamen = readIndexList(fverwaltung.ordner()).names();
}

bool TIndexerstellen::run(const PcbStatus& aktion) {
    RIndexRun plan;
    // A refusal returns before build, and finishrun is skipped. Otherwise finishrun always follows
    // the build, with its result.
    if (!preparerun(plan)) {
        return false;
    }
    const bool ok = build(plan, aktion);
    finishrun(plan, ok);
    return ok;
}

bool TIndexerstellen::preparerun(RIndexRun& plan) {
    plan.name = trim(indexname);
    plan.ordner = fverwaltung.ordner();
    plan.schnellaktualisierung = schnellaktualisierung;
    // Only a full rebuild over an existing index file asks. Declining returns before the
    // configuration is written, so the old one stays.
    if (!schnellaktualisierung && fileExists(indexdatei(plan.ordner, plan.name)) &&
        !dialogs().confirmYesNo(imsg::kOverwriteOld)) {
        return false;
    }
    // The configuration is saved before the build, so it remains even when the build fails.
    writeIndexKonfig(plan.ordner, plan.name, fverzliste.get());
    plan.platzhalter.clear();
    // Copies the trimmed words; empty slots pass on as empty strings.
    for (const std::string& w : platzhalterworte()) {
        plan.platzhalter.push_back(trim(w));
    }
    return true;
}

bool TIndexerstellen::build(const RIndexRun& plan, const PcbStatus& aktion) {
    return ferstellung.indexerstellung(plan.ordner, plan.name, plan.schnellaktualisierung,
                                       plan.platzhalter, aktion);
}

void TIndexerstellen::finishrun(const RIndexRun& plan, bool ok) {
    // On success the new index becomes the manager's selection. The builder's data is freed in
    // either case.
    if (ok) {
        fverwaltung.selection().selected = plan.name;
        fverwaltung.refresh(false);
    }
    ferstellung.speicherfreigabe();
}

void TIndexerstellen::cancel() {
    ferstellung.speicherfreigabe();
}

}  // namespace pk
