#pragma once
// The list print of the result grid or the playlist, computed as texts placed in millimetres
// on A4 pages. The GUI asks for the printer and only draws what this layout holds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class TResultGrid;

// A4 in millimetres and the line grid of the print.
inline constexpr int32_t kA4Breite = 210;
inline constexpr int32_t kA4Hoehe = 297;
inline constexpr int32_t kDruckRand = 5;         // left edge, top of a following page
inline constexpr int32_t kDruckErsteZeile = 25;  // first row on the first page
inline constexpr int32_t kDruckZeilenabstand = 4;
inline constexpr int32_t kDruckUnterkante = 289;  // a row below this starts a new page
inline constexpr int32_t kDruckTitelX = 30;
inline constexpr int32_t kDruckLogoHoehe = 15;

enum class Drucklistenart { suchergebnis, playliste };

// One row of the printed list: the grid's two visible columns and the file path.
struct RDruckzeile {
    std::string spalte0;
    std::string spalte1;
    std::string pfad;
};

struct RDruckeinstellungen {
    bool infospalte = false;     // the information column is printed
    int32_t infoposition = 150;  // its x position in millimetres
    bool nummerieren = false;    // folder and file numbers after each text
};

// "Arial" bold 16 for the heading, normal 10 for everything else.
enum class Druckschrift { titel, normal };

struct RDrucktext {
    int32_t seite = 0;  // 0-based page
    int32_t x = 0;      // millimetres from the left and from the top
    int32_t y = 0;
    std::string text;
    Druckschrift schrift = Druckschrift::normal;
};

struct RDrucklayout {
    int32_t seiten = 1;
    // The program logo on the first page: top left corner and height (width in proportion).
    int32_t logox = kDruckRand;
    int32_t logoy = kDruckRand;
    int32_t logohoehe = kDruckLogoHoehe;
    std::vector<RDrucktext> texte;
};

// Page pixels of a millimetre position: mm × page width ÷ 210, mm × page height ÷ 297.
int32_t druckpixelx(int32_t mm, int32_t seitenbreite);
int32_t druckpixely(int32_t mm, int32_t seitenhoehe);

// The questions after the printer choice: the information column's position (when
// `alsEigeneSpalte` > 0) and the numbering. Nothing when cancelled.
std::optional<RDruckeinstellungen> druckfragen(int32_t alsEigeneSpalte);

// The rows of the result grid (blank rows left out); `mitpfad` reads the paths, `mitinfo`
// fills an information cell the information thread has left empty.
std::vector<RDruckzeile> druckzeilen(TResultGrid& liste, bool mitpfad, bool mitinfo = false);

// The layout. `spiellaenge` is the total playing time text (result grid only).
RDrucklayout drucklayout(const std::vector<RDruckzeile>& zeilen, Drucklistenart art,
                         const RDruckeinstellungen& e, const std::string& spiellaenge = {});

}  // namespace pk
