#pragma once
// The table class the rest of the system uses: attaches table files, answers cell and row
// reads from memory (or from the files for columns not kept in memory) and writes every
// added, changed or deleted row through to its file at once.
//
// Every operation takes the base guard itself; none raises to its caller. Problems are shown
// as warnings through pk::dialogs() and reported by the result.
#include <cstdint>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngridfilehandler_unit.h"

namespace pk {

enum mergesubfieldrule : uint8_t {
    mergesubfields_default = 0,  // acts as use1
    mergesubfields_use1 = 1,
    mergesubfields_use2 = 2,
    mergesubfields_pref1 = 3,
    mergesubfields_pref2 = 4,
};
using mergesubfieldsrules = std::vector<mergesubfieldrule>;

// Memory modes of db_init.
inline constexpr uint8_t kMemModeNone = 0;
inline constexpr uint8_t kMemModeHeader = 5;
inline constexpr uint8_t kMemModeAll = 9;

class TDbDynGrid : public TDbDynGridFileHandler {
  public:
    explicit TDbDynGrid(const std::string& setdebugname);
    ~TDbDynGrid() override;

    // Lifecycle.
    void clear();
    void clearkeepcols();
    bool db_done();
    bool db_createfile(const std::string& datei, int64_t cc, const Rindexeinstellungen& indexeinst,
                       const std::string& ctype = {},
                       const std::vector<std::string>* cparameter = nullptr);
    // `readonly`: the files are only read (opened read-only, neither converted nor repaired).
    bool db_init(const std::string& pfad, const Rdnamen& dnamen,
                 uint8_t memorymode = kMemModeHeader, bool readonly = false);
    int64_t db_getmode() const { return fdbmode; }

    // Rows.
    int32_t db_addrow(const dbrowdata& newdata);
    bool db_updaterow(int64_t r, const dbrowdata& updateddata);
    bool db_delrow(int64_t r);
    bool db_getrow(int64_t r, dbrowdata& dbdata);
    // The row's fields read back from its file as stored there (dbStoredField): a name whose
    // bytes were not UTF-8 comes back byte for byte. False for a row not (yet) in a file.
    bool db_getrowstored(int64_t r, dbrowdata& dbdata);
    bool db_checkrow(int64_t r);
    bool db_getrecinf(int64_t r, std::string& dname, int64_t& rec);

    // Cells.
    std::string getcell(int64_t c, int64_t r);

    // Subfields inside a cell, separated by TAB.
    static std::string getsubfield(const std::string& field, int64_t subindex);
    static bool setsubfield(std::string& field, int64_t subindex, const std::string& wert);
    static bool mergesubfields(const std::string& subfields1, const std::string& subfields2,
                               const mergesubfieldsrules& rules, std::string& subfields);

    // Replaces the codes 0 to 8 and ESC by blanks, as before any value is stored.
    static std::string cleanvalue(std::string value);

  private:
    bool refuseInMode0(std::string_view prefix);
    bool refuseTooLong(std::string_view prefix, const dbrowdata& values);
    void storeValues(std::string_view prefix, int64_t row, const dbrowdata& values);
    bool loadFiles(const std::string& pfad);
    void loadOneFile(size_t i, int64_t& firstColCount);
    void convertOldRevision(size_t i);
    bool reloadMarkers(int64_t r, dbrowdata& dbdata);
    bool readRowCells(int64_t r, dbrowdata& dbdata);
    int64_t newRowIndex();
};

}  // namespace pk
