#pragma once
// The search options that pkctl search, export and mark-import share: one definition on the
// command line, and the configuration, index and search letters they lead to.
#include <memory>
#include <string>

#include "search/query/search_unit.h"

namespace CLI {
class App;
}

namespace pk {
class TDbDynGrid;
class TResultGrid;
}  // namespace pk

namespace pkctl {

struct SearchOptionArgs {
    std::string index;
    bool all = false;
    std::string source;
    std::string method;
    std::string kind;
    std::string albumMode;
};

// --index and --all, which exclude each other.
void addIndexOptions(CLI::App* cmd, SearchOptionArgs& a);
// --source, --method, --kind and --album-mode.
void addSearchOptions(CLI::App* cmd, SearchOptionArgs& a);
// The letters given on the command line, the configured ones for the others.
pk::RSuchoptionen searchOptions(const SearchOptionArgs& a);

// The configuration and the program's indexes as the program has them. The configuration is
// only read: a tool neither counts a program start nor rewrites the INI file.
class SearchSession {
  public:
    explicit SearchSession(const std::string& dataPath);
    ~SearchSession();
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    // Loads the named index, all indexes, or the configured choice; false with a message on
    // standard error.
    bool load(const SearchOptionArgs& a);
    pk::TDbDynGrid& index();
    pk::TResultGrid& result();

  private:
    struct Parts;
    std::unique_ptr<Parts> fparts;
};

}  // namespace pkctl
