// Runs the built Plattenkiste program: a second start, and the end by SIGTERM.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>
#include <filesystem>

#include "settings/inifile.h"
#include "tests/platform_os/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct ProgramFixture : ::testing::Test {
    pktest::TempFolder dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    void SetUp() override {
        fs::create_directories(dir.sub("appdata"));
        fs::create_directories(dir.sub("run"));
        fs::permissions(dir.sub("run"), fs::perms::owner_all);
        env.insert("APPDATA", QString::fromStdString(dir.sub("appdata")));
        env.remove("ALLUSERSPROFILE");
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dir.sub("run")));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
    }
    std::string iniPath() const { return dir.sub("appdata/Plattenkiste/Plattenkiste.INI"); }

    void start(QProcess& p) {
        p.setProcessEnvironment(env);
        p.start(PK_PLATTENKISTE_BIN, {});
        ASSERT_TRUE(p.waitForStarted(5000));
        // The configuration is loaded (and counted) during start-up.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(iniPath()); }, 10000));
        QTest::qWait(300);
    }
    pk::IniFile ini() const {
        pk::IniFile file;
        file.load(iniPath());
        return file;
    }
};

TEST_F(ProgramFixture, SecondStartSaysAlreadyRunningAndEnds) {
    QProcess first;
    start(first);
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(PK_PLATTENKISTE_BIN, {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardOutput()).trimmed().toStdString(),
              "Anwendung \"Plattenkiste\" läuft bereits!");
    EXPECT_EQ(ini().readInteger("KONFIG", "UCOUNT", 0), 1);  // the second copy read nothing
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(10000));
}

TEST_F(ProgramFixture, SigtermRunsTheCloseSequenceAndSaves) {
    QProcess program;
    start(program);
    EXPECT_FALSE(ini().sectionExists("FORM_Mainform"));
    program.terminate();  // SIGTERM
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(ini().sectionExists("FORM_Mainform"));
    EXPECT_EQ(ini().readInteger("FORM_Mainform", "WINDOWSTATE", -1), 0);

    // The lock went with the process: the next start runs and counts.
    QProcess again;
    start(again);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return ini().readInteger("KONFIG", "UCOUNT", 0) == 2; }, 5000));
    kill(static_cast<pid_t>(again.processId()), SIGINT);
    ASSERT_TRUE(again.waitForFinished(10000));
    EXPECT_EQ(again.exitCode(), 0);
}

// Starts the program and sends SIGTERM once `text` is on standard error, that is while its
// message box waits for an answer. False when the program did not end by itself.
bool terminateWhileShowing(QProcess& program, const QProcessEnvironment& env, const char* text) {
    program.setProcessEnvironment(env);
    program.start(PK_PLATTENKISTE_BIN, {});
    QString err;
    const bool shown = program.waitForStarted(5000) &&
                       QTest::qWaitFor(
                           [&] {
                               err += QString::fromUtf8(program.readAllStandardError());
                               return err.contains(text);
                           },
                           10000);
    EXPECT_TRUE(shown) << err.toStdString();
    program.terminate();
    return program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit;
}

// The data-path warning of a failed start: SIGTERM ends it as the failed start it is, with
// nothing written.
TEST_F(ProgramFixture, SigtermEndsTheProgramWhileAStartWarningIsOpen) {
    fs::create_directories(dir.sub("appdata/schreibtest.debug"));  // no file can be made there
    QProcess program;
    ASSERT_TRUE(terminateWhileShowing(program, env, "Interner Fehler"));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_FALSE(fs::exists(dir.sub("appdata/Plattenkiste")));
}

// The first start's question whether to scan now: SIGTERM ends the question and runs the close
// sequence.
TEST_F(ProgramFixture, SigtermEndsTheProgramWhileAQuestionIsOpen) {
    QProcess program;
    ASSERT_TRUE(terminateWhileShowing(program, env, "Es ist zur Zeit kein Index geladen."));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(ini().sectionExists("FORM_Mainform"));
}

}  // namespace
