/*
 * Builds the mark-import subcommand. It runs the same search as export through ResultList, then
 * marks the rows of the result that a list file names. settings() merges a preset with the reading
 * options given on the command line. pk::markimport returns the counts, an error text and the
 * lists of found and not found entries. A read error ends the command before anything is printed
 * to standard output. Otherwise the counts are printed, and on request a report is written to the
 * data folder and the entries are listed.
 */
#include "cli/markimport_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

#include "cli/export_command.h"
#include "search/markimport/markimport_unit.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pkctl {

namespace {

struct MarkArgs {
    ResultListArgs list;
    std::string file;
    std::string preset = "auto";
    std::string by = "name";
    bool allMatches = false;
    bool alsoMissing = false;
    pk::RMarkimporteinstellungen e;
    bool report = false;
    bool entries = false;
};

// Keys match the --preset check apart from "auto" and "none", which settings() handles before it
// looks anything up here.
const std::map<std::string, pk::Markpreset> kPresets = {{"data", pk::Markpreset::datenexport},
                                                        {"lst", pk::Markpreset::lst},
                                                        {"grp", pk::Markpreset::grp},
                                                        {"excel", pk::Markpreset::excel},
                                                        {"csv", pk::Markpreset::csv}};

// The keys are exactly the values --by admits, so at() in settings() always finds one.
const std::map<std::string, pk::Markident> kIdents = {
    {"name", pk::Markident::dateiname},
    {"name-only", pk::Markident::dateinameohnepfad},
    {"title", pk::Markident::titelartist}};

// The preset (named, or by the file's extension as the window does) comes first; reading
// options given on the command line then override it.
pk::RMarkimporteinstellungen settings(const MarkArgs& a, const CLI::App* cmd) {
    // Starts from a default-built settings value, so with "none", or with "auto" and no preset for
    // the extension, only the options below take effect.
    pk::RMarkimporteinstellungen e;
    const bool title = a.by == "title";
    if (a.preset == "auto") {
        if (const auto p = pk::presetfuerdatei(a.file)) {
            pk::voreinstellungsetzen(e, *p, title);
        }
    } else if (a.preset != "none") {
        pk::voreinstellungsetzen(e, kPresets.at(a.preset), title);
    }
    e.ident = kIdents.at(a.by);
    e.Dateiname = a.file;
    e.nureine = !a.allMatches;
    e.nurexistierende = !a.alsoMissing;
    // Any one of these options switches column mode on and copies all four column fields from
    // MarkArgs, replacing the preset's. For example, --separator ";" alone also puts the MarkArgs
    // values of qualifier, col1 and col2 in place of the preset's. --columns has no bound value;
    // only its count matters.
    for (const char* option : {"--columns", "--separator", "--qualifier", "--col1", "--col2"}) {
        if (cmd->count(option) > 0) {
            e.spalten = true;
            e.trenner = a.e.trenner;
            e.qualifier = a.e.qualifier;
            e.spalte1 = a.e.spalte1;
            e.spalte2 = a.e.spalte2;
        }
    }
    // An excerpt wins over columns: with --from or --to, column mode is switched off even if a
    // column option was given.
    if (cmd->count("--from") + cmd->count("--to") > 0) {
        e.spalten = false;
        e.ausschnitt = true;
        e.von = a.e.von;
        e.bis = a.e.bis;
    }
    return e;
}

void printEntries(const char* heading, const std::vector<std::string>& entries) {
    std::printf("%s\n", heading);
    for (const std::string& entry : entries) {
        std::printf("  %s\n", entry.c_str());
    }
}

int runMarkImport(const GlobalOptions& global, const MarkArgs& a, const CLI::App* cmd) {
    ResultList list;
    if (!list.open(global, a.list)) {
        return 1;
    }
    const pk::RMarkimporteinstellungen e = settings(a, cmd);
    const pk::RMarkimportergebnis r = pk::markimport(list.result(), e);
    // A non-empty error text means the list could not be read. The command stops with 1 before
    // printing any count.
    if (!r.fehler.empty()) {
        std::fprintf(stderr, "%s %s!\n", pk::markmsg::kLesefehler.data(), r.fehler.c_str());
        return 1;
    }
    std::printf("gefunden: %d\nnicht gefunden: %zu\nZeilen: %d\nmarkiert: %d\n", r.gefunden,
                r.nichtgefundenliste.size(), r.zeilen, r.markiert);
    if (a.report) {
        // A failed write was warned about on standard error.
        if (!pk::markberichtschreiben(r, pk::markberichtdatei(list.dataPath()))) {
            return 1;
        }
        std::printf("%s %s\n", pk::markmsg::kGespeichert.data(),
                    pk::markberichtdatei(list.dataPath()).c_str());
    }
    if (a.entries) {
        // Found entries are listed before not found ones, each under its heading and indented by
        // two spaces.
        printEntries(pk::markmsg::kGefunden.data(), r.gefundenliste);
        printEntries(pk::markmsg::kNichtGefunden.data(), r.nichtgefundenliste);
    }
    return 0;
}

}  // namespace

void addMarkImportCommand(CLI::App& app, GlobalOptions& global, int& exitCode) {
    auto args = std::make_shared<MarkArgs>();
    auto* cmd =
        app.add_subcommand("mark-import", "Dateien im Suchergebnis aus einer Liste markieren");
    addResultListOptions(cmd, args->list);
    cmd->add_option("--preset", args->preset, "Voreinstellung (auto: nach Dateiendung)")
        ->check(CLI::IsMember({"auto", "none", "data", "lst", "grp", "excel", "csv"}));
    cmd->add_option("--by", args->by, "Identifikation: name, name-only oder title")
        ->check(CLI::IsMember({"name", "name-only", "title"}));
    cmd->add_flag("--all-matches", args->allMatches, "alle passenden Dateien je Eintrag markieren");
    cmd->add_flag("--also-missing", args->alsoMissing, "auch nicht existierende Dateien markieren");
    cmd->add_flag("--columns")->description("die Datei ist Spaltenbasierend");
    cmd->add_option("--separator", args->e.trenner, "Trennzeichen (TAB, |, ;, ,)");
    cmd->add_option("--qualifier", args->e.qualifier, "Textqualifizierer");
    cmd->add_option("--col1", args->e.spalte1, "erste Spalte (0 = keine)");
    cmd->add_option("--col2", args->e.spalte2, "zweite Spalte (0 = keine)");
    cmd->add_option("--from", args->e.von, "Ausschnitt von Zeichen");
    cmd->add_option("--to", args->e.bis, "Ausschnitt bis Zeichen");
    cmd->add_flag("--report", args->report, "Bericht markierungsimport.txt im Datenordner ablegen");
    cmd->add_flag("--entries", args->entries, "gefundene und nicht gefundene Einträge ausgeben");
    cmd->add_option("LIST", args->file, "Listendatei")->required();
    cmd->callback(
        [&global, &exitCode, args, cmd] { exitCode = runMarkImport(global, *args, cmd); });
}

}  // namespace pkctl
