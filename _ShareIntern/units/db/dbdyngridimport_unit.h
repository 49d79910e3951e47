#pragma once
// Converts table files of the older line-oriented revisions A and B into revision C. The new
// file is written beside the old one and takes its name only when complete; the old file stays
// as a backup.
#include <cstdint>
#include <string>
#include <string_view>

namespace pk {

// The small progress window of a conversion; the GUI installs one, the core runs without.
class TDbImportProgress {
  public:
    virtual ~TDbImportProgress() = default;
    virtual void open(std::string_view caption) = 0;
    virtual void setPosition(int percent) = 0;
    virtual void close() = 0;
};
void setDbImportProgress(TDbImportProgress* progress);

class TDBdyngridimport {
  public:
    // True when the file has a valid magic and a revision letter; `istkonvertierbaredatei`
    // tells whether it is of revision A or B.
    static bool checkheaderrevision(const std::string& datei, bool& istkonvertierbaredatei);
    // Converts the file; false (after a message) when that failed: the file is then as it was.
    static bool create(const std::string& datei);
    // Backup name: file + ".oldrevision" + "yyyymmddhhnnsszzz" (local time).
    static std::string backupname(const std::string& datei);
};

}  // namespace pk
