// Web-index rows: the local copy in the download folder, or the browser fetches the link.
#include <sys/stat.h>

#include <cstdio>

#include "platform/actiontrace.h"
#include "platform/dialogs.h"
#include "platform/encodings.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "platform/textrules.h"
#include "search/resultgrid/resultgrid_messages.h"
#include "search/resultgrid/resultgrid_unit.h"

namespace pk {

namespace {

bool isLink(std::string_view pfad) {
    const std::string upper = upperSystem(pfad.substr(0, 7));
    return upper.starts_with("HTTP://") || upper.starts_with("FTP://");
}

// These characters pass through the encoding unchanged.
bool isLinkSafe(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::u32string_view(U"&*-./:=?@_").find(c) != std::u32string_view::npos;
}

// Writes two lowercase hex digits of the low byte: a space gives "%20" and 'ä' (0xE4) gives "%e4".
void appendPercent(std::string& out, unsigned value) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%%%02x", value & 0xFF);
    out += hex;
}

bool fileExists(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Uses the given callback when one is set, and the desktop's handler otherwise.
bool openLink(const PcbOpenLink& open, const std::string& link) {
    if (open) {
        return open(link);
    }
    std::string error;
    return openWithDesktop(link, error);
}

}  // namespace

// Codes up to 255 become "%" and the code; higher codes become the percent-encoded bytes of
// their UTF-8 form, which is what browsers and servers expect.
bool linkkodieren(std::string_view link, std::string& encoded) {
    // On invalid UTF-8 the result is false and encoded is left untouched.
    if (!isValidUtf8(link)) {
        return false;
    }
    encoded.clear();
    for (size_t pos = 0; pos < link.size();) {
        const size_t start = pos;
        const char32_t c = nextCodePoint(link, pos);
        if (isLinkSafe(c)) {
            encoded += static_cast<char>(c);
        } else if (c <= 0xFF) {
            appendPercent(encoded, static_cast<unsigned>(c));
        } else {
            // Each byte of the character's UTF-8 form is encoded separately: "€" becomes three
            // percent codes.
            for (size_t i = start; i < pos; ++i) {
                appendPercent(encoded, static_cast<unsigned char>(link[i]));
            }
        }
    }
    return true;
}

// Returns true when the trimmed pfad can be used locally: either it is no link, or its file name
// exists in downloaddir, and then pfad becomes that copy. Otherwise it hands the encoded link to
// the browser and returns false, so the caller stops.
bool lokaledatei(std::string& pfad, const std::string& downloaddir, const PcbOpenLink& open) {
    pfad = trim(pfad);
    if (!isLink(pfad)) {
        return true;
    }
    // A download folder shorter than two UTF-16 units is not looked in.
    if (utf16Length(downloaddir) >= 2) {
        const std::string lokal = includeTrailingDelim(downloaddir) + extractFileName(pfad);
        if (fileExists(lokal)) {
            pfad = lokal;
            return true;
        }
    }
    trace(std::string(rgmsg::kTraceHerunterladen) + pfad);
    std::string encoded;
    if (!linkkodieren(pfad, encoded)) {
        dialogs().warning(rgmsg::kUmkodierung);
        return false;
    }
    // Whether the link opened or not, the result is false.
    openLink(open, encoded);
    return false;
}

}  // namespace pk
