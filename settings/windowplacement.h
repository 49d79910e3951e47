#pragma once
// Window placements in sections "FORM_" + window name of the configuration file. The GUI hands
// in its screens as plain rectangles, so the placement rules work without a display.
#include <string>
#include <string_view>
#include <vector>

#include "settings/inifile.h"

namespace pk {

struct RRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const RRect&) const = default;
};

struct RMonitor {
    RRect workArea;
    int dpi = 96;
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// What the save routine writes for a window.
struct RWindowPlacementSave {
    WindowState state = WindowState::Normal;
    int monitor = 0;  // number of the monitor showing the window
    RRect bounds;
    bool scaled = false;  // the window scales with the screen's DPI
    int dpi = 96;         // the window's pixels per inch
};

// What the restore routine needs to know about the window and the screens.
struct RWindowPlacementRestore {
    int defaultWidth = 580;
    int defaultHeight = 400;
    bool fixedSize = false;
    bool scaled = false;
    int windowDpi = 96;
    RRect current;  // the window's bounds before the restore
    std::vector<RMonitor> monitors;
    int primaryMonitor = 0;
};

struct RWindowPlacement {
    bool maximize = false;
    int monitor = 0;
    RRect bounds;  // kept inside the chosen monitor's work area
};

std::string placementSection(std::string_view windowName);

void savePlacement(IniFile& ini, std::string_view windowName, const RWindowPlacementSave& data);
RWindowPlacement restorePlacement(const IniFile& ini, std::string_view windowName,
                                  const RWindowPlacementRestore& input);

// The same on the INI file at `path`; the save keeps the file's other sections.
bool saveWindowPlacement(const std::string& path, std::string_view windowName,
                         const RWindowPlacementSave& data, std::string* error = nullptr);
RWindowPlacement restoreWindowPlacement(const std::string& path, std::string_view windowName,
                                        const RWindowPlacementRestore& input);

// Moves `bounds` inside `workArea` (left and top edges first, then right and bottom).
RRect keepInside(RRect bounds, const RRect& workArea);

}  // namespace pk
