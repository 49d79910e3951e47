#pragma once
// "Datei mit anderem Programm öffnen" on the Linux desktop: the desktop portal's application
// chooser (OpenURI with "ask"), reached through gdbus; where that is not there, the file opens
// with the desktop's default program.
#include <string>
#include <vector>

namespace pk {

struct RProgramCall {
    std::string program;
    std::vector<std::string> args;
};

// A local path as a file URI: every byte but letters, digits, "-._~/" percent-encoded.
std::string fileUri(const std::string& path);
// The gdbus call that asks the portal to let the user choose the program for the file.
RProgramCall portalChooserCall(const std::string& path);
// Runs the program with the arguments and waits up to `timeoutMs` for its end; true when it
// exited with 0 (a program still running then is ended).
bool runAndWait(const std::string& program, const std::vector<std::string>& args, int timeoutMs);

}  // namespace pk
