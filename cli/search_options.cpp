/*
 * Defines the options shared by several search-style commands and turns them into search letters,
 * with configured values as fallbacks. SearchSession reads the configuration and the file types
 * first, then builds Parts, in which index management, the index grid and the result grid live
 * together. load selects a named index if one is given and loads through the search control. The
 * configuration is only read and index management is read-only, so using a session writes neither
 * the index nor the settings.
 */
#include "cli/search_options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "indexing/indexverwaltung_unit.h"
#include "indexing/mediaindex_unit.h"
#include "media/filetype_unit.h"
#include "platform/executable.h"
#include "search/query/search_control.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pkctl {

namespace {

// Takes the first byte of the option text, so only single ASCII letters map exactly; an empty
// option means it was not given.
char32_t letter(const std::string& given, char32_t configured) {
    return given.empty() ? configured : static_cast<char32_t>(given[0]);
}

}  // namespace

void addIndexOptions(CLI::App* cmd, SearchOptionArgs& a) {
    auto* index = cmd->add_option("--index", a.index, "Name des Index");
    auto* all = cmd->add_flag("--all", a.all, "alle Index-Dateien");
    index->excludes(all);
}

void addSearchOptions(CLI::App* cmd, SearchOptionArgs& a) {
    // IsMember limits each option to single letters, which is what letter() expects.
    cmd->add_option("--source", a.source, "Suchquelle")
        ->check(CLI::IsMember({"t", "a", "g", "l", "w"}));
    cmd->add_option("--method", a.method, "Suchverfahren")
        ->check(CLI::IsMember({"g", "u", "o", "n"}));
    cmd->add_option("--kind", a.kind, "Suche nach")->check(CLI::IsMember({"a", "v", "l"}));
    cmd->add_option("--album-mode", a.albumMode, "Albumschlüssel")
        ->check(CLI::IsMember({"t", "v", "a", "l"}));
}

pk::RSuchoptionen searchOptions(const SearchOptionArgs& a) {
    const pk::RKonfig& k = pk::konfig();
    // The order is source, method, kind, album mode, matching the fields of RSuchoptionen.
    return {letter(a.source, k.Suchquelle), letter(a.method, k.Suchverfahren),
            letter(a.kind, k.Suchenach), letter(a.albumMode, k.Suchalbum)};
}

struct SearchSession::Parts {
    explicit Parts(const std::string& dataPath)
        : verwaltung(dataPath, pk::executableFolder()), result(index, &verwaltung) {
        verwaltung.setReadOnly(true);  // search, export and mark import never write the index
    }
    pk::TIndexverwaltung verwaltung;
    pk::TDbDynGrid index{std::string(pk::kMediaIndexDebugName)};
    pk::TResultGrid result;
};

// The configuration has to be read before initfiletypes and Parts, because both use konfig()
// values.
SearchSession::SearchSession(const std::string& dataPath) {
    pk::RKonfigEnv env;
    env.dataPath = dataPath;
    pk::readKonfig(env, pk::konfig());
    const pk::RKonfig& k = pk::konfig();
    pk::initfiletypes(k.zusaetzlicheaudiodateien, k.zusaetzlichevideodateien, "");
    fparts = std::make_unique<Parts>(dataPath);
    fparts->verwaltung.refresh(true);
}

SearchSession::~SearchSession() = default;

bool SearchSession::load(const SearchOptionArgs& a) {
    if (!a.index.empty()) {
        fparts->verwaltung.selection().selected = a.index;
    }
    pk::TSuchsteuerung steuerung(fparts->verwaltung, fparts->index, fparts->result);
    // Loads all indexes for --all, or when no --index is given and the configuration asks for
    // searching in all lists.
    if (!steuerung.laden(a.all || (a.index.empty() && pk::konfig().SUCHEINALLENLISTEN))) {
        std::fprintf(stderr, "Kein Index geladen!\n");
        return false;
    }
    return true;
}

pk::TDbDynGrid& SearchSession::index() {
    return fparts->index;
}

pk::TResultGrid& SearchSession::result() {
    return fparts->result;
}

}  // namespace pkctl
