#pragma once
// Display and information text of a media file added from outside the index (dropped files,
// imported lists).
#include <string>

#include "indexing/indexreader_unit.h"

namespace pk {

struct RPlaylistFileText {
    std::string display;
    std::string info;
};

class TPlaylistFileInfo {
  public:
    virtual ~TPlaylistFileInfo() = default;
    virtual RPlaylistFileText describe(const std::string& path) = 0;
};

// Artist + " - " + title when both are set, else the one set, else the file name without
// extension.
std::string displayFromTags(const std::string& artist, const std::string& title,
                            const std::string& path);

// Reads the file's tags and stream data; the information text from the information builder
// (without index name). A file that cannot be read gets its name and no information.
class TTagFileInfo : public TPlaylistFileInfo {
  public:
    RPlaylistFileText describe(const std::string& path) override;

  private:
    TIndexFileReader freader;
};

}  // namespace pk
