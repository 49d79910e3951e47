// "Ok", "Abbruch", "Vorherige", "Nächste": the result for the caller and the save. Both tags are
// written into a copy of the file beside it, which replaces the file only when both writes
// succeeded, so a failure leaves the file as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "media/saferewrite.h"
#include "media/tag_adapter_unit.h"
#include "media/tag_toolbox_unit.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/textrules.h"
#include "tageditor/tageditor_logic.h"
#include "tageditor/tageditor_messages.h"

namespace pk {

namespace {

std::string savefailure(std::string_view side, const std::string& error) {
    return std::string(temsg::kSpeichernFehler) + std::string(side) + std::string(kMsgBreak) + "(" +
           error + ")";
}

std::string withprefix(const std::string& message) {
    const std::string prefix(temsg::kSpeichernFehler);
    return message.starts_with(prefix) ? message : prefix + std::string(kMsgBreak) + message;
}

void replaceall(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); !from.empty() && at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

constexpr std::string_view kCopyPrefix = ".pk-tagedit-";

// Copies left by a save that was killed: ours, and older than an hour (a younger one may
// belong to a save running in another process).
void removestalecopies(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto limit = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (name.starts_with(kCopyPrefix) && it->is_regular_file(ignored) &&
            it->last_write_time(ignored) < limit)
            std::filesystem::remove(it->path(), ignored);
    }
}

// A copy of the file in its real folder, with its extension (the tag classes choose by it).
// A failure names the file, as the platform's reason alone would not.
bool workingcopy(const std::string& fileName, std::string& copy, std::string& error) {
    const auto fail = [&](const std::string& reason) {
        error = fileName + ": " + reason;
        return false;
    };
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(fileName, ec);
    if (ec)
        return fail(ec.message());
    removestalecopies(real.parent_path());
    const std::string ext = extractFileExt(real.filename().string());
    std::string pattern =
        (real.parent_path() / (std::string(kCopyPrefix) + "XXXXXX")).string() + ext;
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(ext.size()));
    if (fd < 0)
        return fail(std::strerror(errno));
    ::close(fd);
    copy = pattern;
    if (!std::filesystem::copy_file(real, copy, std::filesystem::copy_options::overwrite_existing,
                                    ec)) {
        ::unlink(copy.c_str());
        return fail(ec.message());
    }
    return true;
}

// The user edited one file: a writer's message about the working copy, or about the temporary
// file it rewrites the copy through (named by its folder while it has no name), names that file.
void namethefile(std::string& error, const std::string& copy, const std::string& fileName) {
    replaceall(error, copy, fileName);
    const std::string folder = extractFilePath(copy);
    std::string named;
    for (size_t at = error.find(folder); !folder.empty() && at != std::string::npos;
         at = error.find(folder, at + named.size())) {
        const size_t rest = at + folder.size();
        const size_t end = error.find_first_of(": ", rest);
        const std::string name = error.substr(rest, end == std::string::npos ? end : end - rest);
        named = name.empty() || isrewritetempname(name) ? fileName : folder + name;
        error.replace(at, folder.size() + name.size(), named);
    }
}

}  // namespace

void TTageditorLogic::fillResult() {
    ext_->o_anzeigename = displayname(state_.rich, state_.simple, state_.fileName);
    ext_->o_gruppen = groupstext(state_.groups);
    ext_->o_wertung = state_.ratingOn ? state_.rating : 0;
}

void TTageditorLogic::ok() {
    if (ext_ != nullptr) {
        if (ext_->o_aktion == oa_Cancel)
            ext_->o_aktion = oa_Ok;
        fillResult();
    }
    if (state_.changed && !save()) {
        view_.hideStatus();
        return;  // the window stays open with its values
    }
    status(temsg::kOberflaecheLoeschen);
    finish();
}

void TTageditorLogic::finish() {
    view_.hideStatus();
    view_.closeWindow();
}

void TTageditorLogic::abbruch() {
    // A failed save may have set the action already; leaving without saving is a cancel.
    if (ext_ != nullptr && ext_->o_aktion != oa_AutoOk)
        ext_->o_aktion = oa_Cancel;
    finish();
}

void TTageditorLogic::vorherige() {
    if (ext_ != nullptr)
        ext_->o_aktion = oa_Prev;
    ok();
}

void TTageditorLogic::naechste() {
    if (ext_ != nullptr)
        ext_->o_aktion = oa_Next;
    ok();
}

bool TTageditorLogic::save() {
    if (state_.fileName.empty()) {
        dialogs().warning(temsg::kNameUnbekannt);
        return false;
    }
    if (!fileexists(state_.fileName)) {
        dialogs().warning(temsg::kNameFehlt);
        return false;
    }
    status(temsg::kSpeichernVorbereitet);
    clearreadonly(state_.fileName);
    status(temsg::kAktualisieren);
    std::string error;
    if (!writeTags(error)) {
        dialogs().warning(withprefix(error));
        return false;
    }
    return true;
}

bool TTageditorLogic::writeTags(std::string& error) {
    if (!state_.simpleEditable && !state_.richEditable)
        return true;
    std::string copy;
    if (!workingcopy(state_.fileName, copy, error))
        return false;
    const bool done = writeTagsInto(copy, error) && replacefile(copy, state_.fileName, error);
    if (!done) {
        ::unlink(copy.c_str());
        namethefile(error, copy, state_.fileName);
    }
    return done;
}

bool TTageditorLogic::writeTagsInto(const std::string& target, std::string& error) {
    if (state_.simpleEditable) {
        status(temsg::kAktualisierenEinfach);
        fTagS.setsupportedtags(state_.simple);
        if (!fTagS.savetofile(target))
            return error = savefailure(temsg::kSimpleTag, fTagS.error()), false;
    }
    if (state_.richEditable) {
        status(temsg::kAktualisierenErweitert);
        RAdvancedTags tags = state_.rich;
        tags.v_groups = groupstext(state_.groups);
        tags.v_rating = state_.ratingOn ? state_.rating : 0;
        fTagA.setsupportedtags(tags);
        lastPercent_ = -1;
        const PcbTagUserProcess progress = [this](int64_t ges, int64_t done,
                                                  const std::string& inf) {
            const auto percent = static_cast<int32_t>(
                ges > 0 ? std::lround(static_cast<double>(done) * 100.0 / static_cast<double>(ges))
                        : 0);
            if (percent != lastPercent_) {
                lastPercent_ = percent;
                status(std::string(temsg::kAktualisiereTag) + " " + inf + " (" +
                       std::to_string(percent) + "%)");
            }
        };
        if (!fTagA.savetofile(target, progress, state_.unicode))
            return error = savefailure(temsg::kAdvancedTag, fTagA.Error()), false;
    }
    return true;
}

}  // namespace pk
