#pragma once
// pkctl export: the result list of a search written as text list, M3U playlist or data file.
// Also holds the result list of a search from the terminal, which mark-import shares.
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/search_options.h"

namespace CLI {
class App;
}

namespace pkctl {

// The search options of pkctl search; the term defaults to "*" (the button "Alle").
struct ResultListArgs : SearchOptionArgs {
    std::string term = "*";
};

void addResultListOptions(CLI::App* cmd, ResultListArgs& a);

// Reads the configuration, loads the index and runs the search; result() holds the hits.
class ResultList {
  public:
    ResultList();
    ~ResultList();
    // False (with a message on standard error) when no data path or no index could be loaded.
    bool open(const GlobalOptions& global, const ResultListArgs& a);
    pk::TResultGrid& result();
    const std::string& dataPath() const { return fdataPath; }

  private:
    std::unique_ptr<SearchSession> fsession;
    std::string fdataPath;
};

void addExportCommand(CLI::App& app, GlobalOptions& global, int& exitCode);

}  // namespace pkctl
