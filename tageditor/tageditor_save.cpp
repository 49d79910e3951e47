// "Ok", "Abbruch", "Vorherige", "Nächste": the result for the caller and the save. Both tags are
// written into a copy of the file beside it, the rich tag first, and the copy replaces the file
// only when both writes succeeded, so a failure leaves the file as it was.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <random>
#include <string_view>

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

// Copies left by a save that was killed: ours, and untouched for an hour (a younger one may
// belong to a save running in another process). A copy that is still a second name of its file
// carries the file's old time; making the name touched the change time.
void removestalecopies(const std::filesystem::path& folder) {
    std::error_code ec;
    const time_t limit = std::time(nullptr) - 3600;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        struct stat st {};
        if (!it->path().filename().string().starts_with(kCopyPrefix) ||
            ::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (st.st_mtime < limit && (st.st_nlink == 1 || st.st_ctime < limit))
            ::unlink(it->path().c_str());
    }
}

// A fresh name for the copy in the file's real folder, with its extension (the tag classes
// choose by it): `link` gives the file a second name there, else an empty file is made.
bool newcopyname(const std::filesystem::path& real, bool link, std::string& copy) {
    static thread_local std::mt19937 generator{std::random_device{}()};
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<size_t> pick(0, kLetters.size() - 1);
    const std::string ext = extractFileExt(real.filename().string());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = std::string(kCopyPrefix);
        for (int i = 0; i < 6; ++i)
            name += kLetters[pick(generator)];
        copy = (real.parent_path() / name).string() + ext;
        const int made = link ? ::link(real.c_str(), copy.c_str())
                              : ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (made >= 0)
            return link || ::close(made) == 0;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool samefile(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The copy the tags are written into. With `linked` it starts as a second name of the file,
// which costs no copying: the rich tag's writer composes a new file and renames it over that
// name, and only then is anything written in place. Where the file system has no second
// names, and always without `linked`, the bytes are copied.
// A failure names the file, as the platform's reason alone would not.
bool workingcopy(const std::string& fileName, bool linked, std::string& copy, std::string& error) {
    const auto fail = [&](const std::string& reason) {
        error = fileName + ": " + reason;
        return false;
    };
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(fileName, ec);
    if (ec)
        return fail(ec.message());
    removestalecopies(real.parent_path());
    if (linked && newcopyname(real, true, copy))
        return true;
    if (!newcopyname(real, false, copy))
        return fail(std::strerror(errno));
    if (!std::filesystem::copy_file(real, copy, std::filesystem::copy_options::overwrite_existing,
                                    ec)) {
        ::unlink(copy.c_str());
        return fail(ec.message());
    }
    return true;
}

// Turns a copy that is still a second name of the file into a copy of its own.
bool detachcopy(const std::string& fileName, std::string& copy, std::string& error) {
    if (!samefile(copy, fileName))
        return true;
    ::unlink(copy.c_str());
    return workingcopy(fileName, false, copy, error);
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
    if (!workingcopy(state_.fileName, state_.richEditable, copy, error))
        return false;
    const bool done = writeTagsInto(copy, error) && replacefile(copy, state_.fileName, error);
    if (!done) {
        ::unlink(copy.c_str());
        namethefile(error, copy, state_.fileName);
    }
    return done;
}

bool TTageditorLogic::writeTagsInto(std::string& target, std::string& error) {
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
    if (state_.simpleEditable) {
        if (!detachcopy(state_.fileName, target, error))
            return false;
        status(temsg::kAktualisierenEinfach);
        fTagS.setsupportedtags(state_.simple);
        if (!fTagS.savetofile(target))
            return error = savefailure(temsg::kSimpleTag, fTagS.error()), false;
    }
    return true;
}

}  // namespace pk
