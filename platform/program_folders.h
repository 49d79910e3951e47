#pragma once
// Folders where the program and its companions live.
#include <string>
#include <vector>

namespace pk {

// Folder for the default player paths: the folder of the running executable.
std::string programFilesFolder();

// Install folders the READPATH switch tests, in order.
const std::vector<std::string>& readPathFolders();
// The last of `folders` that exists (a later folder wins); empty when none does.
std::string lastExistingFolder(const std::vector<std::string>& folders);

}  // namespace pk
