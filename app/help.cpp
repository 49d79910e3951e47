/*
 * Opens the manual file that lies next to the program. showHelp checks that the file exists as a
 * regular file before handing it to the opener. An opener's failure or exception is shown as an
 * error dialog. The one-argument form uses the desktop's handler.
 */
#include "app/help.h"

#include <exception>
#include <filesystem>

#include "app/windows_messages.h"
#include "platform/dialogs.h"
#include "platform/processes.h"

namespace pk {

namespace {

void reportHelpFailure(std::string_view reason) {
    dialogs().error(std::string(msg::kHelpFailed) + "\n\r" + std::string(reason));
}

}  // namespace

std::string helpFilePath(std::string_view startPath) {
    return std::string(startPath) + "/" + std::string(msg::kHelpFileName);
}

void showHelp(std::string_view startPath, const DocumentOpener& open) {
    const std::string path = helpFilePath(startPath);
    std::error_code ec;
    // An empty start path counts as missing, so the file is not looked for at the root folder.
    if (startPath.empty() || !std::filesystem::is_regular_file(path, ec)) {
        dialogs().information(msg::kHelpFileMissing);
        return;
    }
    try {
        std::string error;
        if (!open(path, error))
            reportHelpFailure(error);
    } catch (const std::exception& e) {
        reportHelpFailure(e.what());
    }
}

void showHelp(std::string_view startPath) {
    showHelp(startPath, [](const std::string& path, std::string& error) {
        return openWithDesktop(path, error);
    });
}

}  // namespace pk
