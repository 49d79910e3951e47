#pragma once
// The loop file beside a media file: its path with the extension ".lp", one INI section per
// stored loop with the keys start and stop (milliseconds as text).
#include <string>
#include <vector>

namespace pk {

// `mediapath` with its extension replaced by ".lp" (appended when it has none).
std::string loopfilename(const std::string& mediapath);

struct RLoopPoints {
    std::string start = "0";
    std::string stop = "0";
};

class TLoopFile {
  public:
    explicit TLoopFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }

    // Names of the stored loops, sorted without regard to letter case; empty when unreadable.
    std::vector<std::string> names() const;
    // The points of a stored loop; "0" for what is missing.
    RLoopPoints read(const std::string& name) const;
    bool save(const std::string& name, const RLoopPoints& points, std::string& error) const;
    bool remove(const std::string& name, std::string& error) const;

  private:
    std::string path_;
};

}  // namespace pk
