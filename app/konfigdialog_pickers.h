#pragma once
// Where the configuration dialog's file choosers start, and the minimum screen size label.
#include <string>
#include <vector>

namespace pk {

// A player program's chooser starts in the folder of the file in `field` (none when empty).
std::string programChooserStart(const std::string& field);
// A text file's chooser starts with the field's file name, in its folder when that exists.
std::string textFileChooserStart(const std::string& field);

struct RWindowExtent {
    std::string name;
    int width = 0;
    int height = 0;
};

struct RMinResolution {
    std::string text;  // the label
    std::string hint;  // the widest and the tallest window
};

// Over all windows: the largest width W and height H.
RMinResolution minResolution(const std::vector<RWindowExtent>& windows);

}  // namespace pk
