#pragma once
// The folder list of the index dialog and the routines that read its folders into the file
// list of the index build through the scanner.
#include <string>
#include <vector>

#include "indexing/subdirectory_unit.h"
#include "lists/dyngrid_unit.h"

namespace pk {

struct Rverz {
    std::string verz;
    bool bUnterverz = true;
    bool bAudio = true;
    bool bVideo = true;
    bool operator==(const Rverz&) const = default;
};
using Rverzliste = std::vector<Rverz>;

class TVerzliste {
  public:
    const Rverzliste& get() const { return fliste; }
    bool contains(const std::string& verz) const;  // exact, case-sensitive
    void add(const std::string& verz, bool unterverz, bool audio, bool video);
    void clear() { fliste.clear(); }
    void set(const Rverzliste& liste) { fliste = liste; }

  private:
    Rverzliste fliste;
};

// Extension filter of a folder: audio and/or video lists, ".CUE," appended with CUE sheets;
// neither type: empty (every file).
std::string scanExtFilter(bool audio, bool video, bool cue);

// Reads one folder (with its options) into `target` (may be null) through `scanner`.
bool readFolderIntoList(Tsubdirectory& scanner, TdynGrid* target, const std::string& verz,
                        bool unterverz, bool audio, bool video, bool cue, bool debugaktiv);
// Reads every folder of the list in order.
void readAllFolders(Tsubdirectory& scanner, TdynGrid& target, bool cue, const Rverzliste& liste,
                    bool debugaktiv);

}  // namespace pk
