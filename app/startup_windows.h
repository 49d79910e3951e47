#pragma once
// The program's windows in the order they are created; the main window comes first.
#include <string_view>
#include <vector>

namespace pk {

struct RWindowClass {
    std::string_view className;
    std::string_view caption;  // empty: the window sets its own
};

const std::vector<RWindowClass>& windowCreationOrder();
// The caption of a class from that list, or empty.
std::string_view windowCaption(std::string_view className);

}  // namespace pk
