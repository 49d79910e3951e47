// The pictures of the documentation, made offscreen from the real windows:
//   cover_browser.png  the cover browser at 1280 × 720 over a few albums with drawn covers
//   list_print.pdf     a small result list through the list print
//   main_window.png    the main window listing every title of those albums (the screenshot
//                      of the AppStream data)
// Run through scripts/docs_screenshots.sh, which also turns the PDF's first page into a PNG.
//
//   docs_screenshots <output folder>
#include <unistd.h>

#include <QAbstractButton>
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
#include <functional>
#include <string>
#include <vector>

#include "_ShareIntern/units/db/dbdyngrid_unit.h"
#include "app/ui/app_icon.h"
#include "app/ui/mainform.h"
#include "app/ui/program_windows.h"
#include "indexing/mediaindex_unit.h"
#include "lists/dyngrid_unit.h"
#include "media/filetype_unit.h"
#include "platform/scripted_dialogs.h"
#include "platform/version.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search/ui/albflow.h"
#include "search/ui/printform.h"
#include "settings/konfig.h"

namespace {

namespace fs = std::filesystem;

// hue is an HSV hue in degrees, used as the base colour of the drawn cover.
struct Album {
    const char* artist;
    const char* title;
    int hue;
};

// The position in this list is the album's row in the grid and the number stored in its third
// column.
const std::vector<Album> kAlbums = {
    {"Die Ampeln", "Grüne Welle", 120},  {"Kiesgrube", "Steinschlag", 30},
    {"Nachtbus", "Linie 7", 230},        {"Frau Holle", "Schneegestöber", 190},
    {"Der Deich", "Ebbe und Flut", 200}, {"Löwenzahn", "Pusteblume", 55},
    {"Rostlaube", "Zündfunke", 10},      {"Polarlicht", "Nordwärts", 280},
    {"Kupferkessel", "Dampf", 25},       {"Waldrand", "Moos", 100},
};

// A cover-browser host that opens nothing, lists no results and reports a fixed player name and
// value, so the browser can be shown without a running player.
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
    // The gradient ends 40 degrees further round the hue circle; for example, hue 280 ends at 320,
    // and the modulo wraps any value past 359.
    sky.setColorAt(1, QColor::fromHsv((album.hue + 40) % 360, 220, 90));
    painter.fillRect(cover.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20, 200));
    // A dark disc of radius 90 with a coloured label of radius 26, both centred above the two text
    // bands at y 226 and 260.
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
    // A separate writer builds alben.db and is closed before the caller's index opens the same
    // folder, so the index reads the finished file.
    fs::create_directories(root + "index");
    pk::TDbDynGrid writer("writer");
    if (!pk::createMediaIndexFile(writer, root + "index/alben.db") ||
        !writer.db_init(root + "index/", {"alben"}, pk::kMemModeAll))
        return false;
    // Three columns per album: its "artist - title" name, the text "1" and its list index.
    grid.setcolcount(3);
    grid.setrowcount(static_cast<int32_t>(kAlbums.size()));
    for (size_t i = 0; i < kAlbums.size(); ++i) {
        const std::string name = std::string(kAlbums[i].artist) + " - " + kAlbums[i].title;
        const std::string folder = root + name + "/";
        fs::create_directories(folder);
        // A one-byte file, so the path stored in the index exists on disk.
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

// Runs a local event loop for `ms` milliseconds so that timers, painting and queued signals are
// processed, and blocks until then.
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
    // Shows every row of the grid, from 0 to the last album.
    flow.showFlow(0, static_cast<int32_t>(kAlbums.size()) - 1);
    runEvents(1500);  // the worker delivers the covers, the move timer settles
    const QImage shot = flow.grab().toImage();
    flow.close();
    index.db_done();
    std::printf("cover browser %dx%d\n", shot.width(), shot.height());
    // Any size other than 1280 × 720 counts as failure and nothing is saved.
    return shot.size() == QSize(1280, 720) && shot.save(png);
}

// Writes six titles with their durations into liste/druck.db, loads them as search hits and prints
// them through Tprintform into a PDF.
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
        // The subfield array is indexed by the subfield number minus one.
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
    // The scripted answers stay active until this function returns, so they cover the print below.
    pk::ScopedDialogs scope(dialogs);
    pk::konfigUpdate([](pk::RKonfig& k) { k.AlsEigeneSpalte = 0; });
    bool printed = false;
    {
        pk::Tprintform window(result);
        window.setLogo(pk::crateIconPixmap(64).toImage());  // the program's own logo
        // Replaces the printer choice: it directs output to the PDF file and records that printing
        // was reached. The assignment also returns true.
        window.druckerwahl = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return printed = true;
        };
        window.suchergebnisdrucken();
    }
    index.db_done();
    // Counts as success only if the printer callback ran and the file exists.
    return printed && QFile::exists(pdf);
}

// Checks `done` before each 50 ms round of events and gives up once `ms` has passed. For 10000
// this is at most 200 rounds; a condition that is already true returns at once without running
// events.
bool waitUntil(const std::function<bool()>& done, int ms) {
    for (int waited = 0; !done(); waited += 50) {
        if (waited >= ms)
            return false;
        runEvents(50);
    }
    return true;
}

// The index "Alben": three titles of every album, with the fields the grid shows.
bool makeTitleIndex(const std::string& folder, const std::string& music) {
    const std::vector<const char*> titles = {
        "Auftakt",   "Mittagspause", "Heimweg",      "Sonnenseite", "Regenschauer",
        "Nachtruhe", "Kreisverkehr", "Feierabend",   "Gegenwind",   "Fernweh",
        "Zugabe",    "Ausklang",     "Morgengrauen", "Landstraße",  "Funkstille"};
    const std::vector<const char*> genres = {"Rock", "Pop", "Jazz", "Electronic", "Folk"};
    fs::create_directories(folder);
    pk::TDbDynGrid writer("writer");
    if (!pk::createMediaIndexFile(writer, folder + "Alben.db") ||
        !writer.db_init(folder, {"Alben"}, pk::kMemModeAll))
        return false;
    for (size_t i = 0; i < kAlbums.size(); ++i) {
        for (size_t j = 0; j < 3; ++j) {
            // Cycles through the 15 names: album i, row j takes name (3i + j) mod 15, so album 5,
            // row 0 reuses "Auftakt".
            const std::string title = titles[(i * 3 + j) % titles.size()];
            // Durations range from 140 to 299 seconds. For example, i = 1 and j = 2 give 140 + (37
            // + 106) mod 160 = 283 s, which is "04:43"; eight bytes hold "MM:SS" and the
            // terminator.
            const int seconds = 140 + static_cast<int>((i * 37 + j * 53) % 160);
            char duration[8];
            std::snprintf(duration, sizeof duration, "%02d:%02d", seconds / 60, seconds % 60);
            pk::RMediaSubfields fields;
            auto set = [&](pk::mediasubfield field, std::string value) {
                fields[static_cast<size_t>(field - 1)] = std::move(value);
            };
            set(pk::msf_album, kAlbums[i].title);
            set(pk::msf_duration, duration);
            set(pk::msf_genre, genres[i % genres.size()]);
            set(pk::msf_rating, std::to_string(1 + (i + j) % 5));
            set(pk::msf_track, std::to_string(j + 1));
            set(pk::msf_year, std::to_string(1994 + 3 * i));
            const std::string name = std::string(kAlbums[i].artist) + " - " + title;
            const std::string path = music + kAlbums[i].artist + "/" + title + ".mp3";
            if (writer.db_addrow({name, path, "", pk::joinMediaSubfields(fields)}) < 0)
                return false;
        }
    }
    writer.db_done();
    return true;
}

// The main window as a returning user sees it: the index "Alben" loaded, "Alle" pressed.
bool mainWindow(const std::string& root, const QString& png) {
    const std::string data = root + "appdata/Plattenkiste/";
    if (!makeTitleIndex(data + "index/", root + "Musik/"))
        return false;
    // Written before FormCreate so that startup finds this configuration in the data folder.
    std::ofstream(data + "Plattenkiste.INI")
        << "[KONFIG]\nAKTUELL=Alben\nALBENEXPLORER=0\nINSTDATUM=1\nPROGVERS="
        << pk::programVersion() << "\n";
    // Its bus windows stay in a folder of their own, away from a running Plattenkiste.
    fs::create_directories(root + "run");
    // Set to owner-only access, as the XDG base directory rules require of XDG_RUNTIME_DIR, before
    // the variable points there and before the form is created.
    fs::permissions(root + "run", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root + "run").c_str(), 1);

    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope(dialogs);
    pk::RStartupInput input;
    input.executablePath = root + "bin/Plattenkiste";
    input.bases = {root + "appdata", ""};
    pk::TMainform form;
    if (!form.FormCreate(input))
        return false;
    pk::TProgramWindows windows;
    form.attachWindows(&windows);
    form.resize(1100, 640);
    // Waits up to 10 s for startup to finish and for any search to end; a timeout fails the
    // picture.
    if (!waitUntil([&] { return form.startup().state().FbStartExecuted && !form.searching(); },
                   10000))
        return false;
    QAbstractButton* all = nullptr;
    // The button is found by its label; if several match, the last one wins.
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->text() == QStringLiteral("Alle"))
            all = button;
    }
    if (all == nullptr)
        return false;
    all->click();
    if (!waitUntil([&] { return !form.searching() && !form.infoThreadReading(); }, 10000))
        return false;
    // Gives pending events another 500 ms before the grab.
    runEvents(500);
    const QImage shot = form.grab().toImage();
    form.close();
    // Texts shown by dialogs during the run are echoed so that unexpected messages appear in the
    // log.
    for (const std::string& text : dialogs.texts())
        std::printf("main window said: %s\n", text.c_str());
    std::printf("main window %dx%d\n", shot.width(), shot.height());
    return shot.save(png);
}

}  // namespace

// Exits with 2 on wrong usage, 1 if any picture failed and 0 otherwise. Every picture is tried
// even after an earlier one fails.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: docs_screenshots <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Qt gets only the program name, so the folder argument is never parsed as a Qt option.
    int qargc = 1;
    QApplication app(qargc, argv);
    pk::initfiletypes("", "", "");
    pk::konfig().coveroptdatei.clear();
    // A per-process folder under the temp path, removed again at the end whatever the outcome.
    const std::string root =
        QDir::tempPath().toStdString() + "/docs_screenshots_" + std::to_string(getpid()) + "/";
    bool ok = coverBrowser(root + "alben/", out + "/cover_browser.png");
    if (!ok)
        std::fprintf(stderr, "the cover browser picture failed\n");
    if (!listPrint(root, out + "/list_print.pdf")) {
        std::fprintf(stderr, "the list print failed\n");
        ok = false;
    }
    if (!mainWindow(root + "hauptfenster/", out + "/main_window.png")) {
        std::fprintf(stderr, "the main window picture failed\n");
        ok = false;
    }
    fs::remove_all(root);
    return ok ? 0 : 1;
}
