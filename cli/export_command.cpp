#include "cli/export_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/konfig.h"
#include "cli/data_path.h"
#include "indexing/indexverwaltung_unit.h"
#include "indexing/mediaindex_unit.h"
#include "media/filetype_unit.h"
#include "platform/executable.h"
#include "search/export_unit.h"
#include "search/resultgrid_unit.h"
#include "search/search_control.h"
#include "search/search_unit.h"

namespace pkctl {

struct ResultList::Parts {
    explicit Parts(const std::string& dataPath)
        : verwaltung(dataPath, pk::executableFolder()), result(index, &verwaltung) {}
    pk::TIndexverwaltung verwaltung;
    pk::TDbDynGrid index{std::string(pk::kMediaIndexDebugName)};
    pk::TResultGrid result;
};

namespace {

char32_t letter(const std::string& given, char32_t configured) {
    return given.empty() ? configured : static_cast<char32_t>(given[0]);
}

struct ExportArgs {
    ResultListArgs list;
    std::string format;
    std::string file;
    pk::RExporteinstellungen e;
    std::string driveTo;
    std::string apostropheTo;
    std::string quoteTo;
};

pk::Exportformat formatOf(const std::string& name) {
    if (name == "m3u") {
        return pk::Exportformat::m3u;
    }
    return name == "data" ? pk::Exportformat::daten : pk::Exportformat::text;
}

// An option given on the command line switches its conversion on with the given text.
void conversions(ExportArgs& a, const CLI::App* cmd) {
    a.e.laufwerkkonvertieren = cmd->count("--drive-to") > 0;
    a.e.laufwerkziel = a.driveTo;
    a.e.apostrophersetzen = cmd->count("--apostrophe-to") > 0;
    a.e.apostrophersatz = a.apostropheTo;
    a.e.anfuehrungersetzen = cmd->count("--quote-to") > 0;
    a.e.anfuehrungersatz = a.quoteTo;
}

int runExport(const GlobalOptions& global, ExportArgs& a) {
    ResultList list;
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
    return fparts->result;
}

bool ResultList::open(const GlobalOptions& global, const ResultListArgs& a) {
    fdataPath = resolveDataPath(global);
    if (fdataPath.empty()) {
        return false;
    }
    pk::RKonfigEnv env;
    env.dataPath = fdataPath;
    pk::readKonfig(env, pk::konfig());
    const pk::RKonfig& k = pk::konfig();
    pk::initfiletypes(k.zusaetzlicheaudiodateien, k.zusaetzlichevideodateien, "");
    fparts = std::make_unique<Parts>(fdataPath);
    fparts->verwaltung.refresh(true);
    if (!a.index.empty()) {
        fparts->verwaltung.selection().selected = a.index;
    }
    pk::TSuchsteuerung steuerung(fparts->verwaltung, fparts->index, fparts->result);
    if (!steuerung.laden(a.all || (a.index.empty() && k.SUCHEINALLENLISTEN))) {
        std::fprintf(stderr, "Kein Index geladen!\n");
        return false;
    }
    const pk::RSuchoptionen opt{letter(a.source, k.Suchquelle), letter(a.method, k.Suchverfahren),
                                letter(a.kind, k.Suchenach), letter(a.albumMode, k.Suchalbum)};
    pk::suche(fparts->index, fparts->result, a.term, opt);
    return true;
}

void addResultListOptions(CLI::App* cmd, ResultListArgs& a) {
    auto* index = cmd->add_option("--index", a.index, "Name des Index");
    auto* all = cmd->add_flag("--all", a.all, "alle Index-Dateien");
    index->excludes(all);
    cmd->add_option("--term", a.term, "Suchbegriff (Vorgabe \"*\": alle Dateien)");
    cmd->add_option("--source", a.source, "Suchquelle")
        ->check(CLI::IsMember({"t", "a", "g", "l", "w"}));
    cmd->add_option("--method", a.method, "Suchverfahren")
        ->check(CLI::IsMember({"g", "u", "o", "n"}));
    cmd->add_option("--kind", a.kind, "Suche nach")->check(CLI::IsMember({"a", "v", "l"}));
    cmd->add_option("--album-mode", a.albumMode, "Albumschlüssel")
        ->check(CLI::IsMember({"t", "v", "a", "l"}));
}

void addExportCommand(CLI::App& app, GlobalOptions& global, int& exitCode) {
    auto args = std::make_shared<ExportArgs>();
    auto* cmd = app.add_subcommand("export", "Suchergebnis als Text, m3u oder Daten exportieren");
    addResultListOptions(cmd, args->list);
    cmd->add_option("--format", args->format, "text, m3u oder data")
        ->required()
        ->check(CLI::IsMember({"text", "m3u", "data"}));
    cmd->add_flag("--folder-lines", args->e.pfadalszeile, "Pfadausgabe als eigene Zeile");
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
