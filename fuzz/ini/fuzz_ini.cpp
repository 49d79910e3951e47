// Arbitrary bytes as a configuration file: parsing never fails, the written text reads back to
// the same sections, keys and values, and the window placement rules stay within int.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings/inifile.h"
#include "settings/windowplacement.h"

namespace {

// Any failed condition aborts the process, so the fuzzer records that input as a crash.
void check(bool condition) {
    if (!condition)
        std::abort();
}

// Section names and each section's key lists must match in order; values are then compared through
// find, key by key, and the equal key lists make checking only a's keys enough.
void checkSameContent(const pk::IniFile& a, const pk::IniFile& b) {
    check(a.sectionNames() == b.sectionNames());
    for (const std::string& section : a.sectionNames()) {
        check(a.keys(section) == b.keys(section));
        for (const std::string& key : a.keys(section))
            check(a.find(section, key) == b.find(section, key));
    }
}

void exercisePlacement(const pk::IniFile& ini) {
    pk::RWindowPlacementRestore in;
    // Two monitors, the second left of and above the first at a different DPI; placement is then
    // restored once with scaling and once without, over the same parsed values.
    in.monitors = {{{0, 0, 1920, 1040}, 96}, {{-1280, -200, 1280, 1024}, 144}};
    in.scaled = true;
    in.windowDpi = 1;
    pk::restorePlacement(ini, "Mainform", in);
    in.scaled = false;
    pk::restorePlacement(ini, "Mainform", in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    pk::IniFile ini = pk::IniFile::parse(bytes);
    const std::string text = ini.text();
    pk::IniFile reread = pk::IniFile::parse(text);
    checkSameContent(ini, reread);
    // The written text must be a fixed point: parsing and writing it again gives the same bytes.
    check(reread.text() == text);
    for (const std::string& section : ini.sectionNames()) {
        for (const std::string& key : ini.keys(section)) {
            ini.readInteger(section, key, 0);
            // The stored value is the input's first 64 bytes, which may hold line breaks, "=" or
            // "[", so the check below covers writing such text.
            reread.writeString(section, key, bytes.substr(0, 64));
        }
    }
    checkSameContent(reread, pk::IniFile::parse(reread.text()));
    exercisePlacement(ini);
    return 0;
}
