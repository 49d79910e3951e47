#pragma once
// One folder of this process for the inputs that must lie on disk; emptied before each input
// and removed when the process ends.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace pkfuzz {

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pk_fuzz_indexing_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern + "/" : std::string();
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder with a trailing "/", empty when it could not be made.
    const std::string& path() const { return path_; }
    void empty() const {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::remove_all(entry.path(), ec);
    }

  private:
    std::string path_;
};

inline const ScratchFolder& scratchFolder() {
    static const ScratchFolder folder;
    return folder;
}

}  // namespace pkfuzz
