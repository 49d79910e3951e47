#pragma once
// Stream information: a never-shown window of class TPK_STREAMINFO whose text always carries
// the audible title with the configured prefix and suffix, so other programs can read it over
// the bus; optionally the same text goes into a file.
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/winmsg/winmsg_server.h"
#include "settings/konfig.h"

namespace pk {

// Prefix, " - ", title, " - ", suffix; each separator only beside a non-empty prefix / suffix.
std::string streaminfotext(const std::string& vorn, const std::string& title,
                           const std::string& hinten);
// The audible deck's title: Player2's while the fader is below 1, else Player1's.
const std::string& audibletitle(const std::string& titleP1, const std::string& titleP2,
                                int32_t faderpos);
// Rewrites `path` with `text` as its only line (Windows-1252, CR LF). False on any error.
bool writestreaminfofile(const std::string& path, const std::string& text);

// The window's logic; the host registers it on the bus (kClassName) and serves it.
class TStreamInfo : public winmsg::WindowHandler {
  public:
    TStreamInfo();

    // The step at the end of every console tick. True when the caption changed.
    bool update(const std::string& titleP1, const std::string& titleP2, int32_t faderpos,
                const RKonfig& cfg);
    std::string caption() const;

    int64_t onSend(uint32_t msg, int64_t wparam, int64_t lparam) override;
    std::string windowText() override { return caption(); }
    // Never shown, whatever a peer asks.
    bool onShowState(winmsg::ShowState state) override;

  private:
    mutable std::mutex lock_;
    std::string caption_;
};

}  // namespace pk
