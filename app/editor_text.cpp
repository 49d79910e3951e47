/*
 * Converts between file bytes and the editor's text. Decoding records the encoding, whether a
 * byte-order mark was present and whether any CR LF occurred. It then turns all line ends into LF.
 * The encoding comes from the mark, otherwise UTF-8 when the bytes are valid UTF-8, otherwise
 * Windows-1252. Encoding applies the recorded form again.
 */
#include "app/editor_text.h"

#include "platform/encodings.h"

namespace pk {

namespace {

// CR LF and single CRs become LF, as the text area shows them.
std::string toLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        // A CR followed by LF counts as one line end, so "a\r\nb\rc" becomes "a\nb\nc".
        if (i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return out;
}

std::string toCrLf(std::string_view text) {
    std::string out;
    // Reserves one sixteenth extra for the inserted CRs; this is only a size hint.
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        // Every LF gets a CR in front of it, so "a\nb" becomes "a\r\nb".
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

REditorText decodeEditorText(std::string_view bytes) {
    REditorText result;
    auto mark = leadingMark(bytes);
    result.form.marked = mark.has_value();
    result.form.encoding =
        mark ? *mark : (isValidUtf8(bytes) ? TextEncoding::utf8 : TextEncoding::cp1252);
    std::string text = decodeTextBytes(bytes);
    // One CR LF anywhere is enough for the whole file to be saved with CR LF.
    result.form.crlf = text.find("\r\n") != std::string::npos;
    result.text = toLineFeeds(text);
    return result;
}

std::string encodeEditorText(std::string_view text, const REditorFileForm& form) {
    std::string lines = form.crlf ? toCrLf(text) : std::string(text);
    std::string mark = form.marked ? std::string(byteOrderMark(form.encoding)) : std::string();
    switch (form.encoding) {
        case TextEncoding::utf16le:
            return mark + utf8ToUtf16Bytes(lines, false);
        case TextEncoding::utf16be:
            return mark + utf8ToUtf16Bytes(lines, true);
        case TextEncoding::cp1252: {
            std::string ansi = utf8ToCp1252(lines);
            // The code-page bytes are kept only if converting them back gives the same UTF-8 text;
            // otherwise the UTF-8 text is written. This branch adds no byte-order mark in either
            // case.
            return cp1252ToUtf8(ansi) == lines ? ansi : lines;
        }
        case TextEncoding::utf8:
            break;
    }
    return mark + lines;
}

}  // namespace pk
