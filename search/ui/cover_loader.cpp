/*
 * Runs one worker thread that takes jobs from a shared deque under mutex_ and reads each picture
 * with the lock released. It then queues store onto the loader's own thread, which updates the
 * cache and emits ready. The cache and its recency list are touched only on the loader's thread,
 * and the deque and flags only under the mutex. configure should run before request, because each
 * job copies the side and pattern that are current when it is requested.
 */
#include "search/ui/cover_loader.h"

#include <QMetaObject>
#include <algorithm>

#include "media/tag_adapter_unit.h"
#include "search/albums/album_flow.h"

namespace pk {

TCoverLoader::TCoverLoader(TDbDynGrid& index, QObject* parent) : QObject(parent), index_(index) {}

TCoverLoader::~TCoverLoader() {
    {
        // stop_ is set under the lock so the worker's wait sees it; join then waits for any load
        // in progress to finish.
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void TCoverLoader::configure(int side, const std::string& coverPattern, int capacity) {
    if (side != side_ || coverPattern != pattern_) {
        cache_.clear();
        recent_.clear();
    }
    side_ = side;
    pattern_ = coverPattern;
    // A capacity below 1 is raised to 1, so store still keeps the newest picture.
    capacity_ = std::max(1, capacity);
}

std::optional<QImage> TCoverLoader::cached(int32_t album) {
    const auto found = cache_.constFind(album);
    if (found == cache_.constEnd())
        return std::nullopt;
    // Moving the album to the front marks it most recent; a miss changes nothing.
    recent_.remove(album);
    recent_.push_front(album);
    return *found;
}

void TCoverLoader::request(int32_t album, int64_t indexRow) {
    {
        std::lock_guard lock(mutex_);
        // An older job for the same album is dropped, so the album is read only once; placed at
        // the back, it is served next.
        std::erase_if(jobs_, [album](const RJob& job) { return job.album == album; });
        jobs_.push_back({album, indexRow, side_, pattern_});
        // The worker thread starts on the first request.
        if (!worker_.joinable())
            worker_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void TCoverLoader::retain(const std::vector<int32_t>& albums) {
    std::lock_guard lock(mutex_);
    std::erase_if(jobs_, [&](const RJob& job) {
        return std::find(albums.begin(), albums.end(), job.album) == albums.end();
    });
}

void TCoverLoader::cancel() {
    std::unique_lock lock(mutex_);
    jobs_.clear();
    // Waits until busy_ clears. A picture read just before this can still reach store through the
    // queue afterwards.
    wake_.wait(lock, [this] { return !busy_; });
}

void TCoverLoader::setPaused(bool paused) {
    {
        std::lock_guard lock(mutex_);
        paused_ = paused;
    }
    wake_.notify_all();
}

// The newest request first: the tile the user leafed to last is the one being looked at.
void TCoverLoader::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (!paused_ && !jobs_.empty()); });
        if (stop_)
            return;
        const RJob job = jobs_.back();
        jobs_.pop_back();
        busy_ = true;
        // The lock is released while reading so that requests can be queued or dropped in the
        // meantime.
        lock.unlock();
        const QImage picture = load(job);
        QMetaObject::invokeMethod(
            this, [this, job, picture] { store(job.album, job.side, picture); },
            Qt::QueuedConnection);
        lock.lock();
        busy_ = false;
        // cancel waits on this notification.
        wake_.notify_all();
    }
}

// The first embedded picture, else the cover file; scaled to the tile. Null when neither can be
// read.
QImage TCoverLoader::load(const RJob& job) const {
    const std::string file = flowfile(index_, job.indexRow);
    if (file.empty())
        return {};
    QImage picture;
    const TBytes embedded = embeddedcover(file);
    if (!embedded.empty())
        picture.loadFromData(embedded.data(), static_cast<int>(embedded.size()));
    if (picture.isNull()) {
        const std::string cover = findcover(file, job.pattern);
        const std::string format = coverformat(cover);
        if (!cover.empty())
            picture.load(QString::fromStdString(cover), format.empty() ? nullptr : format.c_str());
    }
    if (picture.isNull())
        return {};
    return picture.scaled(job.side, job.side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void TCoverLoader::store(int32_t album, int side, const QImage& picture) {
    if (side != side_)
        return;  // read for tiles of another size
    cache_.insert(album, picture);
    recent_.remove(album);
    recent_.push_front(album);
    // Evicts from the oldest end: with capacity 32, storing a 33rd album removes the back entry.
    while (static_cast<int>(recent_.size()) > capacity_) {
        cache_.remove(recent_.back());
        recent_.pop_back();
    }
    Q_EMIT ready(album);
}

}  // namespace pk
