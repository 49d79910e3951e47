// The list print on a real result grid into a PDF file: the printer choice, the questions with
// their exact texts, and the pages that come out.
#include "search/ui/printform.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <QApplication>
#include <QPrinter>
#include <filesystem>

#include "platform/processes.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"
#include "tests/search/search_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

// Pages of a PDF file as Qt writes them: one "/Type /Page" object each.
int pdfPages(const std::string& pdf) {
    int pages = 0;
    const std::string key = "/Type /Page";
    for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        if (at + key.size() < pdf.size() && pdf[at + key.size()] != 's')
            ++pages;
    }
    return pages;
}

// The text of a PDF file as pdftotext reads it back, in its layout; empty when it fails. The tool
// comes with the build's packages: its absence is a failure, not a reason to skip.
std::string pdfText(const std::string& pdf) {
    const std::string text = pdf + ".txt";
    std::string error;
    const auto child =
        pk::spawnProgram("pdftotext", {"-layout", "-enc", "UTF-8", pdf, text}, error);
    int status = -1;
    if (child && ::waitpid(*child, &status, 0) == *child && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0)
        return pk::test::readBytes(text);
    ADD_FAILURE() << "pdftotext (poppler-utils) did not run: " << error << " status " << status;
    return {};
}

class Printform : public searchtest::SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        saved_ = pk::konfig();
        pk::konfigUpdate([](pk::RKonfig& k) { k.AlsEigeneSpalte = 1; });
        pdf = dir.path() + "liste.pdf";
    }
    void TearDown() override {
        window.reset();
        pk::konfigUpdate([this](pk::RKonfig& k) { k = saved_; });
    }
    // A result grid of `n` rows and the print window over it, printing into the PDF file.
    void list(int n) {
        std::vector<searchtest::Row> rows;
        for (int i = 0; i < n; ++i) {
            rows.push_back({"Titel " + std::to_string(i),
                            dir.path() + std::to_string(i) + ".mp3",
                            {{pk::msf_duration, "03:00"}}});
        }
        ASSERT_TRUE(searchtest::buildIndex(index, dir.path(), "druck", rows));
        for (int i = 0; i < n; ++i)
            result.addhit(i, index.getcell(0, i));
        result.removetrailingempty();
        window = std::make_unique<pk::Tprintform>(result);
        QImage logo(32, 16, QImage::Format_RGB32);
        logo.fill(Qt::darkRed);
        window->setLogo(logo);
        window->druckerwahl = [this](QPrinter& printer) {
            ++choices;
            EXPECT_EQ(printer.docName(), "Listendruck");
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(pdf));
            return printerChosen;
        };
    }

    pk::TDbDynGrid index{"Backupgrid"};
    pk::TResultGrid result{index};
    std::unique_ptr<pk::Tprintform> window;
    std::string pdf;
    int choices = 0;
    bool printerChosen = true;

  private:
    pk::RKonfig saved_;
};

TEST_F(Printform, OpeningPrintsTheResultGridAfterTheQuestions) {
    list(3);
    dialogs.inputs = {std::string("120")};
    dialogs.answers = {pk::DialogButton::No};
    window->show();  // what the main window's command does
    EXPECT_EQ(choices, 1);
    ASSERT_EQ(dialogs.queries.size(), 1u);
    EXPECT_EQ(dialogs.queries[0].caption, "Druckerkonfiguration:");
    EXPECT_EQ(dialogs.queries[0].prompt, "Bitte Position für Infospalte eingeben (mm von links):");
    EXPECT_EQ(dialogs.queries[0].initial, "150");
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Sollen Dateien und Verzeichnisse durchnummeriert werden?\n\r\n\r"
                           "(dies ist u.a. für einige mobile MP3Player/Autoradios nützlich)"});
    const std::string bytes = pk::test::readBytes(pdf);
    EXPECT_TRUE(bytes.starts_with("%PDF"));
    EXPECT_EQ(pdfPages(bytes), 1);
    const std::string text = pdfText(pdf);
    for (const char* line : {"Plattenkiste Suchergebnis", "Titel 0", "Titel 1", "Titel 2",
                             "Anzahl der Titel: 3", "Spiellänge: 9 Minuten, 0 Sekunden"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The information column: each row's duration on the row's line, the information thread
    // having filled none of them.
    for (int i = 0; i < 3; ++i) {
        const std::string title = "Titel " + std::to_string(i);
        const size_t at = text.find(title);
        ASSERT_NE(at, std::string::npos) << title;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        EXPECT_NE(line.find("03:00"), std::string::npos) << line;
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->druckt());
}

TEST_F(Printform, SeventyRowsTakeTwoPages) {
    list(70);
    pk::konfigUpdate([](pk::RKonfig& k) { k.AlsEigeneSpalte = 0; });  // no position asked
    dialogs.answers = {pk::DialogButton::Yes};
    window->suchergebnisdrucken();
    EXPECT_TRUE(dialogs.queries.empty());
    EXPECT_EQ(pdfPages(pk::test::readBytes(pdf)), 2);
}

TEST_F(Printform, ACancelledChoiceOrQuestionPrintsNothing) {
    list(2);
    printerChosen = false;
    window->show();
    EXPECT_EQ(choices, 1);
    EXPECT_TRUE(dialogs.queries.empty());
    EXPECT_TRUE(texts().empty());
    printerChosen = true;
    window->show();  // the position query is cancelled
    EXPECT_EQ(dialogs.queries.size(), 1u);
    EXPECT_TRUE(texts().empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Printform, ThePlaylistPrintsItsOwnRows) {
    list(0);
    pk::konfigUpdate([](pk::RKonfig& k) { k.AlsEigeneSpalte = 0; });
    std::vector<bool> mitpfad;
    dialogs.answers = {pk::DialogButton::No};
    window->listedrucken(pk::Drucklistenart::playliste, [&](bool pfad) {
        mitpfad.push_back(pfad);
        return std::vector<pk::RDruckzeile>{{"Eins", "", "/a/eins.mp3"}};
    });
    EXPECT_EQ(mitpfad, std::vector<bool>{false});  // numbering declined
    EXPECT_EQ(pdfPages(pk::test::readBytes(pdf)), 1);
}

}  // namespace
