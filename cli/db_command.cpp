/*
 * Implements `pkctl db`: create, add, update, delete, info and dump on #DB table files through
 * `TDbDynGrid`. CLI11 parses into one shared `DbArgs`. Each callback keeps a `ScopedDialogs` over
 * a `CliDialogs` alive while its command runs, so questions from the table code get an answer
 * without a user, and it stores the command's return as the exit code. Commands return 0 on
 * success, 1 on failure and 2 for a bad `--keep` string, with messages on standard error.
 */
#include "cli/db_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/sharedfile.h"
#include "platform/textrules.h"

namespace pkctl {

namespace {

// Questions are answered by --yes / --no; without either the careful answer (No) is taken.
class CliDialogs : public pk::Dialogs {
  public:
    explicit CliDialogs(const GlobalOptions& global) : global_(global) {}

  protected:
    // With buttons {Yes, No}, `--yes` gives Yes and no flag gives No. {Ok, Cancel} gives Ok as the
    // first button, and an empty list gives Ok.
    pk::DialogButton present(const pk::MessageRequest& request) override {
        auto has = [&](pk::DialogButton b) {
            return std::find(request.buttons.begin(), request.buttons.end(), b) !=
                   request.buttons.end();
        };
        if (global_.assumeYes && has(pk::DialogButton::Yes)) {
            return pk::DialogButton::Yes;
        }
        if (has(pk::DialogButton::No)) {
            return pk::DialogButton::No;
        }
        return request.buttons.empty() ? pk::DialogButton::Ok : request.buttons.front();
    }
    // Input and folder prompts get no answer: nullopt and an empty string.
    std::optional<std::string> presentInput(const pk::InputRequest&) override {
        return std::nullopt;
    }
    std::string presentFolder(std::string_view, std::string_view) override { return {}; }

  private:
    const GlobalOptions& global_;
};

struct DbArgs {
    std::string file;
    int64_t columns = 0;
    std::string keep;
    std::string type;
    int64_t row = -1;
    std::vector<std::string> values;
    bool json = false;
};

void fail(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

// Folder and base name of a table file given on the command line.
bool splitTableFile(const std::string& file, std::string& folder, std::string& name) {
    // The extension is compared after `lowerAscii`, so "X.DB" is accepted as well.
    if (pk::lowerAscii(pk::extractFileExt(file)) != ".db") {
        fail("Tabellendatei muss auf .db enden: " + file);
        return false;
    }
    // Relative paths resolve against the working directory. For example, "data/x.db" run in /work
    // gives folder "/work/data/" and name "x".
    std::filesystem::path absolute = std::filesystem::absolute(file);
    folder = pk::includeTrailingDelim(absolute.parent_path().string());
    name = pk::changeFileExt(absolute.filename().string(), "");
    return true;
}

bool openTable(pk::TDbDynGrid& grid, const std::string& file, uint8_t mode, bool readonly = false) {
    std::string folder;
    std::string name;
    return splitTableFile(file, folder, name) && grid.db_init(folder, {name}, mode, readonly);
}

// Row info that starts with "N\t" is taken as the sign that the row reached the file; anything
// else is reported as unwritten.
bool written(pk::TDbDynGrid& grid, int64_t row) {
    if (grid.getrowinf(row).rfind("N\t", 0) == 0) {
        return true;
    }
    fail("Zeile " + std::to_string(row) + " wurde nicht in die Datei geschrieben");
    return false;
}

int runCreate(const DbArgs& a) {
    pk::Rindexeinstellungen keep;
    // One character per column, only '0' or '1'. For example, "101" gives {true, false, true}. A
    // bad character returns 2 before any file is touched.
    for (char c : a.keep) {
        if (c != '0' && c != '1') {
            fail("--keep erwartet je Spalte 1 oder 0: " + a.keep);
            return 2;
        }
        keep.push_back(c == '1');
    }
    pk::TDbDynGrid grid("pkctl");
    return grid.db_createfile(a.file, a.columns, keep, a.type) ? 0 : 1;
}

int runAdd(const DbArgs& a) {
    pk::TDbDynGrid grid("pkctl");
    if (!openTable(grid, a.file, pk::kMemModeHeader)) {
        return 1;
    }
    // A negative row number means the add failed.
    int32_t row = grid.db_addrow(a.values);
    if (row < 0 || !written(grid, row)) {
        return 1;
    }
    // The new row number goes to standard output, so scripts can pass it to update or delete.
    std::printf("%d\n", row);
    return 0;
}

int runUpdate(const DbArgs& a) {
    pk::TDbDynGrid grid("pkctl");
    if (!openTable(grid, a.file, pk::kMemModeHeader)) {
        return 1;
    }
    // `&&` binds tighter than `?:`, so both the update and the written-check must succeed for a 0.
    return grid.db_updaterow(a.row, a.values) && written(grid, a.row) ? 0 : 1;
}

int runDelete(const DbArgs& a) {
    pk::TDbDynGrid grid("pkctl");
    if (!openTable(grid, a.file, pk::kMemModeNone)) {
        return 1;
    }
    if (!grid.db_delrow(a.row)) {
        return 1;
    }
    // After deletion, empty row info is the evidence that the row is gone from the file.
    if (!grid.getrowinf(a.row).empty()) {
        fail("Zeile " + std::to_string(a.row) + " wurde in der Datei nicht gelöscht");
        return 1;
    }
    return 0;
}

// Revision, record count and keep flags as the header holds them, before a load repairs DC.
struct RawHeader {
    char revision = 0;
    std::string dc;
    std::string keep;
};

bool readRawHeader(const std::string& file, RawHeader& header) {
    pk::SharedFile f;
    pk::FileError error;
    // Reads exactly `kHeaderSize` bytes at offset 0; a short read counts as failure.
    std::string bytes(pk::dbformat::kHeaderSize, '\0');
    size_t got = 0;
    if (!f.openReadOnly(file, error) || !f.readAt(0, bytes.data(), bytes.size(), got, error) ||
        got < bytes.size()) {
        fail("Header von " + file + " nicht lesbar");
        return false;
    }
    header.revision = bytes[pk::dbformat::kRevPos];
    header.dc = bytes.substr(pk::dbformat::kDcPos, pk::dbformat::kNumberWidth);
    // Only the non-zero bytes of the settings area are kept, so zero padding drops out of the
    // printed keep flags.
    for (size_t k = 0; k < pk::dbformat::kSettingsArea; ++k) {
        char c = bytes[pk::dbformat::kSettingsPos + k];
        if (c != '\0') {
            header.keep += c;
        }
    }
    return true;
}

int runInfo(const DbArgs& a) {
    RawHeader header;
    pk::TDbDynGrid grid("pkctl");
    // The raw header is read before the table is opened read-only, so DC is shown as stored.
    if (!readRawHeader(a.file, header) || !openTable(grid, a.file, pk::kMemModeNone, true)) {
        return 1;
    }
    int64_t live = 0;
    // Only rows that pass `db_checkrow` count as live.
    for (int64_t r = 0; r < grid.rowcount(); ++r) {
        live += grid.db_checkrow(r) ? 1 : 0;
    }
    std::printf("Revision: %c\nDC: %s\nCC: %lld\nIndexeinstellungen: %s\nContenttype: %s\n",
                header.revision, header.dc.c_str(), static_cast<long long>(grid.colcount()),
                header.keep.c_str(), grid.contenttype().c_str());
    for (const std::string& line : grid.contentparameter()) {
        std::printf("Parameter: %s\n", line.c_str());
    }
    std::printf("Datensaetze aktiv: %lld\nDatensaetze geloescht: %lld\nFreie Plaetze: %lld\n",
                static_cast<long long>(live), static_cast<long long>(grid.freeslotcount()),
                static_cast<long long>(grid.freeslotsinuse()));
    return 0;
}

// Tabs become the two characters "\t", so the tab-separated dump columns stay unambiguous. For
// example, "a<TAB>b" prints as "a\tb". Other characters pass unchanged.
std::string visibleTabs(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '\t' ? std::string("\\t") : std::string(1, c);
    }
    return out;
}

int runDump(const DbArgs& a) {
    pk::TDbDynGrid grid("pkctl");
    if (!openTable(grid, a.file, pk::kMemModeAll, true)) {
        return 1;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (int64_t r = 0; r < grid.rowcount(); ++r) {
        pk::dbrowdata values;
        // Rows that fail the check or the read are skipped silently in both output forms.
        if (!grid.db_checkrow(r) || !grid.db_getrow(r, values)) {
            continue;
        }
        if (a.json) {
            // JSON strings keep real tabs, which the serializer escapes itself.
            rows.push_back({{"row", r}, {"info", grid.getrowinf(r)}, {"values", values}});
            continue;
        }
        std::printf("%lld\t%s", static_cast<long long>(r), visibleTabs(grid.getrowinf(r)).c_str());
        for (const std::string& value : values) {
            std::printf("\t%s", visibleTabs(value).c_str());
        }
        std::printf("\n");
    }
    if (a.json) {
        // The `replace` error handler turns invalid UTF-8 into U+FFFD instead of throwing during
        // `dump`.
        std::printf("%s\n",
                    rows.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    }
    return 0;
}

}  // namespace

void addDbCommands(CLI::App& app, GlobalOptions& global, int& exitCode) {
    // One `DbArgs` serves all subcommands; `require_subcommand(1)` ensures exactly one of them
    // runs per call.
    auto args = std::make_shared<DbArgs>();
    auto* db = app.add_subcommand("db", "Tabellendateien (#DB) anlegen, füllen und ansehen");
    db->require_subcommand(1);
    // Wraps a command in a callback. `global` and `exitCode` are captured by reference and must
    // outlive parsing; `args` is shared by value.
    auto run = [&global, &exitCode, args](int (*command)(const DbArgs&)) {
        return [&global, &exitCode, args, command] {
            // The dialogs are built per run, and their scope ends when the callback returns.
            CliDialogs dialogs(global);
            pk::ScopedDialogs scope(dialogs);
            exitCode = command(*args);
        };
    };
    auto* create = db->add_subcommand("create", "Neue Tabellendatei anlegen");
    create->add_option("FILE", args->file)->required();
    create->add_option("--columns", args->columns, "Spaltenanzahl")->required();
    create->add_option("--keep", args->keep, "je Spalte 1 (im Speicher) oder 0")->required();
    create->add_option("--type", args->type, "Inhaltstyp");
    create->callback(run(runCreate));
    auto* add = db->add_subcommand("add", "Zeile anhängen");
    add->add_option("FILE", args->file)->required();
    // `VALUE` binds a vector, so it collects all remaining positional arguments, one per column.
    add->add_option("VALUE", args->values, "ein Wert je Spalte")->required();
    add->callback(run(runAdd));
    auto* update = db->add_subcommand("update", "Zeile ändern");
    update->add_option("FILE", args->file)->required();
    // `ROW` is declared before `VALUE`, so the first positional argument after `FILE` is the row
    // number.
    update->add_option("ROW", args->row)->required();
    update->add_option("VALUE", args->values, "ein Wert je Spalte")->required();
    update->callback(run(runUpdate));
    auto* del = db->add_subcommand("delete", "Zeile löschen");
    del->add_option("FILE", args->file)->required();
    del->add_option("ROW", args->row)->required();
    del->callback(run(runDelete));
    auto* info = db->add_subcommand("info", "Kopfdaten und Datensatzzahlen");
    info->add_option("FILE", args->file)->required();
    info->callback(run(runInfo));
    auto* dump = db->add_subcommand("dump", "Zeilen mit Zeileninformation ausgeben");
    dump->add_option("FILE", args->file)->required();
    dump->add_flag("--json", args->json, "als JSON");
    dump->callback(run(runDump));
}

}  // namespace pkctl
