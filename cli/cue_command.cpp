/*
 * Implements `pkctl cue`: reads a cue sheet with `readcuesheet` and prints its file names, album
 * title, artist and numbered tracks, as plain text or as indented JSON. CLI11 fills a shared
 * `CueArgs`, and the callback hands it to `runCue`, whose return value becomes the exit code.
 */
#include "cli/cue_command.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "media/cue_unit.h"

namespace pkctl {

namespace {

using nlohmann::ordered_json;

// `ordered_json` keeps keys in insertion order, so the fields print in the order written here
// rather than sorted.
ordered_json cueJson(const pk::Rcue& cue) {
    ordered_json entries = ordered_json::array();
    for (const pk::Rcueentry& e : cue.entrys) {
        entries.push_back({{"title", e.title}, {"artist", e.artist}, {"index", e.index}});
    }
    return {{"cuedatei", cue.cuedatei},
            {"imgdatei", cue.imgdatei},
            {"title", cue.title},
            {"artist", cue.artist},
            {"entrys", entries}};
}

void printCue(const pk::Rcue& cue) {
    std::cout << "cuedatei: " << cue.cuedatei << "\nimgdatei: " << cue.imgdatei
              << "\ntitle: " << cue.title << "\nartist: " << cue.artist << "\n";
    // Track numbers count from 1 in list order and are independent of each entry's own `index`
    // value.
    int number = 1;
    for (const pk::Rcueentry& e : cue.entrys) {
        std::cout << number++ << ". " << e.index << "  " << e.artist << " - " << e.title << "\n";
    }
}

struct CueArgs {
    std::string file;
    bool json = false;
};

int runCue(const CueArgs& args) {
    pk::Rcue cue;
    bool ok = pk::readcuesheet(args.file, cue);
    // The output is printed even when reading fails, so a partly filled `Rcue` still shows.
    if (args.json) {
        // "result" is inserted first, and `update` then appends the cue fields after it.
        ordered_json doc = {{"result", ok}};
        doc.update(cueJson(cue));
        std::cout << doc.dump(2) << "\n";
    } else {
        printCue(cue);
    }
    // The error message follows the output; the exit code is 1 for a failed read, 0 otherwise.
    if (!ok)
        std::cerr << "Cue-Datei ohne Titel oder nicht lesbar: " << args.file << "\n";
    return ok ? 0 : 1;
}

}  // namespace

void addCueCommands(CLI::App& app, GlobalOptions&, int& exitCode) {
    // The arguments live in a `shared_ptr` copied into the callback, so they outlive this
    // function. `exitCode` is captured by reference and must outlive parsing.
    auto args = std::make_shared<CueArgs>();
    auto* cmd = app.add_subcommand("cue", "Titelliste einer Cue-Datei ausgeben");
    cmd->add_option("FILE", args->file, "Cue-Datei")->required();
    cmd->add_flag("--json", args->json, "Ausgabe als JSON");
    cmd->callback([args, &exitCode] { exitCode = runCue(*args); });
}

}  // namespace pkctl
