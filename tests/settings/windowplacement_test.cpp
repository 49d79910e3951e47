/*
 * Tests how a window's placement is saved to and restored from an INI file, where each form has
 * its own section named FORM_ plus the form's name. Restoring takes the monitors' work areas and
 * DPIs, the window's current and default size, and flags for scaled, fixed-size and maximized
 * windows. The cases cover stored bounds, the separate keys for scaled sizes, DPI-grown defaults,
 * fixed sizes, maximizing, falling back to the primary monitor, and how keepInside moves a
 * rectangle into a work area.
 */
#include "settings/windowplacement.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace pk {

// Lets gtest print an RRect as "left,top widthxheight" in failed comparisons and in the case
// message of the keepInside loop.
std::ostream& operator<<(std::ostream& out, const RRect& r) {
    return out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

}  // namespace pk

namespace {

using pk::IniFile;
using pk::RRect;

// Two screens side by side; the primary has a task bar of 40 pixels at its bottom.
pk::RWindowPlacementRestore twoScreens() {
    pk::RWindowPlacementRestore in;
    // Each monitor is its work area and its DPI, so the primary's usable height is 1040 and the
    // second screen starts at x 1920.
    in.monitors = {{{0, 0, 1920, 1040}, 96}, {{1920, 0, 2560, 1440}, 144}};
    in.current = {10, 20, 300, 200};
    return in;
}

TEST(WindowPlacement, SavedPlacementComesBack) {
    pk::testing::TempFolder dir;
    const std::string path = dir.file("Plattenkiste.INI");
    pk::testing::writeBytes(path, "[KONFIG]\nAKTUELL=Rock\n");
    pk::RWindowPlacementSave saved;
    saved.monitor = 1;
    saved.bounds = {2000, 50, 800, 600};
    saved.dpi = 144;
    ASSERT_TRUE(pk::saveWindowPlacement(path, "Mainform", saved));
    // The earlier section stays untouched, and the new one follows after a blank line with its
    // keys in this fixed order.
    EXPECT_EQ(pk::testing::readBytes(path),
              "[KONFIG]\nAKTUELL=Rock\n\n[FORM_Mainform]\nWINDOWSTATE=0\nMONITOR=1\nTOP=50\n"
              "LEFT=2000\nHEIGHT=600\nWIDTH=800\nDPI=144\nSCALED=0\n");
    pk::RWindowPlacement placed = pk::restoreWindowPlacement(path, "Mainform", twoScreens());
    EXPECT_FALSE(placed.maximize);
    EXPECT_EQ(placed.monitor, 1);
    EXPECT_EQ(placed.bounds, (RRect{2000, 50, 800, 600}));
}

TEST(WindowPlacement, ScaledWindowsUseTheirOwnKeys) {
    IniFile ini;
    pk::RWindowPlacementSave saved;
    saved.scaled = true;
    saved.bounds = {100, 100, 700, 500};
    pk::savePlacement(ini, "Mainform", saved);
    EXPECT_EQ(ini.keys("FORM_Mainform"),
              (std::vector<std::string>{"WINDOWSTATE", "MONITOR", "TOP", "LEFT", "HEIGHT_SCALED",
                                        "WIDTH_SCALED", "DPI", "SCALED"}));
    pk::RWindowPlacementRestore in = twoScreens();
    in.scaled = true;
    EXPECT_EQ(pk::restorePlacement(ini, "Mainform", in).bounds, (RRect{100, 100, 700, 500}));
    // Without stored sizes the defaults grow with the monitor's DPI over the window's, truncated.
    IniFile onSecond = IniFile::parse("[FORM_Mainform]\nMONITOR=1\nLEFT=2000\n");
    in.defaultWidth = 581;
    in.defaultHeight = 401;
    in.windowDpi = 120;
    // Width 581 * 144 / 120 = 697.2 becomes 697, and height 401 * 144 / 120 = 481.2 becomes 481;
    // the missing TOP falls back to 100.
    EXPECT_EQ(pk::restorePlacement(onSecond, "Mainform", in).bounds, (RRect{2000, 100, 697, 481}));
}

TEST(WindowPlacement, DefaultsFixedSizeAndMaximized) {
    pk::RWindowPlacementRestore in = twoScreens();
    // With no section at all, the placement is the 100,100 origin with a 580x400 size.
    EXPECT_EQ(pk::restorePlacement(IniFile{}, "Infobox", in).bounds, (RRect{100, 100, 580, 400}));
    IniFile ini = IniFile::parse("[FORM_Infobox]\nHEIGHT=900\nWIDTH=900\nTOP=0\nLEFT=0\n");
    in.fixedSize = true;
    // A fixed size keeps the stored position but ignores the stored 900x900; the lower-case form
    // name still finds the section.
    EXPECT_EQ(pk::restorePlacement(ini, "infobox", in).bounds, (RRect{0, 0, 580, 400}));
    IniFile maximized = IniFile::parse("[FORM_Mainform]\nWINDOWSTATE=2\nTOP=500\nWIDTH=9\n");
    pk::RWindowPlacement placed = pk::restorePlacement(maximized, "Mainform", in);
    EXPECT_TRUE(placed.maximize);
    // A maximized window keeps its current bounds, and the stored TOP and WIDTH are ignored.
    EXPECT_EQ(placed.bounds, in.current);
}

TEST(WindowPlacement, MissingMonitorMeansThePrimaryAndItsWorkArea) {
    IniFile ini =
        IniFile::parse("[FORM_Mainform]\nMONITOR=1\nLEFT=3000\nTOP=1200\nWIDTH=800\nHEIGHT=600\n");
    pk::RWindowPlacementRestore in = twoScreens();
    in.monitors.pop_back();  // the second screen is gone
    pk::RWindowPlacement placed = pk::restorePlacement(ini, "Mainform", in);
    EXPECT_EQ(placed.monitor, 0);
    // Monitor 1 is gone, so the window is pushed into the primary's work area: 1920 - 800 = 1120
    // and 1040 - 600 = 440.
    EXPECT_EQ(placed.bounds, (RRect{1120, 440, 800, 600}));
    ini.writeInteger("FORM_Mainform", "MONITOR", -1);
    // A negative monitor index falls back to the primary too.
    EXPECT_EQ(pk::restorePlacement(ini, "Mainform", in).monitor, 0);
}

TEST(WindowPlacement, KeepInsideMovesEachEdgeIntoTheWorkArea) {
    const RRect area{100, 50, 1000, 700};
    struct Case {
        RRect in;
        RRect out;
    };
    // The first column is the input and the second is the result against the area spanning x
    // 100..1100 and y 50..750.
    const Case cases[] = {
        {{200, 100, 300, 200}, {200, 100, 300, 200}},   // inside
        {{-50, 100, 300, 200}, {100, 100, 300, 200}},   // left of it
        {{200, 0, 300, 200}, {200, 50, 300, 200}},      // above it
        {{1000, 100, 300, 200}, {800, 100, 300, 200}},  // right edge beyond
        {{200, 700, 300, 200}, {200, 550, 300, 200}},   // bottom edge beyond
        {{0, 0, 1200, 800}, {-100, -50, 1200, 800}},    // larger: the right and bottom rule last
    };
    for (const Case& c : cases)
        EXPECT_EQ(pk::keepInside(c.in, area), c.out) << c.in;
}

}  // namespace
