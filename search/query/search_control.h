#pragma once
// Load and search: the sequence the main window's search triggers run. Loads the selected
// index (or all) when the media index table has no file attached, runs the search, and gives
// the hit count label.
#include <functional>
#include <string>
#include <vector>

#include "search/query/search_unit.h"

namespace pk {

class TIndexverwaltung;
class TResultGrid;

class TSuchsteuerung {
  public:
    TSuchsteuerung(TIndexverwaltung& verwaltung, TDbDynGrid& index, TResultGrid& ergebnis);

    // Hooks of the main window: the wait animation, emptying the album grid, and opening the
    // index creation window after the "no index" question was answered Yes.
    PcbSuchTakt takt;
    std::function<void()> albumgridleeren;
    std::function<void()> indexerstellen;

    // Runs load and search; `verlauf` receives the term (not for source "w"). Returns the hit
    // count label ("" when the load failed).
    std::string ladenundsuchen(const std::string& eingabe, const RSuchoptionen& opt,
                               bool alleIndizes, std::vector<std::string>* verlauf);
    // Load for search: attaches the selected index or all of them.
    bool laden(bool alleIndizes);
    // Closes the loaded index and empties the grids (index change, check box).
    void schliessen();
    const RSuchergebnis& letztes() const { return fletztes; }

  private:
    TIndexverwaltung& fverwaltung;
    TDbDynGrid& findex;
    TResultGrid& fergebnis;
    RSuchergebnis fletztes;
};

}  // namespace pk
