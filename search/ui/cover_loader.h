#pragma once
// Cover pictures for the cover browser's tiles, read and decoded on a worker so that leafing
// never waits on a disk: the newest request is served first, requests for albums no longer shown
// are dropped, and the scaled pictures of the last albums are kept (an album without a picture
// is kept as a null image: its placeholder stays). Results come back on the user-interface
// thread through `ready`.
#include <QHash>
#include <QImage>
#include <QObject>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pk {

class TDbDynGrid;

class TCoverLoader : public QObject {
    Q_OBJECT
  public:
    explicit TCoverLoader(TDbDynGrid& index, QObject* parent = nullptr);
    ~TCoverLoader() override;

    // The tile side and the preferred cover file name; a new side empties the cache.
    void configure(int side, const std::string& coverPattern, int capacity);
    // The picture of an album when it is known (a null image: none).
    std::optional<QImage> cached(int32_t album);
    // Reads the picture of the album whose first file is `indexRow`.
    void request(int32_t album, int64_t indexRow);
    // Drops waiting requests of albums not in the list.
    void retain(const std::vector<int32_t>& albums);
    // Drops every waiting request and waits for the one being read.
    void cancel();
    // While paused the worker touches neither the index nor a file (a search is loading it).
    void setPaused(bool paused);

  Q_SIGNALS:
    void ready(int32_t album);

  private:
    struct RJob {
        int32_t album = 0;
        int64_t indexRow = 0;
        int side = 0;
        std::string pattern;
    };
    void run();
    QImage load(const RJob& job) const;
    void store(int32_t album, int side, const QImage& picture);

    TDbDynGrid& index_;
    int side_ = 0;
    std::string pattern_;
    int capacity_ = 32;
    QHash<int32_t, QImage> cache_;  // user-interface thread only
    std::list<int32_t> recent_;     // newest first

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<RJob> jobs_;
    bool busy_ = false;
    bool paused_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace pk
