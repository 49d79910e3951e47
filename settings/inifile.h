#pragma once
// Our INI reader and writer: sections in square brackets, lines of key=value. Section and key
// names match without regard to letter case; values are trimmed. Any bytes parse (UTF-8, UTF-16
// with byte order mark, otherwise Windows-1252); files are written as UTF-8 through a temporary
// file that replaces the original only when complete. Lines we do not understand are kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"

namespace pk {

class IniFile {
  public:
    static IniFile parse(std::string_view bytes);

    // Reads `path`; a missing file gives an empty INI. False with `error` when unreadable.
    bool load(const std::string& path, std::string* error = nullptr);
    // Writes the whole file through a temporary file in the same folder; a symbolic link is
    // followed unless `links` says to replace it.
    bool save(const std::string& path, std::string* error = nullptr,
              LinkHandling links = LinkHandling::follow) const;
    // The file text as save() writes it.
    std::string text() const;

    std::optional<std::string> find(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // Decimal 32-bit integer; anything else gives `fallback`.
    int32_t readInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    // An integer, true when not 0; anything else gives `fallback`.
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    // Line breaks and NUL in names or values become blanks so no write can add lines.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int64_t value);
    void writeBool(std::string_view section, std::string_view key, bool value);

    bool sectionExists(std::string_view section) const;
    std::vector<std::string> sectionNames() const;
    // Key names of a section, in file order.
    std::vector<std::string> keys(std::string_view section) const;
    // Lines of a section that are neither an entry, blank, nor a ';' comment.
    std::vector<std::string> strayLines(std::string_view section) const;

  private:
    struct Line {
        std::string key;  // empty: a line kept as it stands (comment, blank, unknown)
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    static bool isBlankLine(const Line& line) {
        return line.key.empty() && line.value.find_first_not_of(" \t") == std::string::npos;
    }
    const Section* findSection(std::string_view name) const;
    Section& sectionForWrite(std::string_view name);
    void addLine(std::string_view line);

    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
};

// Parses a decimal 32-bit integer with optional sign, surrounding blanks allowed.
std::optional<int32_t> parseInteger(std::string_view text);

}  // namespace pk
