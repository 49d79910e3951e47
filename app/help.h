#pragma once
// The manual: the PDF beside the program, opened through the desktop (F1 and the product
// information window's "Handbuch").
#include <functional>
#include <string>
#include <string_view>

namespace pk {

// start path + "/Plattenkiste_Handbuch.pdf"
std::string helpFilePath(std::string_view startPath);

// Opens a document; false with the reason in `error`.
using DocumentOpener = std::function<bool(const std::string& path, std::string& error)>;

// Opens the manual when it is there, else tells where to find it; a failure to open it is
// reported with its reason. Messages go through dialogs().
void showHelp(std::string_view startPath, const DocumentOpener& open);
// The same with the desktop's handler.
void showHelp(std::string_view startPath);

}  // namespace pk
