/*
 * Backs the search, albums and infobox subcommands over the program's media indexes. Each run
 * function resolves the data folder, builds a SearchSession and loads indexes according to
 * --index/--all, then queries the loaded index and result grid. search prints every non-blank hit
 * either as tab-separated text or as one compact JSON object per line. When the loaded display
 * name or path carries a replacement marker, the raw stored bytes are fetched again and reported
 * (as base64 in JSON, as a warning on stderr in text). An --answer value is installed as the
 * dialog handler for the duration of the search, so input questions asked by the search get that
 * text as their answer.
 */
#include "cli/search_command.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "cli/data_path.h"
#include "cli/search_options.h"
#include "indexing/infobuilder_unit.h"
#include "indexing/mediaindex_unit.h"
#include "platform/encodings.h"
#include "platform/terminal_dialogs.h"
#include "search/albums/search_albums.h"
#include "search/query/search_unit.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pkctl {

namespace {

struct SearchArgs : SearchOptionArgs {
    std::optional<std::string> answer;
    bool json = false;
    bool timing = false;
    std::string term;
    int64_t row = -1;
};

// The genre or year question of the "<Eingabe>" filters is answered by --answer.
class AnswerDialogs : public pk::TerminalDialogs {
  public:
    // Prompts are interactive only when both stdin and stderr are terminals; all other questions
    // follow the given policy.
    AnswerDialogs(pk::AnswerPolicy policy, std::string answer)
        : pk::TerminalDialogs(policy, std::cin, std::cerr, ::isatty(0) && ::isatty(2)),
          answer_(std::move(answer)) {}

  protected:
    // Every input request gets the same answer, whatever it asks.
    std::optional<std::string> presentInput(const pk::InputRequest&) override { return answer_; }

  private:
    std::string answer_;
};

// --yes wins when both --yes and --no are given.
pk::AnswerPolicy policyOf(const GlobalOptions& global) {
    if (global.assumeYes)
        return pk::AnswerPolicy::Yes;
    return global.assumeNo ? pk::AnswerPolicy::No : pk::AnswerPolicy::Ask;
}

void fail(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Encodes three bytes as four digits and pads a final short group with "="; one leftover byte
// yields two digits plus "==", two leftover bytes yield three digits plus "=".
std::string base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        group |= i + 1 < bytes.size() ? static_cast<uint8_t>(bytes[i + 1]) << 8 : 0;
        group |= i + 2 < bytes.size() ? static_cast<uint8_t>(bytes[i + 2]) : 0;
        for (size_t k = 0; k < 4; ++k) {
            // i + k <= size marks which of the four digits carry data: for a group holding m
            // bytes, k runs 0..m, giving m+1 digits.
            out += i + k <= bytes.size() ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}

// A hit's display name and path as the index file holds them, where loading had to replace
// bytes that are not UTF-8 (a file name in another encoding); empty where the text is exact.
struct RStoredNames {
    std::optional<std::string> display;
    std::optional<std::string> path;
    // True when either field had to be reported.
    bool inexact() const { return display || path; }
};

// Returns empty unless display or path contains kReplacement and the stored row can be read with
// enough columns; each field is then filled only if its stored form is not valid UTF-8.
RStoredNames storedNames(pk::TDbDynGrid& index, int64_t ref, const std::string& display,
                         const std::string& path) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    RStoredNames names;
    pk::dbrowdata stored;
    if ((display.find(kReplacement) == std::string::npos &&
         path.find(kReplacement) == std::string::npos) ||
        !index.db_getrowstored(ref, stored) || stored.size() <= pk::kMiColPath) {
        return names;
    }
    if (!pk::isValidUtf8(stored[pk::kMiColName]))
        names.display = stored[pk::kMiColName];
    if (!pk::isValidUtf8(stored[pk::kMiColPath]))
        names.path = stored[pk::kMiColPath];
    return names;
}

void printHits(pk::TDbDynGrid& index, pk::TResultGrid& result, bool json) {
    int64_t line = 0;
    // line counts only non-blank result rows, starting at 1, so the warning's line number matches
    // the printed text lines.
    for (int32_t r = 0; r < result.rowcount(); ++r) {
        if (result.isblank(r))
            continue;
        ++line;
        const std::string path = result.lesedaten(pk::ld_pfad, r);
        const std::string info = pk::buildinfbyconfig(path, result.lesedaten(pk::ld_indexname, r),
                                                      result.lesedaten(pk::ld_meta, r));
        const std::string display = result.displayname(r);
        // The index row number is kept as text in the result grid's reference column.
        const int64_t ref = std::stoll(result.grid().getcell(pk::kRgColRef, r));
        const RStoredNames stored = storedNames(index, ref, display, path);
        if (json) {
            nlohmann::json hit = {
                {"ref", ref}, {"display", display}, {"info", info}, {"path", path}};
            if (stored.display)
                hit["display_base64"] = base64(*stored.display);
            if (stored.path)
                hit["path_base64"] = base64(*stored.path);
            std::printf("%s\n",
                        hit.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
            continue;
        }
        std::printf("%s\t%s\t%s\n", display.c_str(), info.c_str(), path.c_str());
        if (stored.inexact()) {
            std::fprintf(stderr,
                         "Zeile %lld (Indexzeile %lld): %s ist kein gültiges UTF-8 und wurde mit "
                         "Ersatzzeichen ausgegeben; genau mit --json (*_base64).\n",
                         static_cast<long long>(line), static_cast<long long>(ref),
                         stored.path ? "der Pfad" : "der Name");
        }
    }
}

int runSearch(const GlobalOptions& global, const SearchArgs& a) {
    const std::string dataPath = resolveDataPath(global);
    if (dataPath.empty())
        return 1;
    SearchSession session(dataPath);
    const auto loadStart = std::chrono::steady_clock::now();
    if (!session.load(a))
        return 1;
    const double loadMs = msSince(loadStart);
    const pk::RSuchoptionen opt = searchOptions(a);
    std::unique_ptr<AnswerDialogs> answering;
    // Declared after answering so that it is destroyed first, releasing the dialog handler before
    // the handler object goes away.
    std::unique_ptr<pk::ScopedDialogs> scope;
    if (a.answer) {
        answering = std::make_unique<AnswerDialogs>(policyOf(global), *a.answer);
        scope = std::make_unique<pk::ScopedDialogs>(*answering);
    }
    const auto walkStart = std::chrono::steady_clock::now();
    const pk::RSuchergebnis r = pk::suche(session.index(), session.result(), a.term, opt);
    const double walkMs = msSince(walkStart);
    // Hits are printed even when the search was cancelled; only the exit code then reports the
    // cancellation.
    printHits(session.index(), session.result(), a.json);
    if (a.timing) {
        std::fprintf(stderr, "Index laden: %.1f ms\nSuche: %.1f ms\n", loadMs, walkMs);
    }
    if (r.ende == pk::Suchende::abgebrochen) {
        fail("Suche abgebrochen: die Frage nach dem Suchwert blieb ohne Antwort (--answer).");
        return 1;
    }
    return 0;
}

int runAlbums(const GlobalOptions& global, const SearchArgs& a) {
    const std::string dataPath = resolveDataPath(global);
    if (dataPath.empty())
        return 1;
    SearchSession session(dataPath);
    if (!session.load(a))
        return 1;
    // The album mode comes from --mode, or from the configuration when it is not given.
    const char32_t mode = searchOptions(a).album;
    for (const pk::RAlbumtreffer& album : pk::albensuche(session.index(), a.term, mode)) {
        std::printf("%s\t%d\n", album.name.c_str(), album.anzahl);
    }
    return 0;
}

int runInfobox(const GlobalOptions& global, const SearchArgs& a) {
    const std::string dataPath = resolveDataPath(global);
    if (dataPath.empty())
        return 1;
    SearchSession session(dataPath);
    if (!session.load(a))
        return 1;
    // The row must lie inside the loaded index; negative values, including the default -1, are
    // rejected.
    if (a.row < 0 || a.row >= session.index().rowcount()) {
        fail("Zeile " + std::to_string(a.row) + " liegt nicht im Index");
        return 1;
    }
    pk::TResultGrid& result = session.result();
    // The result grid is reduced to a single hit so that the infobox can be built for result row
    // 0.
    result.clear();
    result.addhit(a.row, session.index().getcell(pk::kMiColName, a.row));
    result.removetrailingempty();
    std::printf("%s\n%s\n", result.infoboxtitle(0).c_str(), result.infoboxtext(0).c_str());
    return 0;
}

}  // namespace

void addSearchCommands(CLI::App& app, GlobalOptions& global, int& exitCode) {
    // One SearchArgs serves all three subcommands; only the subcommand that runs reads it.
    auto args = std::make_shared<SearchArgs>();
    auto* search = app.add_subcommand("search", "Im Index suchen (Treffer in Ergebnisreihenfolge)");
    addIndexOptions(search, *args);
    addSearchOptions(search, *args);
    search->add_option("--answer", args->answer, "Antwort auf die Frage nach Genre oder Jahr");
    search->add_flag("--json", args->json, "ein JSON-Objekt je Treffer");
    search->add_flag("--timing", args->timing, "Zeiten für Laden und Suche auf stderr");
    search->add_option("TERM", args->term, "Suchbegriff")->required();
    search->callback([&global, &exitCode, args] { exitCode = runSearch(global, *args); });

    auto* albums = app.add_subcommand("albums", "Alben suchen (Name und Anzahl der Dateien)");
    addIndexOptions(albums, *args);
    albums->add_option("--mode", args->albumMode, "Albensuche")
        ->check(CLI::IsMember({"t", "v", "a", "l"}));
    albums->add_option("TERM", args->term, "Suchbegriff")->required();
    albums->callback([&global, &exitCode, args] { exitCode = runAlbums(global, *args); });

    auto* infobox = app.add_subcommand("infobox", "Zusatzinformationen einer Indexzeile");
    // infobox offers no --all and requires a named index, so the row number refers to that single
    // index.
    infobox->add_option("--index", args->index, "Name des Index")->required();
    infobox->add_option("ROW", args->row, "Zeilennummer im Index")->required();
    infobox->callback([&global, &exitCode, args] { exitCode = runInfobox(global, *args); });
}

}  // namespace pkctl
