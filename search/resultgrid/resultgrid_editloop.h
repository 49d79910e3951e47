#pragma once
// The edit loop of the command "Datei Info / TAG-Editor": the tag editor over the current row,
// with previous/next, and the unattended apply of groups and rating to every marked row.
#include <cstdint>
#include <string>
#include <vector>

namespace pk {

class TResultGrid;

enum Rtageditextautorunaktion { ia_ManLoad, ia_AutoMergeRating, ia_AutoOverwriteRating };
enum Rtageditextoutaktion { oa_Cancel, oa_Prev, oa_Next, oa_Ok, oa_AutoOk };

// Exchange record with the tag editor.
struct RTagEditExt {
    Rtageditextautorunaktion i_aktion = ia_ManLoad;
    std::string i_posinf;
    bool i_prevnext = false;
    std::string i_gruppen;
    int32_t i_wertung = 0;
    Rtageditextoutaktion o_aktion = oa_Cancel;
    std::string o_anzeigename;
    std::string o_gruppen;
    int32_t o_wertung = 0;
    std::string o_dateinameneu;
    std::string d_dbpath;
    std::string d_ininame;
};

// What the loop needs from the program around it.
class TEditLoopHost {
  public:
    virtual ~TEditLoopHost() = default;
    // Runs the tag editor for the file; returns when it is closed.
    virtual void tageditor(const std::string& datei, RTagEditExt& ext,
                           std::vector<std::string>& gruppenarray) = 0;
    virtual void infothreadStoppen() = 0;
    virtual void infothreadStarten() = 0;
    // Additional information of a row after a forced re-read of its file (rowinf).
    virtual bool zusatzinfo(int32_t row, std::string& text) = 0;
    // The group list, and adding a name that is not in it yet.
    virtual std::vector<std::string> gruppenliste() = 0;
    virtual void gruppehinzufuegen(const std::string& name) = 0;
    // Web indexes: resolves the local copy (lokaledatei with DOWNLOADDIR).
    virtual bool lokal(std::string& pfad) = 0;
    virtual void warten(int32_t ms) = 0;
};

// Runs the loop from `current`, which follows the rows the loop moves to.
void editloop(TResultGrid& grid, int32_t& current, TEditLoopHost& host);

}  // namespace pk
