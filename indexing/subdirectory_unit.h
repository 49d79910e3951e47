#pragma once
// Tsubdirectory: the folder walk that collects media files before an index build, as logic.
// The scanner window's labels, activity sign, log and close button are state here; the GUI
// draws them and calls userclose() when the window is closed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lists/dyngrid_unit.h"

namespace pk {

class TSubdirectoryHost {
  public:
    virtual ~TSubdirectoryHost() = default;
    virtual void processEvents() {}
    virtual void changed() {}
};

// Reads an environment variable; empty when unset.
using PcbGetEnv = std::function<std::string(const std::string&)>;

class Tsubdirectory {
  public:
    explicit Tsubdirectory(TSubdirectoryHost* host = nullptr, const PcbGetEnv& getenv = {},
                           std::function<double()> clock = {});

    // Folders to read (work queue) and media files found; each starts with one empty row.
    TdynGrid sd_verzeichnisse{"sd_verzeichnisse"};
    TdynGrid sd_dateien{"sd_dateien"};

    void Leseverzeichnis(const std::string& verz, const std::string& scanextfilter, bool unterverz,
                         bool leereverzentfernen, bool debugaktiv);
    void clear();
    // Closing the window (button or close box) cancels the walk.
    void userclose();

    // The 25 excluded folder names after environment expansion.
    const std::vector<std::string>& excluded() const { return fexcluded; }
    bool isexcluded(const std::string& name) const;

    // What the window shows.
    bool visible() const { return fvisible; }
    const std::string& caption() const { return fcaption; }
    const std::string& folderlabel() const { return ffolderlabel; }
    const std::string& status() const { return fstatus; }
    const std::string& activity() const { return factivity; }
    const std::string& buttoncaption() const { return fbutton; }
    const std::vector<std::string>& log() const { return flog; }

  private:
    struct FolderWalk;
    void startwindow(const std::string& verz);
    void walk(bool unterverz, bool leereverzentfernen, bool debugaktiv);
    void readfolder(const std::string& folder, const std::string& filter, bool unterverz,
                    bool leereverzentfernen, bool debugaktiv);
    void handleentry(FolderWalk& w, const std::string& name, unsigned char type);
    void removeempty(const std::string& folder);
    void tick();
    void finish();
    void setstatus(std::string_view text);
    void addlogline(const std::string& line);
    void notify();

    TSubdirectoryHost* fhost;
    std::function<double()> fclock;
    std::vector<std::string> fexcluded;
    bool fvisible = false;
    std::string fcaption;
    std::string ffolderlabel;
    std::string fstatus;
    std::string factivity;
    std::string fbutton;
    std::vector<std::string> flog;
    std::string fscanfilter;
    double flasttick = 0.0;
    int factivitystep = 0;
};

// The excluded names with %NAME% entries replaced by the variable's value (trailing "\" and a
// leading drive removed when longer than 3 characters); unset variables leave the entry as is.
std::vector<std::string> expandExcludedFolders(const PcbGetEnv& getenv);

}  // namespace pk
