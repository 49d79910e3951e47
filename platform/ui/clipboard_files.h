#pragma once
// Files on the clipboard, in the forms file managers and text fields paste: a URI list,
// the desktop's copied-files list (GNOME, and file managers that read it) and plain paths.
#include <QMimeData>
#include <string>
#include <vector>

namespace pk {

// The data for these files (paths as the core holds them). The caller owns the result.
QMimeData* fileListMimeData(const std::vector<std::string>& paths);
// Replaces the clipboard's content with these files.
void copyFilesToClipboard(const std::vector<std::string>& paths);

}  // namespace pk
