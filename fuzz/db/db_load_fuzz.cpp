// Feeds arbitrary bytes as a table file to the loader, for reading and in every memory mode for
// writing, and reads all rows.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "platform/scripted_dialogs.h"

namespace {

const std::string& folder() {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "pkdbfuzzXXXXXX").string();
        return std::string(::mkdtemp(pattern.data())) + "/";
    }();
    return path;
}

void readAll(pk::TDbDynGrid& grid) {
    pk::dbrowdata row;
    for (int64_t r = 0; r < grid.rowcount(); ++r) {
        if (grid.db_getrow(r, row)) {
            grid.getcell(grid.colcount() - 1, r);
        }
    }
}

// Every message also goes to standard error; silence that while an input runs.
class QuietStderr {
  public:
    QuietStderr() : saved_(::dup(2)) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::close(null);
    }
    ~QuietStderr() {
        ::dup2(saved_, 2);
        ::close(saved_);
    }

  private:
    int saved_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietStderr quiet;
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    const std::string file = folder() + "fuzz.db";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        pk::TDbDynGrid reader("fuzz");
        if (reader.db_init(folder(), {"fuzz"}, pk::kMemModeHeader, true)) {
            readAll(reader);
        }
    }
    for (uint8_t mode : {pk::kMemModeAll, pk::kMemModeHeader, pk::kMemModeNone}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        pk::TDbDynGrid grid("fuzz");
        if (grid.db_init(folder(), {"fuzz"}, mode)) {
            readAll(grid);
            if (grid.rowcount() > 0 && grid.db_checkrow(0)) {
                grid.db_updaterow(0, pk::dbrowdata(static_cast<size_t>(grid.colcount()), "x"));
            }
        }
    }
    // Conversions and cut-off ends leave backups beside the file; keep the folder small.
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        std::filesystem::remove_all(entry.path());
    }
    return 0;
}
