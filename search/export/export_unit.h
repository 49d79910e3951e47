#pragma once
// Export of the result list (window "Liste exportieren"): a text list, an M3U playlist or a
// "|"-separated data file, written in the ANSI code page with CR LF line ends.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/datetime.h"
#include "search/export/export_messages.h"

namespace pk {

class TResultGrid;

enum class Exportformat { text, m3u, daten };

struct RExporteinstellungen {
    std::string Dateiname;
    // Text export: "Pfadausgabe als eigene Zeile", and title list (else file list).
    bool pfadalszeile = false;
    bool titelliste = true;
    // Path conversions: "konvertiere Laufwerk zu:" and "konvertiere '\' zu '/'".
    bool laufwerkkonvertieren = false;
    std::string laufwerkziel{exportmsg::kLaufwerkZiel};
    bool slashkonvertieren = false;
    // Data conversions: apostrophes (and backquotes), double quotes.
    bool apostrophersetzen = false;
    std::string apostrophersatz{exportmsg::kApostrophErsatz};
    bool anfuehrungersetzen = false;
    std::string anfuehrungersatz{exportmsg::kAnfuehrungErsatz};
};

std::string pfadkonvertieren(std::string_view wert, const RExporteinstellungen& e);
std::string datenkonvertieren(std::string_view wert, const RExporteinstellungen& e);

// Receives the lines of an export (UTF-8, without line end).
using PcbExportzeile = std::function<void(const std::string& zeile)>;
// Called after every result row with the rows done and the row count; false cancels.
using PcbExportfortschritt = std::function<bool(int32_t fertig, int32_t gesamt)>;

// The lines of each format. `alsEigeneSpalte` is the information column setting. False when
// `fortschritt` cancelled.
bool textexportzeilen(TResultGrid& liste, const RExporteinstellungen& e, int32_t alsEigeneSpalte,
                      SystemTime jetzt, const PcbExportzeile& zeile,
                      const PcbExportfortschritt& fortschritt = {});
bool m3uexportzeilen(TResultGrid& liste, const RExporteinstellungen& e, const PcbExportzeile& zeile,
                     const PcbExportfortschritt& fortschritt = {});
bool datenexportzeilen(TResultGrid& liste, const RExporteinstellungen& e,
                       const PcbExportzeile& zeile, const PcbExportfortschritt& fortschritt = {});

// The export with its checks, the overwrite question, the file and the closing message.
// True when the file was written (the export window then closes). A cancelled export leaves
// no file and shows nothing more.
bool exportieren(TResultGrid& liste, Exportformat format, const RExporteinstellungen& e,
                 SystemTime jetzt = std::chrono::system_clock::now(),
                 const PcbExportfortschritt& fortschritt = {});

}  // namespace pk
