// Files on the clipboard: the exact bytes of each format, for names with blanks, umlauts and
// the characters a URL must escape.
#include "platform/ui/clipboard_files.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>
#include <memory>

namespace {

// One path with blanks and umlauts, one with #, % and ?, which a URL must escape.
const std::vector<std::string> kPaths{"/musik/Neuer Ordner/Größe 1.mp3", "/musik/a#b%c?.flac"};

TEST(ClipboardFiles, EachFormatHoldsTheFilesInItsOwnForm) {
    std::unique_ptr<QMimeData> data(pk::fileListMimeData(kPaths));
    // Each file becomes a percent-encoded file URL, non-ASCII letters as escaped UTF-8 bytes, and
    // every line ends with CR LF, the last one too.
    EXPECT_EQ(data->data("text/uri-list"),
              "file:///musik/Neuer%20Ordner/Gr%C3%B6%C3%9Fe%201.mp3\r\n"
              "file:///musik/a%23b%25c%3F.flac\r\n");
    // The GNOME form starts with a "copy" line and joins the URLs with LF, with no line end after
    // the last.
    EXPECT_EQ(data->data("x-special/gnome-copied-files"),
              "copy\n"
              "file:///musik/Neuer%20Ordner/Gr%C3%B6%C3%9Fe%201.mp3\n"
              "file:///musik/a%23b%25c%3F.flac");
    // Plain text holds the paths unescaped, joined by LF with nothing after the last.
    EXPECT_EQ(data->data("text/plain"), "/musik/Neuer Ordner/Größe 1.mp3\n/musik/a#b%c?.flac");
    // A file manager reads the list back to the same files.
    ASSERT_EQ(data->urls().size(), 2);
    EXPECT_EQ(data->urls()[0].toLocalFile().toStdString(), kPaths[0]);
    EXPECT_EQ(data->urls()[1].toLocalFile().toStdString(), kPaths[1]);
}

TEST(ClipboardFiles, OneFileAndTheClipboardItself) {
    std::unique_ptr<QMimeData> one(pk::fileListMimeData({"/a b.mp3"}));
    EXPECT_EQ(one->data("text/uri-list"), "file:///a%20b.mp3\r\n");
    EXPECT_EQ(one->data("x-special/gnome-copied-files"), "copy\nfile:///a%20b.mp3");
    EXPECT_EQ(one->data("text/plain"), "/a b.mp3");

    // The same data goes onto the application clipboard and is read back from it.
    pk::copyFilesToClipboard(kPaths);
    const QMimeData* shared = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->data("x-special/gnome-copied-files"),
              "copy\n"
              "file:///musik/Neuer%20Ordner/Gr%C3%B6%C3%9Fe%201.mp3\n"
              "file:///musik/a%23b%25c%3F.flac");
    EXPECT_EQ(shared->text(), "/musik/Neuer Ordner/Größe 1.mp3\n/musik/a#b%c?.flac");
}

}  // namespace
