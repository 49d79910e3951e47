/*
 * Backs the playlist subcommands (show, add, remove, check, import, export), each run against one
 * M3U user playlist. Every subcommand callback builds a fresh Session, which resolves the data
 * folder, reads the configuration and loads the playlist (the one named by --list, otherwise the
 * default file). Only then does the chosen run function work on it. Commands that change the
 * playlist finish with Session::save, and the process exit code is 0 only when both loading and
 * the command's own steps succeed. All subcommands share one PlaylistArgs, and CLI11 fills in only
 * the fields of the subcommand that was given.
 */
#include "cli/playlist_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "cli/data_path.h"
#include "indexing/indexverwaltung_unit.h"
#include "indexing/mediaindex_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "playlists/playlist_messages.h"
#include "playlists/playlistexport_unit.h"
#include "playlists/playlistimport_unit.h"
#include "playlists/userplaylist_unit.h"
#include "settings/konfig.h"

namespace pkctl {

namespace {

// Filled by CLI11 before a callback runs; import and export both bind --preset, --replace and
// --linux to the same fields, which is harmless because only one subcommand runs per call.
struct PlaylistArgs {
    std::string list;  // --list: an M3U file instead of the default playlist
    std::vector<std::string> files;
    std::vector<int> rows;
    // Insert position for add; the default -1, or any value not below the row count, leaves new
    // rows at the end.
    int at = -1;
    bool json = false;
    std::string index;  // check: index name (default: the selected index)
    bool allIndexes = false;
    std::string indexFile;  // check: an index file (.db) named directly
    std::string input;
    std::string output;
    std::string mode = "ansi";
    std::string preset;
    std::string von;
    std::string bis;
    std::string separator;
    std::string qualifier;
    int column = 0;
    std::vector<std::string> replace;
    bool linux = false;
    std::string format = "csv";
    bool curtrack = false;
    bool exturl = false;
};

// The playlist a command works on, loaded from its file.
class Session : public pk::TUserPlaylistHost {
  public:
    // Returns false before loading anything when no data folder resolves; otherwise loads the
    // playlist and accepts every load result except error.
    bool open(const GlobalOptions& global, const PlaylistArgs& a) {
        fdata = resolveDataPath(global);
        if (fdata.empty()) {
            return false;
        }
        pk::RKonfigEnv env;
        env.dataPath = fdata;
        // The configuration must be read before the playlist is built, since TUserPlaylist and
        // later index loading read pk::konfig().
        pk::readKonfig(env, pk::konfig());  // the user's settings, the file left as it is
        flist = std::make_unique<pk::TUserPlaylist>(fdata, this);
        ffile = a.list.empty() ? flist->defaultfile() : std::filesystem::absolute(a.list).string();
        return flist->laden(ffile, false) != pk::TLoadResult::error;
    }
    bool save() {
        // Creates the target folder first so that a --list path in a folder that does not exist
        // yet can still be written.
        std::filesystem::create_directories(pk::extractFilePath(ffile));
        return flist->speichern(ffile, false) == pk::TSaveResult::saved;
    }
    pk::TUserPlaylist& list() { return *flist; }
    const std::string& datapath() const { return fdata; }
    // Set only by runCheck, and only for the duration of checkrepair, which reaches the index
    // through mediaindex().
    pk::TDbDynGrid* findex = nullptr;
    pk::TDbDynGrid* mediaindex() override { return findex; }
    // Prints the report file's path instead of opening an editor, which suits a terminal tool.
    void opentexteditor(const std::string& file) override {
        std::printf("Bericht: %s\n", file.c_str());
    }

  private:
    std::unique_ptr<pk::TUserPlaylist> flist;
    std::string fdata;
    std::string ffile;
};

// Text mode prints one tab-separated line per entry (row, trimmed display, info, path) followed by
// the count label; JSON mode prints one array only after the loop has finished.
int runShow(Session& s, const PlaylistArgs& a) {
    nlohmann::json rows = nlohmann::json::array();
    // Loops over entrycount(), not rowcount(), so only real entries are listed and their row
    // numbers match what remove accepts.
    for (int r = 0; r < s.list().entrycount(); ++r) {
        const pk::TdynGrid& g = s.list().grid();
        const std::string display = pk::trim(g.getcell(pk::kUpColDisplay, r));
        if (a.json) {
            rows.push_back({{"row", r},
                            {"display", display},
                            {"info", g.getcell(pk::kUpColInfo, r)},
                            {"path", s.list().path(r)}});
        } else {
            std::printf("%d\t%s\t%s\t%s\n", r, display.c_str(),
                        g.getcell(pk::kUpColInfo, r).c_str(), s.list().path(r).c_str());
        }
    }
    if (a.json) {
        // The replace error handler substitutes invalid UTF-8 in names instead of letting dump
        // throw.
        std::printf("%s\n",
                    rows.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    } else {
        std::printf("%s\n", s.list().countlabel().c_str());
    }
    return 0;
}

int runAdd(Session& s, const PlaylistArgs& a) {
    const int before = s.list().rowcount();
    // Returns success only if every file or playlist could be added; the playlist is saved either
    // way, so a partial add is kept and still exits 1.
    const bool all = s.list().dropfiles(std::vector<std::string>(a.files));
    // Each new row is bubbled up by adjacent swaps. Example: before=3, two new rows 3 and 4, at=1:
    // i=0 swaps (3,2),(2,1); i=1 swaps (4,3),(3,2); the new rows end at 1 and 2 in their original
    // order.
    if (a.at >= 0 && a.at < before) {  // move the new rows up to the wanted place
        for (int n = s.list().rowcount() - before, i = 0; i < n; ++i) {
            for (int r = before + i; r > a.at + i; --r) {
                s.list().swaprows(r, r - 1);
            }
        }
    }
    const bool saved = s.save();
    return all && saved ? 0 : 1;
}

int runRemove(Session& s, const PlaylistArgs& a) {
    std::vector<int> rows = a.rows;
    // Removing from the highest row down keeps the lower row numbers still pending valid after
    // each removal.
    std::sort(rows.rbegin(), rows.rend());
    // Every row is checked before any is removed, so one bad row number leaves the playlist and
    // its file unchanged.
    for (int r : rows) {
        if (!s.list().hasentry(r)) {
            std::fprintf(stderr, "Zeile %d ist kein Eintrag der Playliste.\n", r);
            return 1;
        }
    }
    for (int r : rows) {
        s.list().removeentry(r);
    }
    return s.save() ? 0 : 1;
}

bool loadIndexFile(const std::string& file, pk::TDbDynGrid& index) {
    const std::filesystem::path db = std::filesystem::absolute(file);
    // Splits the given path into its folder (with a trailing delimiter) and its stem, e.g.
    // "/m/rock.db" becomes folder "/m/" and name "rock".
    return index.db_init(pk::includeTrailingDelim(db.parent_path().string()), {db.stem().string()},
                         pk::konfig().indexmemmode, true);
}

// The index the main window would load: the named one, all of them, or the selected one.
bool loadIndex(const std::string& dataPath, const PlaylistArgs& a, pk::TDbDynGrid& index) {
    // Opened read-only and refreshed so that the list of indexes is current without writing
    // anything.
    pk::TIndexverwaltung verwaltung(dataPath, {});
    verwaltung.setReadOnly(true);
    verwaltung.refresh(true);
    // A name given with --index must match a known index after trimming; otherwise the load is
    // refused with a message.
    if (!a.index.empty() && !verwaltung.indexList().contains(pk::trim(a.index))) {
        std::fprintf(stderr, "Index \"%s\" nicht gefunden.\n", a.index.c_str());
        return false;
    }
    if (!a.index.empty()) {
        return verwaltung.indexloadnamed(index, a.index);
    }
    // With no name, all indexes are loaded if --all is given or the configuration asks for
    // searching in all lists; otherwise the selected one is loaded.
    return verwaltung.indexload(index, a.allIndexes || pk::konfig().SUCHEINALLENLISTEN);
}

int runCheck(Session& s, const PlaylistArgs& a) {
    // The index lives on this stack frame; findex points at it only while checkrepair runs inside
    // this call.
    pk::TDbDynGrid index{std::string(pk::kMediaIndexDebugName)};
    // --file bypasses index management entirely; --index, --all and --file exclude each other on
    // the command line.
    if (!(a.indexFile.empty() ? loadIndex(s.datapath(), a, index)
                              : loadIndexFile(a.indexFile, index))) {
        pk::dialogs().warning(pk::plmsg::kNoIndex);
        return 1;
    }
    s.findex = &index;
    s.list().checkrepair();
    return s.save() ? 0 : 1;
}

// Later steps override earlier ones: type detection from the input file, then a named preset, then
// a --from-char/--to-char excerpt (which resets everything else), then column settings.
pk::RAnsiImportSettings ansiSettings(const PlaylistArgs& a, const std::string& input) {
    static const std::pair<const char*, pk::TAnsiPreset> kPresets[] = {
        {"datenexport", pk::TAnsiPreset::datenexportdatei},
        {"excel", pk::TAnsiPreset::exceltab},
        {"lst", pk::TAnsiPreset::bpmlst},
        {"csv", pk::TAnsiPreset::csv},
        {"grp", pk::TAnsiPreset::bpmgrp}};
    pk::RAnsiImportSettings s;
    pk::dateityperkennenpreset(input, true, s);
    // A preset name not in the table (such as "squeezebox", or an empty name) leaves the detected
    // settings untouched.
    for (const auto& [name, preset] : kPresets) {
        s = a.preset == name ? pk::ansipreset(preset) : s;
    }
    if (!a.von.empty() || !a.bis.empty()) {
        s = {};
        s.excerpt = true;
        s.von = a.von;
        s.bis = a.bis;
    }
    // Example: --separator ";" --column 3 switches to columns mode with ";" as the separator and
    // column 3; with only --column, the separator from earlier steps is kept, and the column
    // defaults to 1.
    if (!a.separator.empty() || a.column > 0) {
        s.mode = pk::TAnsiImportMode::columns;
        s.c2_trenner = a.separator.empty() ? s.c2_trenner : a.separator;
        s.c2_tz = a.qualifier;
        s.c2_spalte1 = a.column > 0 ? a.column : 1;
    }
    return s;
}

int runImport(Session& s, const PlaylistArgs& a) {
    pk::Tuserplaylistenimport import(s.list());
    const std::string input = std::filesystem::absolute(a.input).string();
    import.setfile(input);
    bool read = false;
    if (a.mode == "utf8") {
        import.utf8 =
            a.preset == "squeezebox" ? pk::squeezeboximportpreset() : pk::RUtf8ImportSettings{};
        // Two --replace values replace the whole UTF-8 settings with replacing turned on, but
        // carry over the preset's convertlinux flag.
        if (a.replace.size() == 2) {
            import.utf8 = {true, a.replace[0], a.replace[1], import.utf8.convertlinux};
        }
        import.utf8.convertlinux = import.utf8.convertlinux || a.linux;
        read = import.startutf8();
    } else {
        import.ansi = ansiSettings(a, input);
        read = import.startansi();
    }
    // The count label is printed even when reading failed; the && skips saving in that case, so
    // the file keeps its old content.
    std::printf("%s\n", s.list().countlabel().c_str());
    return read && s.save() ? 0 : 1;
}

int runExport(Session& s, const PlaylistArgs& a) {
    pk::Tuserplaylistenexport exporter(s.list());
    // The squeezebox preset ignores --format, --curtrack, --exturl and --linux, while --replace
    // still applies to either branch.
    if (a.preset == "squeezebox") {
        exporter.settings = pk::squeezeboxexportpreset();
    } else {
        // Any format other than m3u or m3u-utf8 falls back to CSV.
        exporter.settings.format = a.format == "m3u"        ? pk::TExportFormat::m3uansi
                                   : a.format == "m3u-utf8" ? pk::TExportFormat::m3uutf8
                                                            : pk::TExportFormat::csv;
        exporter.settings.cb_curtrack = a.curtrack;
        exporter.settings.cb_exturl = a.exturl;
        exporter.settings.cb_ConvertLinux = a.linux;
    }
    if (a.replace.size() == 2) {
        exporter.settings.cb_Replace = true;
        exporter.settings.von = a.replace[0];
        exporter.settings.nach = a.replace[1];
    }
    exporter.file = std::filesystem::absolute(a.output).string();
    // Export only writes the output file; the playlist itself is not saved.
    return exporter.start() ? 0 : 1;
}

}  // namespace

void addPlaylistCommands(CLI::App& app, GlobalOptions& global, int& exitCode) {
    // Shared so that each callback keeps the parsed values alive; global and exitCode are captured
    // by reference and must outlive parsing.
    auto a = std::make_shared<PlaylistArgs>();
    auto* pl = app.add_subcommand("playlist", "Benutzer-Playliste (M3U) ansehen und bearbeiten");
    // Exactly one of the subcommands below must be given.
    pl->require_subcommand(1);
    pl->add_option("--list", a->list, "M3U-Datei statt der Standard-Playliste");
    // Wraps a run function into a callback that opens a new Session at run time and sets exitCode
    // to 1 if opening fails.
    auto run = [&global, &exitCode, a](int (*command)(Session&, const PlaylistArgs&)) {
        return [&global, &exitCode, a, command] {
            Session session;
            exitCode = session.open(global, *a) ? command(session, *a) : 1;
        };
    };
    auto* show = pl->add_subcommand("show", "Einträge ausgeben");
    show->add_flag("--json", a->json, "als JSON");
    show->callback(run(runShow));
    auto* add = pl->add_subcommand("add", "Dateien oder Playlisten anhängen");
    add->add_option("FILE", a->files)->required();
    add->add_option("--at", a->at, "vor dieser Zeile einfügen (ab 0)");
    add->callback(run(runAdd));
    auto* remove = pl->add_subcommand("remove", "Zeilen entfernen (ab 0)");
    remove->add_option("ROW", a->rows)->required();
    remove->callback(run(runRemove));
    auto* check = pl->add_subcommand("check", "Dateiverweise über einen Index prüfen/reparieren");
    auto* name = check->add_option("--index", a->index, "Name des Index (Vorgabe: der gewählte)");
    auto* all = check->add_flag("--all", a->allIndexes, "alle Index-Dateien");
    auto* file = check->add_option("--file", a->indexFile, "Indexdatei (.db) direkt");
    name->excludes(all)->excludes(file);
    all->excludes(file);
    check->callback(run(runCheck));
    auto* import = pl->add_subcommand("import", "Playliste aus einer Textdatei einlesen");
    import->add_option("INPUT", a->input)->required();
    import->add_option("--mode", a->mode, "ansi oder utf8");
    import->add_option("--preset", a->preset, "datenexport, excel, lst, csv, grp, squeezebox");
    import->add_option("--from-char", a->von, "Ausschnitt von Zeichen");
    import->add_option("--to-char", a->bis, "Ausschnitt bis Zeichen");
    import->add_option("--separator", a->separator, "Spaltentrenner (TAB, |, ;, ,)");
    import->add_option("--qualifier", a->qualifier, "Textqualifizierer");
    import->add_option("--column", a->column, "Spalte ab 1");
    import->add_option("--replace", a->replace, "VON NACH")->expected(2);
    import->add_flag("--linux", a->linux, "\"/\" -> \"\\\"");
    import->callback(run(runImport));
    auto* exp = pl->add_subcommand("export", "Playliste für andere Programme schreiben");
    exp->add_option("OUTPUT", a->output)->required();
    exp->add_option("--format", a->format, "csv, m3u, m3u-utf8");
    exp->add_option("--preset", a->preset, "squeezebox");
    exp->add_flag("--curtrack", a->curtrack, "mit CURTRACK-Eintrag");
    exp->add_flag("--exturl", a->exturl, "EXTURL-Einträge schreiben");
    exp->add_flag("--linux", a->linux, "\"\\\" -> \"/\"");
    exp->add_option("--replace", a->replace, "VON NACH")->expected(2);
    exp->callback(run(runExport));
}

}  // namespace pkctl
