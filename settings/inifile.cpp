/*
 * Parses bytes by decoding them to text, dropping byte order marks at the start, splitting at CR,
 * LF or CR LF and sorting each line into the preamble or the latest section; every line is kept,
 * so text() writes comments and lines it cannot read back out. Sections and keys are looked up
 * with equalsSystemCi, the first match winning. Writes clean names and values so they cannot open
 * a new line, section or comment, then replace the first matching entry or insert a new one; a
 * missing section is appended after a blank separator line. save() writes text() through
 * writeFileAtomically.
 */
#include "settings/inifile.h"

#include <cerrno>
#include <charconv>

#include "platform/atomic_file.h"
#include "platform/textdecode.h"
#include "platform/textrules.h"
#include "platform/wellformed_utf8.h"

namespace pk {

namespace {

// Names and values never carry a line break, NUL or malformed UTF-8 into the file (one
// malformed byte would make the whole file read back as Windows-1252).
std::string singleLine(std::string_view text) {
    std::string out = wellFormedUtf8(text);
    for (char& c : out) {
        if (c == '\n' || c == '\r' || c == '\0')
            c = ' ';
    }
    return out;
}

// A key may not start a section or comment, nor hold the '=' that ends it.
std::string cleanKey(std::string_view key) {
    // Trimmed before and after, so a blank that replaces a leading '[' or ';' is removed again;
    // e.g. "a=b" becomes "a b" and ";note" becomes "note".
    std::string out = trim(singleLine(key));
    for (char& c : out) {
        if (c == '=')
            c = ' ';
    }
    if (!out.empty() && (out[0] == '[' || out[0] == ';'))
        out[0] = ' ';
    return trim(out);
}

std::string cleanSectionName(std::string_view name) {
    // A ']' would end the name when the header is read back; e.g. "a]b" becomes "a b".
    std::string out = trim(singleLine(name));
    for (char& c : out) {
        if (c == ']')
            c = ' ';
    }
    return trim(out);
}

// Byte order marks at the start are dropped, repeated ones and those behind the blanks that
// open the first line too: written back, a key behind such a mark would begin the file, where
// the mark reads as the file's own.
std::string withoutLeadingMarks(std::string text) {
    const std::string_view mark = byteOrderMark(TextEncoding::utf8);
    for (;;) {
        const std::string_view firstLine =
            std::string_view(text).substr(0, text.find_first_of("\r\n"));
        // `at` counts the blanks that open the first line; e.g. two blanks, a mark and "key=1"
        // give 2, the mark is erased and the next pass finds none, leaving two blanks and "key=1".
        const size_t at = firstLine.size() - trimLeft(firstLine).size();
        if (text.compare(at, mark.size(), mark) != 0)
            return text;
        text.erase(at, mark.size());
    }
}

}  // namespace

std::optional<int32_t> parseInteger(std::string_view text) {
    std::string_view t = trimView(text);
    // from_chars takes a '-' but no '+', so a leading '+' is removed here and "+-7" is refused
    // rather than read as -7; "+42" gives 42.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-')
            return std::nullopt;
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Refuses "" and a lone "+", trailing text such as "12x", and values outside 32 bits, which
    // from_chars reports through ec.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

IniFile IniFile::parse(std::string_view bytes) {
    IniFile ini;
    const std::string text = withoutLeadingMarks(decodeTextBytes(bytes));
    std::string_view rest = text;
    while (!rest.empty()) {
        size_t end = rest.find_first_of("\r\n");
        ini.addLine(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        size_t next = end + 1;
        // CR LF counts as one break, a lone CR or LF as one each: "a\r\n\nb" gives "a", "" and
        // "b". A final break adds no empty line because the loop ends on an empty rest.
        if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n')
            ++next;
        rest.remove_prefix(next);
    }
    return ini;
}

void IniFile::addLine(std::string_view line) {
    std::string_view t = trimView(line);
    if (!t.empty() && t.front() == '[') {
        size_t close = t.find(']');
        // The name lies between '[' and the first ']', trimmed, or runs to the line's end with no
        // ']': "[ Konfig ] x" gives "Konfig". The header itself is not stored; text() rebuilds it
        // from the name.
        sections_.push_back({trim(t.substr(1, close == t.npos ? t.npos : close - 1)), {}});
        return;
    }
    // Lines before any section header go to the preamble.
    auto& lines = sections_.empty() ? preamble_ : sections_.back().lines;
    size_t eq = t.find('=');
    std::string key = eq == t.npos ? std::string() : trim(t.substr(0, eq));
    // Lines with no '=', an empty key or a leading ';' are kept exactly as read, untrimmed, under
    // an empty key.
    if (key.empty() || t.front() == ';') {
        lines.push_back({{}, std::string(line)});
    } else {
        // Entries keep only trimmed key and value, so " a = b " is written back as "a=b".
        lines.push_back({std::move(key), trim(t.substr(eq + 1))});
    }
}

bool IniFile::load(const std::string& path, std::string* error) {
    std::string bytes;
    if (!readWholeFile(path, bytes, error)) {
        // Only a missing file counts as empty; any other read failure returns false with the
        // object unchanged.
        if (errno != ENOENT)
            return false;
        bytes.clear();
    }
    *this = parse(bytes);
    return true;
}

std::string IniFile::text() const {
    std::string out;
    auto put = [&out](const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            // Kept lines come out as stored, entries as key=value; every line ends in LF, whatever
            // breaks the file had.
            out += line.key.empty() ? line.value : line.key + "=" + line.value;
            out += '\n';
        }
    };
    put(preamble_);
    for (const Section& section : sections_) {
        out += "[" + section.name + "]\n";
        put(section.lines);
    }
    return out;
}

bool IniFile::save(const std::string& path, std::string* error, LinkHandling links) const {
    return writeFileAtomically(path, text(), error, links);
}

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    for (const Section& section : sections_) {
        // The first case-insensitive match wins, so a later section of the same name is never
        // found.
        if (equalsSystemCi(section.name, name))
            return &section;
    }
    return nullptr;
}

IniFile::Section& IniFile::sectionForWrite(std::string_view name) {
    if (const Section* found = findSection(name))
        return const_cast<Section&>(*found);
    auto& last = sections_.empty() ? preamble_ : sections_.back().lines;
    // A blank line separates the new section from the previous lines unless the last one is
    // already blank.
    if (!last.empty() && !isBlankLine(last.back()))
        last.push_back({});
    sections_.push_back({cleanSectionName(name), {}});
    return sections_.back();
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (s == nullptr)
        return std::nullopt;
    for (const Line& line : s->lines) {
        if (!line.key.empty() && equalsSystemCi(line.key, key))
            return trim(line.value);
    }
    return std::nullopt;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    auto value = find(section, key);
    return value ? *value : std::string(fallback);
}

int32_t IniFile::readInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
    auto value = find(section, key);
    // A value that is not an integer, such as "yes", gives the fallback, as does a missing key.
    auto number = value ? parseInteger(*value) : std::nullopt;
    return number ? *number : fallback;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    // "2" reads true, "0" false, and "true" the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    std::string cleanedKey = cleanKey(key);
    // A key that cleans down to nothing is dropped without creating the section, since an empty
    // key marks a kept line.
    if (cleanedKey.empty())
        return;
    Section& s = sectionForWrite(section);
    std::string cleanedValue = singleLine(value);
    for (Line& line : s.lines) {
        // Only the first matching entry is replaced; later duplicates keep their values.
        if (!line.key.empty() && equalsSystemCi(line.key, cleanedKey)) {
            line.value = std::move(cleanedValue);
            return;
        }
    }
    // New keys go after the last entry, before trailing blank lines.
    auto pos = s.lines.end();
    // With lines a=1, b=2, blank, blank the new entry goes in at position 2, before both blanks.
    while (pos != s.lines.begin() && isBlankLine(*std::prev(pos)))
        --pos;
    s.lines.insert(pos, {std::move(cleanedKey), std::move(cleanedValue)});
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int64_t value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

bool IniFile::sectionExists(std::string_view section) const {
    return findSection(section) != nullptr;
}

std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : sections_)
        names.push_back(section.name);
    return names;
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> names;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            // Kept lines are skipped; a key present twice is listed twice.
            if (!line.key.empty())
                names.push_back(line.key);
        }
    }
    return names;
}

std::vector<std::string> IniFile::strayLines(std::string_view section) const {
    std::vector<std::string> lines;
    if (const Section* s = findSection(section)) {
        for (const Line& line : s->lines) {
            const std::string_view t = trimView(line.value);
            // Stray lines are kept lines that are neither blank nor ';' comments, e.g. one without
            // '=' or "=x"; they are returned as stored, untrimmed.
            if (line.key.empty() && !t.empty() && t.front() != ';')
                lines.push_back(line.value);
        }
    }
    return lines;
}

}  // namespace pk
