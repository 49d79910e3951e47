// The pictures of the documentation, made offscreen from the real windows:
//   cover_browser.png  the cover browser at 1280 × 720 over a few albums with drawn covers
//   list_print.pdf     a small result list through the list print
// Run through scripts/docs_screenshots.sh, which also turns the PDF's first page into a PNG.
//
//   docs_screenshots <output folder>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "app/ui/app_icon.h"
#include "indexing/mediaindex_unit.h"
#include "lists/dyngrid_unit.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/albflow.h"
#include "search/ui/printform.h"
#include "settings/konfig.h"

namespace {

namespace fs = std::filesystem;

struct Album {
    const char* artist;
    const char* title;
    int hue;
};

const std::vector<Album> kAlbums = {
    {"Die Ampeln", "Grüne Welle", 120},  {"Kiesgrube", "Steinschlag", 30},
    {"Nachtbus", "Linie 7", 230},        {"Frau Holle", "Schneegestöber", 190},
    {"Der Deich", "Ebbe und Flut", 200}, {"Löwenzahn", "Pusteblume", 55},
    {"Rostlaube", "Zündfunke", 10},      {"Polarlicht", "Nordwärts", 280},
    {"Kupferkessel", "Dampf", 25},       {"Waldrand", "Moos", 100},
};

struct IdleHost : pk::TAlbumFlowHost {
    bool openAlbum(int32_t, std::function<void()>) override { return false; }
    std::vector<std::string> resultTitles() override { return {}; }
    void playResult(int32_t) override {}
    int32_t faderpos() override { return 0; }
    pk::RFlowPlayer player(int) override { return {"Die Ampeln - Rotphase", 83'000}; }
    void remoteButton(int, bool) override {}
    void playButton() override {}
};

// A record sleeve: a diagonal gradient in the album's colour, a disc and the two names.
QImage drawCover(const Album& album) {
    QImage cover(300, 300, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 300, 300);
    sky.setColorAt(0, QColor::fromHsv(album.hue, 160, 240));
    sky.setColorAt(1, QColor::fromHsv((album.hue + 40) % 360, 220, 90));
    painter.fillRect(cover.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20, 200));
    painter.drawEllipse(QPoint(150, 130), 90, 90);
    painter.setBrush(QColor::fromHsv(album.hue, 90, 250));
    painter.drawEllipse(QPoint(150, 130), 26, 26);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 226, 300, 36), Qt::AlignCenter, QString::fromUtf8(album.artist));
    font.setPixelSize(22);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 260, 300, 30), Qt::AlignCenter, QString::fromUtf8(album.title));
    return cover;
}

// One folder per album with a title file and its cover; the index and the album grid over them.
bool makeAlbums(const std::string& root, pk::TDbDynGrid& index, pk::TdynGrid& grid) {
    fs::create_directories(root + "index");
    pk::TDbDynGrid writer("writer");
    if (!pk::createMediaIndexFile(writer, root + "index/alben.db") ||
        !writer.db_init(root + "index/", {"alben"}, pk::kMemModeAll))
        return false;
    grid.setcolcount(3);
    grid.setrowcount(static_cast<int32_t>(kAlbums.size()));
    for (size_t i = 0; i < kAlbums.size(); ++i) {
        const std::string name = std::string(kAlbums[i].artist) + " - " + kAlbums[i].title;
        const std::string folder = root + name + "/";
        fs::create_directories(folder);
        std::ofstream(folder + "01.mp3") << "x";
        if (!drawCover(kAlbums[i]).save(QString::fromStdString(folder + "cover.png")) ||
            writer.db_addrow({name + " - Eins", folder + "01.mp3", "", "\t"}) < 0)
            return false;
        const auto row = static_cast<int32_t>(i);
        grid.setcell(0, row, name);
        grid.setcell(1, row, "1");
        grid.setcell(2, row, std::to_string(i));
    }
    writer.db_done();
    return index.db_init(root + "index/", {"alben"}, pk::kMemModeAll);
}

void runEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool coverBrowser(const std::string& root, const QString& png) {
    pk::TDbDynGrid index("docsalben");
    pk::TdynGrid grid("Albenexplorer_ERG");
    if (!makeAlbums(root, index, grid))
        return false;
    IdleHost host;
    pk::Talbflow flow(grid, index, host);
    flow.showFlow(0, static_cast<int32_t>(kAlbums.size()) - 1);
    runEvents(1500);  // the worker delivers the covers, the move timer settles
    const QImage shot = flow.grab().toImage();
    flow.close();
    index.db_done();
    std::printf("cover browser %dx%d\n", shot.width(), shot.height());
    return shot.size() == QSize(1280, 720) && shot.save(png);
}

bool listPrint(const std::string& root, const QString& pdf) {
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"Die Ampeln - Grüne Welle - Vorfahrt", "03:12"},
        {"Die Ampeln - Grüne Welle - Stau am Ring", "04:05"},
        {"Kiesgrube - Steinschlag - Förderband", "02:48"},
        {"Nachtbus - Linie 7 - Endhaltestelle", "05:31"},
        {"Frau Holle - Schneegestöber - Federbett", "03:57"},
        {"Löwenzahn - Pusteblume - Wiese", "02:20"},
    };
    fs::create_directories(root + "liste");
    pk::TDbDynGrid writer("writer");
    if (!pk::createMediaIndexFile(writer, root + "liste/druck.db") ||
        !writer.db_init(root + "liste/", {"druck"}, pk::kMemModeAll))
        return false;
    for (size_t i = 0; i < titles.size(); ++i) {
        pk::RMediaSubfields fields;
        fields[static_cast<size_t>(pk::msf_duration - 1)] = titles[i].second;
        const std::string path = root + "liste/" + std::to_string(i) + ".mp3";
        if (writer.db_addrow({titles[i].first, path, "", pk::joinMediaSubfields(fields)}) < 0)
            return false;
    }
    writer.db_done();
    pk::TDbDynGrid index("Backupgrid");
    if (!index.db_init(root + "liste/", {"druck"}, pk::kMemModeAll))
        return false;
    pk::TResultGrid result(index);
    for (int32_t i = 0; i < static_cast<int32_t>(titles.size()); ++i)
        result.addhit(i, index.getcell(0, i));
    result.removetrailingempty();

    pk::ScriptedDialogs dialogs;  // the numbering question: no
    dialogs.answers = {pk::DialogButton::No};
    pk::ScopedDialogs scope(dialogs);
    pk::konfigUpdate([](pk::RKonfig& k) { k.AlsEigeneSpalte = 0; });
    bool printed = false;
    {
        pk::Tprintform window(result);
        window.setLogo(pk::crateIconPixmap(64).toImage());  // the program's own logo
        window.druckerwahl = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return printed = true;
        };
        window.suchergebnisdrucken();
    }
    index.db_done();
    return printed && QFile::exists(pdf);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: docs_screenshots <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    int qargc = 1;
    QApplication app(qargc, argv);
    pk::initfiletypes("", "", "");
    pk::konfig().coveroptdatei.clear();
    const std::string root =
        QDir::tempPath().toStdString() + "/docs_screenshots_" + std::to_string(getpid()) + "/";
    bool ok = coverBrowser(root + "alben/", out + "/cover_browser.png");
    if (!ok)
        std::fprintf(stderr, "the cover browser picture failed\n");
    if (!listPrint(root, out + "/list_print.pdf")) {
        std::fprintf(stderr, "the list print failed\n");
        ok = false;
    }
    fs::remove_all(root);
    return ok ? 0 : 1;
}
