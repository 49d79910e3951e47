#pragma once
// The main window's tag editor: the one TTageditor window, the edit loop over the result grid
// (previous/next, the apply to marked rows) and the editor for a single file (the launcher).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "search/resultgrid/resultgrid_editloop.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

class TTageditor;

class TTageditorHost : public TEditLoopHost {
  public:
    struct RHooks {
        std::function<void()> stopInfo;
        std::function<void()> startInfo;
        std::function<std::vector<std::string>()> groups;
        std::function<void(const std::string&)> addGroup;
        PcbOpenLink openLink;  // a web index's file without a local copy
        std::string dataPath;  // holds the configuration file (the language menu)
    };

    TTageditorHost(TResultGrid& grid, RHooks hooks);
    ~TTageditorHost() override;

    // The command "Datei Info / TAG-Editor" from the current row, which follows the loop.
    void editloop(int32_t& current);
    // The editor for one file without a result row.
    void edit(const std::string& fileName);
    bool visible() const;
    TTageditor& window() { return *editor_; }

    // TEditLoopHost
    void tageditor(const std::string& datei, RTagEditExt& ext,
                   std::vector<std::string>& gruppenarray) override;
    void infothreadStoppen() override;
    void infothreadStarten() override;
    bool zusatzinfo(int32_t row, std::string& text) override;
    std::vector<std::string> gruppenliste() override;
    void gruppehinzufuegen(const std::string& name) override;
    bool lokal(std::string& pfad) override;
    void warten(int32_t ms) override;

  private:
    TResultGrid& grid_;
    RHooks hooks_;
    std::unique_ptr<TTageditor> editor_;
};

}  // namespace pk
