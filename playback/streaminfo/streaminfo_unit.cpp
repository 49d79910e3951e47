/*
 * Builds the stream information caption from prefix, audible title and suffix and keeps it under a
 * mutex for readers on other threads. update stores a changed caption and then, outside the lock,
 * mirrors it into the optional file, so unchanged ticks neither rewrite the file nor report a
 * change.
 */
#include "playback/streaminfo/streaminfo_unit.h"

#include "platform/atomic_file.h"
#include "platform/encodings.h"
#include "platform/textrules.h"
#include "playback/streaminfo/streaminfo_messages.h"

namespace pk {

std::string streaminfotext(const std::string& vorn, const std::string& title,
                           const std::string& hinten) {
    // For example, prefix "Radio", title "A" and an empty suffix give "Radio - A".
    std::string text = vorn;
    if (!vorn.empty()) {
        text += streaminfomsg::kSeparator;
    }
    text += title;
    if (!hinten.empty()) {
        text += streaminfomsg::kSeparator;
    }
    return text + hinten;
}

const std::string& audibletitle(const std::string& titleP1, const std::string& titleP2,
                                int32_t faderpos) {
    // A fader at exactly 0 counts as Player2.
    return faderpos < 1 ? titleP2 : titleP1;
}

bool writestreaminfofile(const std::string& path, const std::string& text) {
    std::string error;
    // The error text is dropped; only success or failure is reported.
    return writeFileAtomically(path, utf8ToCp1252(text) + "\r\n", &error);
}

TStreamInfo::TStreamInfo() : caption_(streaminfomsg::kInitialCaption) {}

bool TStreamInfo::update(const std::string& titleP1, const std::string& titleP2, int32_t faderpos,
                         const RKonfig& cfg) {
    const std::string text = streaminfotext(
        cfg.sitext_vorn, audibletitle(titleP1, titleP2, faderpos), cfg.sitext_hinten);
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (text == caption_) {
            return false;
        }
        caption_ = text;
    }
    const std::string file = trim(cfg.streaminfdatei);
    if (cfg.streaminfdateiaktiv && !file.empty()) {
        writestreaminfofile(file, text);  // errors are ignored
    }
    return true;
}

std::string TStreamInfo::caption() const {
    std::lock_guard<std::mutex> hold(lock_);
    return caption_;
}

int64_t TStreamInfo::onSend(uint32_t, int64_t, int64_t) {
    return 0;
}

bool TStreamInfo::onShowState(winmsg::ShowState) {
    return false;
}

}  // namespace pk
