// Play statistics in the media index and the play log file.
#include "playback/stats/playstats_unit.h"

#include <sys/stat.h>
#include <cstdio>
#include <stdexcept>

#include "indexing/mediaindex_unit.h"
#include "platform/dialogs.h"
#include "platform/encodings.h"
#include "platform/product.h"
#include "platform/textrules.h"
#include "platform/version.h"
#include "playback/stats/playstats_messages.h"
#include "settings/konfig.h"

namespace pk {

namespace {

// Thrown by the helpers below and turned into a single warning by recordplay.
class EStatistik : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Linear scan for an exact path match. Returns the first matching row number as text, or empty
// when none matches, so counting is skipped.
std::string zeileSuchen(TDbDynGrid& index, const std::string& pfad) {
    for (int64_t r = 0; r < index.rowcount(); ++r) {
        if (index.getcell(kMiColPath, r) == pfad) {
            return std::to_string(r);
        }
    }
    return {};
}

void zaehlen(TDbDynGrid& index, int64_t r, SystemTime now) {
    dbrowdata row;
    // Also throws when the row has too few columns to hold the meta field.
    if (!index.db_getrow(r, row) || row.size() <= static_cast<size_t>(kMiColMeta)) {
        throw EStatistik(dbFormat(playstatsmsg::kGetrow, {std::to_string(r)}));
    }
    std::string& meta = row[kMiColMeta];
    int64_t count = 0;
    // A missing or unparsable count counts as 0, so the first play stores 1.
    if (!dbParseInt(mediaSubfield(meta, msf_playcount), count)) {
        count = 0;
    }
    setMediaSubfield(meta, msf_lastplayed, formatDateTime(now));
    setMediaSubfield(meta, msf_playcount, std::to_string(count + 1));
    if (!index.db_updaterow(r, row)) {
        throw EStatistik(dbFormat(playstatsmsg::kUpdaterow, {std::to_string(r)}));
    }
}

void logschreiben(const RPlaylogEinst& einst, const std::string& zeile) {
    struct stat st {};
    // A failing stat means the log does not exist yet, so the header is written first.
    const bool neu = ::stat(einst.logdatei.c_str(), &st) != 0;
    // Append in binary mode, so the CR LF line ends reach the file unchanged.
    FILE* f = std::fopen(einst.logdatei.c_str(), "ab");
    if (f == nullptr) {
        throw EStatistik(std::string(playstatsmsg::kLogOeffnen) + einst.logdatei);
    }
    std::string text;
    if (neu) {
        text = "\r\n" + std::string(playstatsmsg::kLogdatei) + " - " + std::string(kProductWord) +
               std::string(playstatsmsg::kVer) + einst.version + "\r\n\r\n";
    }
    text += zeile + "\r\n";
    const std::string bytes = utf8ToCp1252(text);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is always closed; a short write or a failed close reports the same message as a
    // failed open.
    if (std::fclose(f) != 0 || !ok) {
        throw EStatistik(std::string(playstatsmsg::kLogOeffnen) + einst.logdatei);
    }
}

}  // namespace

bool recordplay(TDbDynGrid& index, const std::string& anzeige, const std::string& pfad,
                const std::string& ref, const RPlaylogEinst& einst, SystemTime now) {
    try {
        const std::string zeile = ref.empty() ? zeileSuchen(index, pfad) : ref;
        int64_t r = -1;
        // A non-numeric or out-of-range row skips counting, but the log line is still written.
        if (dbParseInt(zeile, r) && r >= 0 && r < index.rowcount()) {
            zaehlen(index, r, now);
        }
        if (einst.log) {
            logschreiben(einst, formatDateTime(now) + "> " + anzeige + " (" + pfad + ")");
        }
        return true;
    } catch (const std::exception& e) {
        dialogs().warning(std::string(playstatsmsg::kFehler) + " " + e.what());
        return false;
    }
}

bool recordplay(TDbDynGrid& index, const std::string& anzeige, const std::string& pfad,
                const std::string& ref) {
    // One snapshot supplies both settings for this call.
    const RKonfig k = konfigSnapshot();
    return recordplay(index, anzeige, pfad, ref, {k.Log, k.Logdatei, programVersion()},
                      std::chrono::system_clock::now());
}

}  // namespace pk
