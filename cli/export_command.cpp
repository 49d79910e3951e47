/*
 * Builds the export subcommand and the ResultList helper that runs a search from the terminal. The
 * parsed options land in one shared ExportArgs. Its callback first derives the conversion
 * switches, then opens a ResultList and passes the hits, the chosen format and the export settings
 * to pk::exportieren. ResultList resolves the data path, loads a SearchSession and runs the
 * search, in that order. It owns the session, so result() may only be called after open() returned
 * true.
 */
#include "cli/export_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "cli/data_path.h"
#include "search/export/export_unit.h"
#include "search/query/search_unit.h"

namespace pkctl {

namespace {

struct ExportArgs {
    ResultListArgs list;
    std::string format;
    std::string file;
    pk::RExporteinstellungen e;
    std::string driveTo;
    std::string apostropheTo;
    std::string quoteTo;
};

// Only "m3u" and "data" are matched by name; any other text, including the validated "text", falls
// through to the text format.
pk::Exportformat formatOf(const std::string& name) {
    if (name == "m3u") {
        return pk::Exportformat::m3u;
    }
    return name == "data" ? pk::Exportformat::daten : pk::Exportformat::text;
}

// An option given on the command line switches its conversion on with the given text.
void conversions(ExportArgs& a, const CLI::App* cmd) {
    // Being given is what counts, not the text. For example, --quote-to "" still switches quote
    // replacement on, with an empty replacement.
    a.e.laufwerkkonvertieren = cmd->count("--drive-to") > 0;
    a.e.laufwerkziel = a.driveTo;
    a.e.apostrophersetzen = cmd->count("--apostrophe-to") > 0;
    a.e.apostrophersatz = a.apostropheTo;
    a.e.anfuehrungersetzen = cmd->count("--quote-to") > 0;
    a.e.anfuehrungersatz = a.quoteTo;
}

int runExport(const GlobalOptions& global, ExportArgs& a) {
    ResultList list;
    // A false open() has already reported its reason, so the command only turns it into exit code
    // 1.
    if (!list.open(global, a.list)) {
        return 1;
    }
    a.e.Dateiname = a.file;
    return pk::exportieren(list.result(), formatOf(a.format), a.e) ? 0 : 1;
}

}  // namespace

ResultList::ResultList() = default;
ResultList::~ResultList() = default;

pk::TResultGrid& ResultList::result() {
    return fsession->result();
}

bool ResultList::open(const GlobalOptions& global, const ResultListArgs& a) {
    // An empty result from resolveDataPath means no usable data folder, and open() stops before
    // any session is created.
    fdataPath = resolveDataPath(global);
    if (fdataPath.empty()) {
        return false;
    }
    fsession = std::make_unique<SearchSession>(fdataPath);
    if (!fsession->load(a)) {
        return false;
    }
    // The search runs only after load() succeeded, so the session's index and result grid exist
    // when pk::suche fills them.
    pk::suche(fsession->index(), fsession->result(), a.term, searchOptions(a));
    return true;
}

void addResultListOptions(CLI::App* cmd, ResultListArgs& a) {
    addIndexOptions(cmd, a);
    cmd->add_option("--term", a.term, "Suchbegriff (Vorgabe \"*\": alle Dateien)");
    addSearchOptions(cmd, a);
}

void addExportCommand(CLI::App& app, GlobalOptions& global, int& exitCode) {
    // The arguments are held by shared_ptr so the callback, which outlives this function, keeps
    // them alive until parsing ends.
    auto args = std::make_shared<ExportArgs>();
    auto* cmd = app.add_subcommand("export", "Suchergebnis als Text, m3u oder Daten exportieren");
    addResultListOptions(cmd, args->list);
    cmd->add_option("--format", args->format, "text, m3u oder data")
        ->required()
        ->check(CLI::IsMember({"text", "m3u", "data"}));
    cmd->add_flag("--folder-lines", args->e.pfadalszeile, "Pfadausgabe als eigene Zeile");
    // The leading "!" makes CLI11 store false when --file-list is given. Without it, titelliste
    // keeps the value it already had.
    cmd->add_flag("!--file-list", args->e.titelliste, "Dateiliste statt Titelliste");
    cmd->add_option("--drive-to", args->driveTo, "konvertiere Laufwerk zu");
    cmd->add_flag("--backslash-to-slash", args->e.slashkonvertieren, "konvertiere '\\' zu '/'");
    cmd->add_option("--apostrophe-to", args->apostropheTo, "' ersetzen durch");
    cmd->add_option("--quote-to", args->quoteTo, "\" ersetzen durch");
    cmd->add_option("FILE", args->file, "Zieldatei")->required();
    cmd->callback([&global, &exitCode, args, cmd] {
        conversions(*args, cmd);
        exitCode = runExport(global, *args);
    });
}

}  // namespace pkctl
