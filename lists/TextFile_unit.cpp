#include "lists/TextFile_unit.h"

#include "lists/dyngrid_messages.h"
#include "platform/textdecode.h"
#include "platform/wellformed_utf8.h"

namespace pk {

namespace msg = dyngrid_messages;

namespace {

const std::string_view kBom = byteOrderMark(TextEncoding::utf8);
constexpr size_t kChunk = 65536;

std::string withFile(const char* pattern, const std::string& file) {
    std::string text(pattern);
    return text.replace(text.find("%s"), 2, file);
}

}  // namespace

TTextFileReader::TTextFileReader(const std::string& filename) {
    frtext = std::fopen(filename.c_str(), "rb");
    if (frtext == nullptr) {
        ferror = withFile(msg::kCannotOpen, filename);
        return;
    }
    while (fbuffer.size() < kBom.size() && fill()) {
    }
    if (leadingMark(fbuffer) != TextEncoding::utf8) {
        ferror = withFile(msg::kWrongEncoding, filename);
        close();
        return;
    }
    fpos = kBom.size();
    fopen = true;
}

TTextFileReader::~TTextFileReader() {
    close();
}

void TTextFileReader::close() {
    if (frtext)
        std::fclose(frtext);
    frtext = nullptr;
    fopen = false;
}

// Appends the next chunk of the file to the buffer; false at the end or on an error.
bool TTextFileReader::fill() {
    if (feof || frtext == nullptr)
        return false;
    if (fpos > 0) {
        fbuffer.erase(0, fpos);
        fpos = 0;
    }
    char chunk[kChunk];
    size_t n = std::fread(chunk, 1, sizeof chunk, frtext);
    if (n == 0) {
        feof = true;
        return false;
    }
    fbuffer.append(chunk, n);
    return true;
}

std::string TTextFileReader::ReadLine() {
    if (!fopen)
        return {};
    size_t from = fpos;  // scanning resumes here, so a long line is scanned once
    size_t end;
    for (;;) {
        end = fbuffer.find_first_of("\r\n", from);
        // A CR at the end of the buffer may be the first half of CR LF.
        if (end != std::string::npos && (end + 1 < fbuffer.size() || fbuffer[end] == '\n'))
            break;
        const size_t offset = (end == std::string::npos ? fbuffer.size() : end) - fpos;
        const bool more = fill();  // moves the buffer's content: positions are relative to fpos
        from = fpos + offset;
        if (!more) {
            end = from;
            break;
        }
    }
    std::string line = wellFormedUtf8(std::string_view(fbuffer).substr(fpos, end - fpos));
    fpos = end;
    if (fpos < fbuffer.size())
        fpos += fbuffer.compare(fpos, 2, "\r\n") == 0 ? 2 : 1;
    return line;
}

bool TTextFileReader::EndOfFile() {
    if (!fopen)
        return true;
    return fpos >= fbuffer.size() && !fill();
}

TTextFileWriter::TTextFileWriter(const std::string& filename, bool appendfile)
    : ffilename(filename) {
    fwtext = std::fopen(filename.c_str(), appendfile ? "ab" : "wb");
    if (fwtext == nullptr) {
        ferror = withFile(msg::kCannotOpen, filename);
        return;
    }
    fopen = true;
    // A file that is new or empty gets the mark, so our own reader accepts it.
    if (std::ftell(fwtext) == 0 && std::fseek(fwtext, 0, SEEK_END) == 0 &&
        std::ftell(fwtext) == 0) {
        fgood = std::fwrite(kBom.data(), 1, kBom.size(), fwtext) == kBom.size();
    }
}

TTextFileWriter::~TTextFileWriter() {
    close();
}

bool TTextFileWriter::WriteLine(std::string_view s) {
    if (!fopen)
        return false;
    fgood = std::fwrite(s.data(), 1, s.size(), fwtext) == s.size() &&
            std::fwrite("\r\n", 1, 2, fwtext) == 2 && fgood;
    return fgood;
}

bool TTextFileWriter::close() {
    if (!fopen)
        return fgood && ferror.empty();
    fopen = false;
    fgood = std::fclose(fwtext) == 0 && fgood;
    fwtext = nullptr;
    if (!fgood)
        ferror = withFile(msg::kCannotWrite, ffilename);
    return fgood;
}

}  // namespace pk
