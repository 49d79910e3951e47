#pragma once
// Value types and format constants shared by the table engine and its callers.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pk {

// One value per column (UTF-8); the unit in which rows go in and out.
using dbrowdata = std::vector<std::string>;
// One flag per column: true = the column stays in memory.
using Rindexeinstellungen = std::vector<bool>;
// Table file base names.
using Rdnamen = std::vector<std::string>;

// A cell holding this single character has its value only in the file.
inline constexpr char kNotLoadedChar = '\x1B';
inline constexpr std::string_view kNotLoaded = "\x1B";

namespace dbformat {
inline constexpr std::string_view kFileExt = ".db";
inline constexpr std::string_view kMagic = "#DB";
inline constexpr size_t kHeaderSize = 1024;
inline constexpr char kRevision = 'C';
inline constexpr char kRecordSep = '\x02';
inline constexpr char kFieldEnd = '\x05';
inline constexpr char kSubSep = '\t';
inline constexpr size_t kNumberWidth = 10;
inline constexpr size_t kSettingsArea = 60;
inline constexpr size_t kContentTypeArea = 60;
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
inline constexpr size_t kChunkSize = 1048577;
inline constexpr size_t kRecordBuffer = 102401;
inline constexpr size_t kMaxRecord = kRecordBuffer - 1;
// Header byte positions.
inline constexpr size_t kRevPos = 15;
inline constexpr size_t kDcPos = 17;
inline constexpr size_t kCcPos = 28;
inline constexpr size_t kSettingsPos = 39;
inline constexpr size_t kContentTypePos = 100;
inline constexpr size_t kParamsPos = 161;
}  // namespace dbformat

// Raised inside the engine and turned into a message by the routine that owns the text.
class EDbError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Format() of the messages: each %s or %d takes the next argument.
std::string dbFormat(std::string_view pattern, std::initializer_list<std::string_view> args);
// "\n\r" + "Quelle:" + debug name.
std::string dbSource(std::string_view debugName);
// Integer text: optional sign and decimal digits only.
bool dbParseInt(std::string_view text, int64_t& value);
// Ten digits with leading zeros.
std::string dbNumber10(int64_t value);

}  // namespace pk
