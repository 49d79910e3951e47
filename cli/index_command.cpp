/*
 * Builds the index subcommands. Every action first runs prepare(), which resolves the data path,
 * reads the configuration into pk::konfig() and sets up the file-type lists. create and update
 * fill a BuildSession. Create scans the folders given on the command line, while update reads the
 * folders saved for the index. BuildSession.run then drives the index dialog, shows a throttled
 * progress line on a terminal and prints the log and a summary. list, delete, backup and adjust
 * work directly on the index folder under the data path. All subcommands share one IndexArgs, and
 * each returns its exit code through the callback.
 */
#include "cli/index_command.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/data_path.h"
#include "indexing/indexerstellung_unit.h"
#include "indexing/indexing_messages.h"
#include "indexing/indexkonfig_unit.h"
#include "indexing/indexverwaltung_dialog.h"
#include "indexing/indexverwaltung_unit.h"
#include "indexing/mediaindex_unit.h"
#include "media/filetype_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "settings/konfig.h"

namespace pkctl {

namespace {

struct IndexArgs {
    std::string name;
    std::vector<std::string> folders;
    bool full = false;
    bool noSubdirs = false;
    bool audio = false;
    bool video = false;
    bool noCue = false;
    // -1 means --type was not given. The option check only admits 0 to 3, so any value of 0 or
    // more is a real type to store.
    int type = -1;
    std::string root;
    std::string webroot;
    std::string address;
    std::vector<std::string> paths;
    std::string target;
};

// The data path, the configuration and the file-type lists, as the program has them.
bool prepare(const GlobalOptions& global, std::string& dataPath) {
    // The order matters: the configuration needs the data path, and initfiletypes needs the extra
    // audio and video extensions read from it.
    dataPath = resolveDataPath(global);
    if (dataPath.empty()) {
        return false;
    }
    pk::RKonfigEnv env;
    env.dataPath = dataPath;
    pk::readKonfig(env, pk::konfig());
    const pk::RKonfig& k = pk::konfig();
    pk::initfiletypes(k.zusaetzlicheaudiodateien, k.zusaetzlichevideodateien, "");
    return true;
}

// Turns the summary's line breaks into plain '\n'. The pair "\n\r" becomes one '\n' by skipping
// the '\r', and a lone '\r' becomes '\n'. For example, "a\n\rb\rc" gives "a\nb\nc".
std::string printable(std::string text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\n\r") == 0) {
            out += '\n';
            ++i;
        } else {
            out += text[i] == '\r' ? '\n' : text[i];
        }
    }
    return out;
}

// The progress line on a terminal: files done/total, files per minute, time left.
class ProgressLine : public pk::TStatusframeHost {
  public:
    void attach(const pk::Tstatusframe* frame) { fframe = frame; }
    void changed() override {
        auto now = std::chrono::steady_clock::now();
        // Redraws at most every 200 ms, and only when standard error is a terminal and a frame is
        // attached. Otherwise a redirected log would fill up with carriage-return lines.
        if (!ftty || !fframe || now - flast < std::chrono::milliseconds(200)) {
            return;
        }
        flast = now;
        const pk::RStatusLabels& l = fframe->labels();
        // The line starts with '\r' to overwrite itself, and "\033[K" clears what is left of a
        // longer earlier line.
        std::fprintf(stderr, "\r%s: %s/%s Dateien, %s Dateien/Min., Rest %s\033[K",
                     pk::trim(fframe->caption()).c_str(), l.done.c_str(), l.total.c_str(),
                     l.filesperminute.c_str(), l.remaining.c_str());
    }
    void finish() {
        if (ftty && fframe) {
            // Clears the progress line so the log lines printed next start on a clean line.
            std::fprintf(stderr, "\r\033[K");
        }
    }

  private:
    const pk::Tstatusframe* fframe = nullptr;
    // Decided once, at construction: with output redirected, changed() and finish() write nothing.
    bool ftty = ::isatty(STDERR_FILENO) == 1;
    std::chrono::steady_clock::time_point flast{};
};

// One index run over folders already in the folder list and file list.
struct BuildSession {
    // Members are constructed in declaration order. status, erstellung and dialog receive objects
    // declared above them, so moving a member below its user would hand a constructor an object
    // that does not exist yet.
    pk::TDbDynGrid grid{std::string(pk::kMediaIndexDebugName)};
    ProgressLine progress;
    pk::Tstatusframe status{&progress};
    pk::Tsubdirectory scanner;
    pk::TVerzliste verzliste;
    pk::TIndexerstellung erstellung{grid, status, scanner, verzliste};
    pk::TIndexverwaltung verwaltung;
    pk::TIndexerstellen dialog{verwaltung, erstellung, scanner, verzliste};

    explicit BuildSession(const std::string& dataPath) : verwaltung(dataPath, {}) {
        progress.attach(&status);
    }

    int run(const std::string& name, bool quick) {
        dialog.indexname = name;
        dialog.schnellaktualisierung = quick;
        // okpressed() decides whether the run may start. If it refuses, nothing is created or
        // scanned.
        if (!dialog.okpressed()) {
            return 1;
        }
        // The index folder is created before the run, so a first index can be written on a fresh
        // data path.
        std::filesystem::create_directories(verwaltung.ordner());
        const bool ok = dialog.run({});
        progress.finish();
        // The log is printed only after finish() has cleared the progress line, and it is printed
        // whether the run succeeded or not.
        for (const std::string& line : status.log()) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        if (!ok) {
            return 1;
        }
        std::printf("%s", printable(erstellung.summary()).c_str());
        return 0;
    }
};

int runCreate(const GlobalOptions& global, const IndexArgs& a) {
    std::string dataPath;
    if (!prepare(global, dataPath)) {
        return 1;
    }
    BuildSession s(dataPath);
    s.dialog.open(false, a.name);
    s.dialog.indexname = a.name;
    s.dialog.unterverzeichnisse = !a.noSubdirs;
    const bool cue = !a.noCue && pk::konfig().cuedateienlesen;
    // All folders are checked before any is scanned, so one missing or unstorable folder stops the
    // command before any work is done.
    for (const std::string& folder : a.folders) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            std::fprintf(stderr, "Verzeichnis \"%s\" existiert nicht.\n", folder.c_str());
            return 1;
        }
        if (!pk::storableFolder(folder)) {
            return 1;
        }
    }
    for (const std::string& folder : a.folders) {
        // Folders are made absolute and given a trailing delimiter, so "music" and "./music/" map
        // to the same entry. The second one is skipped by contains().
        std::string verz = pk::includeTrailingDelim(std::filesystem::absolute(folder).string());
        if (s.verzliste.contains(verz)) {
            continue;
        }
        // Neither flag gives both kinds. --audio alone gives audio true, video false
        // (true||!false, false||!true), and --video alone gives the reverse. The two flags exclude
        // each other, so both are never set.
        pk::readFolderIntoList(s.scanner, &s.erstellung.dateien(), verz, !a.noSubdirs,
                               a.audio || !a.video, a.video || !a.audio, cue, false);
        s.verzliste.add(verz, !a.noSubdirs, a.audio || !a.video, a.video || !a.audio);
    }
    // Without --full the run is a quick update, so the flag only switches to a full reread.
    return s.run(a.name, !a.full);
}

int runUpdate(const GlobalOptions& global, const IndexArgs& a) {
    std::string dataPath;
    if (!prepare(global, dataPath)) {
        return 1;
    }
    BuildSession s(dataPath);
    pk::Rverzliste saved;
    // Update scans only what was saved for the index, so an index with no stored folders cannot be
    // updated from the terminal.
    if (!pk::readIndexKonfig(s.verwaltung.ordner(), pk::trim(a.name), saved)) {
        std::fprintf(stderr, "Für den Index \"%s\" sind keine Verzeichnisse gespeichert.\n",
                     a.name.c_str());
        return 1;
    }
    s.verzliste.set(saved);
    const bool cue = !a.noCue && pk::konfig().cuedateienlesen;
    // Cue files are read only when the configuration allows them and --no-cue is absent, the same
    // rule create uses.
    pk::readAllFolders(s.scanner, s.erstellung.dateien(), cue, saved, false);
    return s.run(a.name, !a.full);
}

int runList(const GlobalOptions& global, const IndexArgs&) {
    std::string dataPath;
    if (!prepare(global, dataPath)) {
        return 1;
    }
    const pk::TNameList list = pk::readIndexList(pk::indexordner(dataPath));
    for (const std::string& name : list.names()) {
        std::printf("%s\n", name.c_str());
    }
    return 0;
}

bool knownIndex(const std::string& ordner, const std::string& name) {
    // The name is trimmed before the lookup, so " a " finds index "a". A miss is reported here, so
    // callers just return 1.
    if (pk::readIndexList(ordner).contains(pk::trim(name))) {
        return true;
    }
    std::fprintf(stderr, "Index \"%s\" nicht gefunden.\n", name.c_str());
    return false;
}

int runDelete(const GlobalOptions& global, const IndexArgs& a) {
    std::string dataPath;
    if (!prepare(global, dataPath)) {
        return 1;
    }
    const std::string ordner = pk::indexordner(dataPath);
    return knownIndex(ordner, a.name) && pk::deleteIndex(ordner, a.name) ? 0 : 1;
}

int runBackup(const GlobalOptions& global, const IndexArgs& a) {
    std::string dataPath;
    if (!prepare(global, dataPath)) {
        return 1;
    }
    const std::string ordner = pk::indexordner(dataPath);
    return knownIndex(ordner, a.name) && pk::backupIndex(ordner, pk::trim(a.name), a.target) ? 0
                                                                                             : 1;
}

bool saveAdjustment(pk::TIndexverwaltung& v, const IndexArgs& a) {
    pk::rindexanpassung& adj = v.anpassung();
    if (a.type >= 0) {
        adj.anptyp = a.type;
    }
    // An empty option keeps the stored value, so each option changes only its own field.
    adj.statisch_laufw = a.root.empty() ? adj.statisch_laufw : a.root;
    pk::Rwebeinst web{a.webroot.empty() ? adj.webeinst.webroot : a.webroot,
                      a.address.empty() ? adj.webeinst.internetadresse : a.address};
    // The web settings are checked only when --webroot or --address was given. An unchanged stored
    // pair is saved again without a check.
    if ((!a.webroot.empty() || !a.address.empty()) && !pk::checkWebEinst(web)) {
        return false;
    }
    adj.webeinst = web;
    if (!v.saveanpassung()) {
        pk::dialogs().warning(std::string(pk::imsg::kAdjustNotSaved) + std::string(pk::kMsgBreak) +
                              std::string(pk::imsg::kAdjustIndexName) + " " + adj.indexname);
        return false;
    }
    return true;
}

int runAdjust(const GlobalOptions& global, const IndexArgs& a) {
    std::string dataPath;
    if (!prepare(global, dataPath)) {
        return 1;
    }
    pk::TIndexverwaltung v(dataPath, std::filesystem::current_path().string());
    if (!knownIndex(v.ordner(), a.name)) {
        return 1;
    }
    v.loadanpassung(pk::trim(a.name));
    // Without any changing option the command only shows the stored adjustment and applies it to
    // the --path values.
    const bool change = a.type >= 0 || !a.root.empty() || !a.webroot.empty() || !a.address.empty();
    if (change && !saveAdjustment(v, a)) {
        return 1;
    }
    const pk::rindexanpassung& adj = v.anpassung();
    std::printf("anptyp=%d\nstatisch_laufw=%s\nweb_webroot=%s\nweb_internetadresse=%s\n",
                adj.anptyp, adj.statisch_laufw.c_str(), adj.webeinst.webroot.c_str(),
                adj.webeinst.internetadresse.c_str());
    int rc = 0;
    // Each path is a per-iteration copy passed to doindexanpassung and printed after the call. A
    // path that fails is still printed, and it sets the exit code to 1 without stopping the loop.
    for (std::string path : a.paths) {
        if (!v.doindexanpassung(path, a.name)) {
            std::fprintf(stderr, "Pfad nicht angepasst: \"%s\"\n", path.c_str());
            rc = 1;
        }
        std::printf("%s\n", path.c_str());
    }
    return rc;
}

}  // namespace

void addIndexCommands(CLI::App& app, GlobalOptions& global, int& exitCode) {
    // One IndexArgs serves every subcommand. That works because require_subcommand(1) lets exactly
    // one of them run per call.
    auto args = std::make_shared<IndexArgs>();
    auto* index = app.add_subcommand("index", "Medienindizes erstellen, aktualisieren, verwalten");
    index->require_subcommand(1);
    // Wraps a run function in a callback that writes its result to exitCode. global and exitCode
    // are captured by reference, so they must outlive parsing.
    auto run = [&global, &exitCode, args](int (*command)(const GlobalOptions&, const IndexArgs&)) {
        return [&global, &exitCode, args, command] { exitCode = command(global, *args); };
    };
    auto* create = index->add_subcommand("create", "Index erstellen oder schnell aktualisieren");
    create->add_option("NAME", args->name)->required();
    create->add_option("DIR", args->folders, "Verzeichnisse")->required();
    create->add_flag("--full", args->full, "alle Dateien neu lesen");
    create->add_flag("--no-subdirs", args->noSubdirs, "keine Unterverzeichnisse");
    auto* audio = create->add_flag("--audio", args->audio, "nur Audiodateien");
    auto* video = create->add_flag("--video", args->video, "nur Videodateien");
    audio->excludes(video);
    create->add_flag("--no-cue", args->noCue, "keine Cue-Dateien");
    create->callback(run(runCreate));
    auto* update =
        index->add_subcommand("update", "Index mit den gespeicherten Pfaden aktualisieren");
    update->add_option("NAME", args->name)->required();
    update->add_flag("--full", args->full, "alle Dateien neu lesen");
    update->add_flag("--no-cue", args->noCue, "keine Cue-Dateien");
    update->callback(run(runUpdate));
    index->add_subcommand("list", "Indexnamen ausgeben")->callback(run(runList));
    auto* del = index->add_subcommand("delete", "Index und seine Konfiguration löschen");
    del->add_option("NAME", args->name)->required();
    del->callback(run(runDelete));
    auto* backup = index->add_subcommand("backup", "Index und Konfiguration sichern");
    backup->add_option("NAME", args->name)->required();
    backup->add_option("DIR", args->target, "Zielverzeichnis")->required();
    backup->callback(run(runBackup));
    auto* adjust = index->add_subcommand("adjust", "Laufzeitanpassung zeigen, setzen, anwenden");
    adjust->add_option("NAME", args->name)->required();
    adjust->add_option("--type", args->type, "0 keine, 1 Laufwerk, 2 automatisch, 3 Web")
        ->check(CLI::Range(0, 3));
    adjust->add_option("--root", args->root, "neues Laufwerk oder Netzwerkpfad");
    adjust->add_option("--webroot", args->webroot, "Root-Verzeichnis des Webservers");
    adjust->add_option("--address", args->address, "Internetadresse des Webservers");
    adjust->add_option("--path", args->paths, "gespeicherten Pfad anpassen und ausgeben");
    adjust->callback(run(runAdjust));
}

}  // namespace pkctl
