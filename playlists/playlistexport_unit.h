// Tuserplaylistenexport: writes the user playlist for other software: CSV (UTF-8), extended
// M3U in the ANSI code page, or extended M3U in UTF-8 with path replacement and conversion
// for network players running Linux.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playlists/userplaylist_unit.h"

namespace pk {

enum class TExportFormat { csv, m3uansi, m3uutf8 };

struct RExportSettings {
    TExportFormat format = TExportFormat::csv;
    bool cb_curtrack = false;
    bool cb_Replace = false;
    std::string von;
    std::string nach;
    bool cb_ConvertLinux = false;  // "\" -> "/"
    bool cb_exturl = false;
};
// Preset "Squeezebox": UTF-8 M3U, CURTRACK, "e:\" -> "/media/usb0/", Linux paths, EXTURL.
RExportSettings squeezeboxexportpreset();

// Duration of a file in whole seconds (fractions cut off); 0 when it cannot be analysed.
using PcbDauer = std::function<int64_t(const std::string& path)>;
int64_t streamseconds(const std::string& path);

// "%" + two upper-case hex digits for every UTF-8 byte <= 32 or >= 128.
std::string urlencode(std::string_view utf8);
// Path of a row as the UTF-8 M3U writes it: trimmed, replaced, converted.
std::string exportpath(std::string_view path, const RExportSettings& settings);

// The lines of each format (without line ends), for the rows of the list.
std::vector<std::string> csvlines(const std::vector<RM3uEntry>& rows);
std::vector<std::string> m3uansilines(const std::vector<RM3uEntry>& rows, const PcbDauer& dauer);
std::vector<std::string> m3uutf8lines(const std::vector<RM3uEntry>& rows,
                                      const RExportSettings& settings, const PcbDauer& dauer);

class Tuserplaylistenexport {
  public:
    explicit Tuserplaylistenexport(const TUserPlaylist& list, PcbDauer dauer = streamseconds);

    RExportSettings settings;
    std::string file;  // the chosen output file

    void anzeigen() { fenabled = true; }
    // Preset button "Squeezebox", with its notice.
    void applysqueezebox();
    // The start button: asks before overwriting, writes, tells "Playliste exportiert".
    bool start();
    bool enabled() const { return fenabled; }

  private:
    bool write(std::string& error) const;

    const TUserPlaylist& flist;
    PcbDauer fdauer;
    bool fenabled = true;
};

}  // namespace pk
