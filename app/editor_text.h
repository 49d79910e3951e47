#pragma once
// The text editor window's file handling: a text file of any of the system's encodings is
// shown as text with LF line ends, and saved back in the form it was read in (its encoding,
// its byte-order mark, CR LF when it had them).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/textdecode.h"

namespace pk {

// Larger files are not opened: the editor holds the whole text.
inline constexpr uint64_t kEditorMaxBytes = 16u * 1024 * 1024;

struct REditorFileForm {
    TextEncoding encoding = TextEncoding::utf8;
    bool marked = false;  // began with a byte-order mark
    bool crlf = false;    // lines ended with CR LF
};

struct REditorText {
    std::string text;  // UTF-8, lines end with LF
    REditorFileForm form;
};

REditorText decodeEditorText(std::string_view bytes);
// The bytes to write. A Windows-1252 file whose text that code page can no longer hold is
// written as UTF-8, which reads back the same, rather than losing characters.
std::string encodeEditorText(std::string_view text, const REditorFileForm& form);

}  // namespace pk
