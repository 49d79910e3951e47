/*
 * Saves and restores a window's geometry in the section "FORM_" plus the window name. Saving
 * writes the state, the monitor, the position, the size and the DPI; the size goes under plain or
 * "_SCALED" keys depending on the flag. Restoring picks the stored monitor when it is valid, or
 * else the primary one. When the window is not maximized, restoring reads the size and then the
 * position, and finally keeps the bounds inside that monitor's work area. The path-based wrappers
 * load the file, apply one of these, and (for save) write the file back.
 */
#include "settings/windowplacement.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace pk {

namespace {

int clampToInt(int64_t value) {
    // Values beyond the int range become INT_MIN or INT_MAX instead of wrapping.
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// Size from the DPI-scaled keys: the default grows with the monitor's DPI over the window's.
int scaledDefault(int size, int monitorDpi, int windowDpi) {
    // A non-positive window DPI would divide by zero, so the size is then used unscaled.
    if (windowDpi <= 0)
        return size;
    // E.g. size 400, monitor 144 dpi, window 96 dpi: 400 * 144 / 96 = 600.
    return clampToInt(static_cast<int64_t>(size) * monitorDpi / windowDpi);
}

int chooseMonitor(const IniFile& ini, const std::string& section,
                  const RWindowPlacementRestore& in) {
    int monitor = ini.readInteger(section, "MONITOR", in.primaryMonitor);
    // A stored index outside the current monitor list falls back to primaryMonitor, which is
    // itself not range-checked here.
    if (monitor < 0 || monitor >= static_cast<int>(in.monitors.size()))
        return in.primaryMonitor;
    return monitor;
}

void readSize(const IniFile& ini, const std::string& section, const RWindowPlacementRestore& in,
              int monitorDpi, RRect& bounds) {
    // A fixed-size window ignores any stored size.
    if (in.fixedSize) {
        bounds.height = in.defaultHeight;
        bounds.width = in.defaultWidth;
    } else if (in.scaled) {
        // The scaled and plain variants use separate key pairs, matching the names savePlacement
        // picks from data.scaled.
        bounds.height = ini.readInteger(section, "HEIGHT_SCALED",
                                        scaledDefault(in.defaultHeight, monitorDpi, in.windowDpi));
        bounds.width = ini.readInteger(section, "WIDTH_SCALED",
                                       scaledDefault(in.defaultWidth, monitorDpi, in.windowDpi));
    } else {
        bounds.height = ini.readInteger(section, "HEIGHT", in.defaultHeight);
        bounds.width = ini.readInteger(section, "WIDTH", in.defaultWidth);
    }
}

}  // namespace

std::string placementSection(std::string_view windowName) {
    return "FORM_" + std::string(windowName);
}

RRect keepInside(RRect bounds, const RRect& area) {
    // Stored numbers may be anything: compute in 64 bits and keep the result an int.
    int64_t left = std::max<int64_t>(bounds.left, area.left);
    int64_t top = std::max<int64_t>(bounds.top, area.top);
    const int64_t right = int64_t{area.left} + area.width;
    const int64_t bottom = int64_t{area.top} + area.height;
    if (left + bounds.width > right)
        left = right - bounds.width;
    if (top + bounds.height > bottom)
        top = bottom - bounds.height;
    bounds.left = clampToInt(left);
    bounds.top = clampToInt(top);
    return bounds;
}

void savePlacement(IniFile& ini, std::string_view windowName, const RWindowPlacementSave& data) {
    const std::string section = placementSection(windowName);
    // The enum is stored as 0, 1 or 2; restorePlacement treats only 2 as maximized.
    ini.writeInteger(section, "WINDOWSTATE", static_cast<int>(data.state));
    ini.writeInteger(section, "MONITOR", data.monitor);
    ini.writeInteger(section, "TOP", data.bounds.top);
    ini.writeInteger(section, "LEFT", data.bounds.left);
    // The scaled flag also chooses the key names, so a scaled save does not overwrite the plain
    // HEIGHT/WIDTH values.
    ini.writeInteger(section, data.scaled ? "HEIGHT_SCALED" : "HEIGHT", data.bounds.height);
    ini.writeInteger(section, data.scaled ? "WIDTH_SCALED" : "WIDTH", data.bounds.width);
    ini.writeInteger(section, "DPI", data.dpi);
    ini.writeBool(section, "SCALED", data.scaled);
}

RWindowPlacement restorePlacement(const IniFile& ini, std::string_view windowName,
                                  const RWindowPlacementRestore& in) {
    const std::string section = placementSection(windowName);
    RWindowPlacement out;
    out.monitor = chooseMonitor(ini, section, in);
    out.bounds = in.current;
    // primaryMonitor may be out of range or the list may be empty. In that case the default
    // RMonitor (96 dpi) is used and no clamping happens.
    const bool known = out.monitor >= 0 && out.monitor < static_cast<int>(in.monitors.size());
    const RMonitor screen = known ? in.monitors[static_cast<size_t>(out.monitor)] : RMonitor{};
    // A maximized window keeps in.current as its bounds, and no stored size or position is read; a
    // minimized state (1) restores like a normal one.
    out.maximize = ini.readInteger(section, "WINDOWSTATE", 0) == 2;
    if (!out.maximize) {
        readSize(ini, section, in, screen.dpi, out.bounds);
        // Missing TOP or LEFT keys put the window at 100, 100 before it is clamped.
        out.bounds.top = ini.readInteger(section, "TOP", 100);
        out.bounds.left = ini.readInteger(section, "LEFT", 100);
    }
    if (known)
        out.bounds = keepInside(out.bounds, screen.workArea);
    return out;
}

bool saveWindowPlacement(const std::string& path, std::string_view windowName,
                         const RWindowPlacementSave& data, std::string* error) {
    IniFile ini;
    // A failed load aborts the save, so the file's other sections are never replaced by an almost
    // empty file.
    if (!ini.load(path, error))
        return false;
    savePlacement(ini, windowName, data);
    return ini.save(path, error);
}

RWindowPlacement restoreWindowPlacement(const std::string& path, std::string_view windowName,
                                        const RWindowPlacementRestore& input) {
    IniFile ini;
    // The load result is not checked; the restore works on whatever the IniFile holds after the
    // attempt.
    ini.load(path);
    return restorePlacement(ini, windowName, input);
}

}  // namespace pk
