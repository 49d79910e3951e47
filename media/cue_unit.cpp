/*
 * Parses a cue sheet into an Rcue. readcuesheet checks that the path is a regular file, reads and
 * decodes its bytes, splits the text into lines and feeds each line to one CueLineReader. Until
 * the first TRACK ... AUDIO line, the reader sends PERFORMER, TITLE and FILE lines to the album
 * fields; after it, PERFORMER, TITLE and INDEX lines go to the newest track. The named audio file
 * is resolved against the sheet's folder only after every line is read.
 */
#include "media/cue_unit.h"

#include <filesystem>

#include "media/filestream.h"
#include "platform/paths.h"
#include "platform/textdecode.h"
#include "platform/textrules.h"

namespace pk {

namespace {

// Tokens at blanks outside double quotes; quotes stay in the token, blank runs give empty ones.
std::vector<std::string> splitTokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::string current;
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        // A token is pushed only when a blank follows it, so text after the last blank is dropped
        // unless the caller appends one; tabs do not split.
        if (c == ' ' && !quoted) {
            tokens.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    return tokens;
}

std::string unquote(std::string_view text) {
    std::string s = trim(text);
    // Quotes are stripped only from text longer than two, so an empty quoted value "" stays as its
    // two quote characters.
    if (utf16Length(s) > 2) {
        if (s.front() == '"')
            s.front() = ' ';
        if (s.back() == '"')
            s.back() = ' ';
    }
    return trim(s);
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        // \r\n counts as one break, each further break gives an empty line, and a final break
        // gives none: "A\r\n\nB\n" yields "A", "", "B".
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++start;
    }
    return lines;
}

class CueLineReader {
  public:
    explicit CueLineReader(Rcue& cue) : fCue(cue) {}

    void readLine(std::string_view rawLine) {
        std::string line = trim(rawLine);
        if (line.empty())
            return;
        std::vector<std::string> tokens = splitTokens(line + " ");
        if (tokens.empty())
            return;  // an unclosed quote swallows the whole line
        std::string keyword = upperAscii(trim(tokens[0]));
        // Only a third token of AUDIO opens an entry; two blanks after TRACK leave an empty token
        // that pushes AUDIO to fourth place. Lines of a track of another type add to the entry
        // before it.
        if (tokens.size() >= 3 && keyword == "TRACK" && upperAscii(trim(tokens[2])) == "AUDIO") {
            fCue.entrys.emplace_back();
        } else if (fCue.entrys.empty()) {
            readAlbumLine(keyword, tokens);
        } else {
            readTrackLine(keyword, tokens);
        }
    }

  private:
    void readAlbumLine(const std::string& keyword, const std::vector<std::string>& tokens) {
        if (tokens.size() < 2)
            return;
        if (keyword == "PERFORMER")
            fCue.artist = unquote(tokens[1]);
        if (keyword == "TITLE")
            fCue.title = unquote(tokens[1]);
        if (keyword == "FILE")
            fCue.imgdatei = unquote(tokens[1]);
    }

    void readTrackLine(const std::string& keyword, const std::vector<std::string>& tokens) {
        Rcueentry& track = fCue.entrys.back();
        if (tokens.size() >= 2 && keyword == "PERFORMER")
            track.artist = unquote(tokens[1]);
        if (tokens.size() >= 2 && keyword == "TITLE")
            track.title = unquote(tokens[1]);
        if (tokens.size() >= 3 && keyword == "INDEX")
            track.index = unquote(tokens[2]);
    }

    Rcue& fCue;
};

// A bare name lies beside the sheet; so does a relative path, whichever separator it uses.
std::string resolveAudioFile(const std::string& cueFile, const std::string& named) {
    if (named.empty() || isAbsoluteAnyForm(named))
        return named;
    return extractFilePath(cueFile) + toPlatformSeparators(named);
}

bool readWholeFile(const std::string& path, std::string& bytes) {
    TFileStream file;
    return file.openRead(path) && file.readAll(bytes);
}

}  // namespace

std::string decodecuetext(std::string_view bytes) {
    return decodeTextBytes(bytes, {.markedUtf8 = RTextRules::MarkedUtf8::keep});
}

bool readcuesheet(const std::string& path, Rcue& cue) {
    // The result is reset first, so a failed read leaves only the sheet's path set.
    cue = Rcue{};
    cue.cuedatei = path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return false;
    CueLineReader reader(cue);
    for (const std::string& line : splitLines(decodecuetext(bytes)))
        reader.readLine(line);
    cue.imgdatei = resolveAudioFile(path, cue.imgdatei);
    return !cue.entrys.empty();
}

}  // namespace pk
