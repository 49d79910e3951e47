/*
 * Connects the startup code's StartupServices interface to the platform functions of the same
 * names. SystemStartupServices forwards each call unchanged and passes the shared konfig() to load
 * and save. systemStartupServices hands out one function-local instance. currentStartupInput
 * collects the executable path, the command-line arguments, the data path bases and the install
 * folders into one RStartupInput.
 */
#include "app/startup.h"
#include "platform/actiontrace.h"
#include "platform/executable.h"
#include "platform/processes.h"
#include "platform/program_folders.h"

namespace pk {

namespace {

class SystemStartupServices : public StartupServices {
  public:
    bool bindToFirstProcessor() override { return pk::bindToFirstProcessor(); }
    // The result of loading into konfig() is passed back as is. Interpreting it is left to the
    // caller.
    RKonfigLoadResult loadKonfig(const RKonfigEnv& env) override {
        return pk::loadKonfig(env, konfig());
    }
    bool saveKonfig(const RKonfigEnv& env, std::string& error) override {
        return pk::saveKonfig(env, konfig(), &error);
    }
    bool traceStart(std::string_view header, std::string_view folder) override {
        return pk::traceStart(header, folder);
    }
    void trace(std::string_view text) override { pk::trace(text); }
    bool traceEnd(bool deleteFile) override { return pk::traceEnd(deleteFile); }
};

}  // namespace

StartupServices& systemStartupServices() {
    // Built on the first call; every later call returns the same object.
    static SystemStartupServices services;
    return services;
}

RStartupInput currentStartupInput(int argc, const char* const* argv) {
    RStartupInput input;
    input.executablePath = executablePath();
    // Starts at 1 to leave out argv[0]. With argc 3, only argv[1] and argv[2] become arguments,
    // and with argc 1 the list stays empty.
    for (int i = 1; i < argc; ++i)
        input.arguments.emplace_back(argv[i]);
    input.bases = dataPathBases();
    input.installFolders = readPathFolders();
    return input;
}

}  // namespace pk
