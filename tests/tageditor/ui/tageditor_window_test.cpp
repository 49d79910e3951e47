// The tag editor window offscreen: its controls by name, an edit saved into the file, groups,
// rating and a picture through the picture type dialog; "Abspielen", "Mehr" without a desktop
// file-properties service, and the rotating file name line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>

#include "media/tag_toolbox_unit.h"
#include "platform/actiontrace.h"
#include "tageditor/ui/covertype_dialog.h"
#include "tageditor_ui_fixture.h"

namespace {

using namespace tageditorui;

// Members are destroyed in reverse order. The editor goes first while the scripted dialogs are
// still in effect, and the directory goes last.
class TageditorWindow : public ::testing::Test {
  protected:
    pk::test::TempDir dir{"pktagui"};
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    pk::TTageditor editor;
};

TEST_F(TageditorWindow, ShowsTheFileAndNamesEveryControl) {
    const std::string file = fixture(dir, "id3v1/mutagen_v1.mp3", "Lied.mp3");
    QStringList buttons;
    QStringList checks;
    QStringList tabs;
    QString type;
    QString duration;
    // anzeigen does not return until the window closes, so everything is read inside the step
    // while the editor's loop waits.
    UserScript user(editor, {[&] {
                        buttons = pktest::accessibleNames(&editor, QAccessible::Button);
                        checks = pktest::accessibleNames(&editor, QAccessible::CheckBox);
                        auto* pages = editor.findChild<QTabWidget*>(QStringLiteral("pcTags"));
                        // Hidden tabs are left out, so the list shows only the pages the user can
                        // reach.
                        for (int i = 0; i < pages->count(); ++i)
                            if (pages->isTabVisible(i))
                                tabs << pages->tabText(i);
                        // Each page is made current and events are processed, so its controls are
                        // shown before reachability is checked.
                        for (int i = 0; i < pages->count(); ++i) {
                            pages->setCurrentIndex(i);
                            QApplication::processEvents();
                            EXPECT_EQ(pktest::unreachableControls(&editor), QStringList())
                                << pages->tabText(i).toStdString();
                        }
                        type = editor.findChild<QLabel*>(QStringLiteral("lblTyp"))->text();
                        duration =
                            editor.findChild<QLabel*>(QStringLiteral("lblSpieldauer"))->text();
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Abbruch")));
                    }});
    // "Abbruch" makes anzeigen return false. No extra data and no second argument are passed.
    EXPECT_FALSE(editor.anzeigen(file, nullptr, nullptr));
    EXPECT_TRUE(user.done());
    EXPECT_FALSE(editor.isVisible());
    // The check is contains, not equality, so more buttons may exist than the ones listed.
    for (const char* name : {"Ok",
                             "Abbruch",
                             "Vorherige",
                             "Nächste",
                             "Ändern",
                             "Abspielen",
                             "Mehr",
                             "Scannen",
                             "Dateiname in die Zwischenablage kopieren",
                             "hinzuf.",
                             "entf.",
                             "hinzufügen",
                             "Exportieren",
                             "Alle Löschen",
                             "Aus Dateiname",
                             "Album aus Verzeichnis",
                             "Titel und Interpret tauschen",
                             "Kopiere zu komp. Tag",
                             "Kopiere zu Tag",
                             "Löschen"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(name))) << name;
    // Unlike the buttons, the checkboxes are compared exactly, including their order.
    EXPECT_EQ(checks, (QStringList{"Wertung", "Unicode Tags"}));
    EXPECT_EQ(tabs, (QStringList{"Tag", "Tag (weitere)", "Cover", "Abwärtskompatibler Tag"}));
    EXPECT_EQ(type, "MP3 (Audio)");
    // "--" is not shown, so a duration was read from the sample file.
    EXPECT_NE(duration, "--");
}

TEST_F(TageditorWindow, EditsAreSavedWithGroupsRatingAndPicture) {
    const std::string file = fixture(dir, "id3v1/mutagen_v1.mp3", "Lied.mp3");
    const std::string picture = fixture(dir, "mp3/covers/front.jpg", "front.jpg");
    // The file chooser is answered with the copied picture.
    dialogs.files = {picture};
    // The stored last picture type is what the type dialog should preselect. Choosing another type
    // must update it.
    pk::lastcovertype = 3;
    QString title;
    int preselected = -1;
    int typeCount = 0;
    UserScript user(
        editor, {[&] {
            typeInto(page(editor, "tsTag"), QStringLiteral("Titel"),
                     QStringLiteral("Neuer Titel ä"));
            // Read right after typing, when the title must already show "(geändert)".
            title = editor.windowTitle();
            // A group typed into the choice and taken with Enter.
            auto* choice = editor.findChild<QComboBox*>(QStringLiteral("cbGruppe"));
            // Typed into the choice's line and taken with Enter, without any "hinzuf." button.
            choice->lineEdit()->setFocus();
            typeText(choice->lineEdit(), QStringLiteral("Party"));
            QTest::keyClick(choice->lineEdit(), Qt::Key_Return);
            // The rating: switched on, then two steps up the scale.
            auto* ratingOn = editor.findChild<QCheckBox*>(QStringLiteral("cbWertung"));
            // Toggled through the accessibility action, as assistive tools do, not with a mouse
            // click.
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(ratingOn);
            node->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            auto* scale = editor.findChild<QSlider*>(QStringLiteral("tbWertung"));
            QTest::keyClick(scale, Qt::Key_Right);
            QTest::keyClick(scale, Qt::Key_Right);
            // The picture type dialog answers with "Cover (back)".
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* dialog = qobject_cast<pk::TCoverTypeDialog*>(w);
                    if (dialog && dialog->isVisible()) {
                        answer.stop();
                        EXPECT_EQ(dialog->windowTitle(), "Cover hinzufügen/ändern");
                        preselected = dialog->choice()->currentIndex();
                        typeCount = dialog->choice()->count();
                        // Index 4 is what the saved picture and the stored last type must show
                        // afterwards.
                        dialog->choice()->setCurrentIndex(4);
                        EXPECT_TRUE(pktest::pressButton(dialog, QStringLiteral("OK")));
                    }
                }
            });
            answer.start(10);
            QWidget* cover = page(editor, "tsCover");
            EXPECT_TRUE(pktest::pressButton(cover, QStringLiteral("hinzufügen")));
            // The picture decoded with QImage is on view.
            EXPECT_FALSE(editor.findChild<QLabel*>(QStringLiteral("imgCover"))->pixmap().isNull());
            EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Ok")));
        }});
    // "Ok" after changes makes anzeigen return true.
    EXPECT_TRUE(editor.anzeigen(file, nullptr, nullptr));
    EXPECT_TRUE(user.done());
    EXPECT_EQ(title, "Dateiinformationen / Tageditor (geändert)");
    EXPECT_EQ(preselected, 3);
    // The type choice offers 21 entries.
    EXPECT_EQ(typeCount, 21);
    EXPECT_TRUE(dialogs.shown.empty());
    const pk::RAdvancedTags tags = richTags(file);
    EXPECT_EQ(tags.Title, "Neuer Titel ä");
    EXPECT_EQ(tags.v_groups, "Party");
    EXPECT_EQ(tags.v_rating, 3);
    pk::TAdvancedTag tag;
    ASSERT_TRUE(tag.loadfromfile(file, true));
    ASSERT_EQ(tag.Covers().size(), 1u);
    EXPECT_EQ(tag.Covers()[0].CoverType, 4);
    EXPECT_EQ(pk::lastcovertype, 4);
}

TEST_F(TageditorWindow, GroupRemovalAsksForARowAndDeleteKeyRemovesIt) {
    const std::string file = fixture(dir, "id3v1/mutagen_v1.mp3", "Lied.mp3");
    // The editor reads the file's groups from i_gruppen and hands the result back in o_gruppen.
    pk::RTagEditExt ext;
    ext.i_gruppen = "Party/Chill";
    int rowsAfter = -1;
    UserScript user(editor, {[&] {
                        // Pressing "entf." with no row selected only shows the message checked
                        // below.
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("entf.")));
                        auto* list = editor.findChild<QTableView*>(QStringLiteral("lvGruppen"));
                        EXPECT_EQ(list->model()->data(list->model()->index(0, 1)).toString(),
                                  "[I]");
                        list->setFocus();
                        list->selectRow(0);
                        // The Delete key on a selected row removes that group. After that the
                        // model still has two rows, and row 0's name column is empty.
                        QTest::keyClick(list, Qt::Key_Delete);
                        rowsAfter = list->model()->rowCount();
                        EXPECT_EQ(list->model()->data(list->model()->index(0, 0)).toString(), "");
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Ok")));
                    }});
    // The return value is not checked here; the saved groups are.
    editor.anzeigen(file, &ext, nullptr);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "Bitte zuerst Gruppe wählen aus der diese Datei entfernt werden soll!"}));
    EXPECT_EQ(rowsAfter, 2);
    // Only "Chill" is left, both in the handed-back groups and in the file.
    EXPECT_EQ(ext.o_gruppen, "Chill");
    EXPECT_EQ(richTags(file).v_groups, "Chill");
}

TEST_F(TageditorWindow, PlayTracesTheFileAndOpensItWithTheDesktopsProgram) {
    const std::string file = fixture(dir, "id3v1/mutagen_v1.mp3", "Lied.mp3");
    // Tracing is started before the window opens, so the play action is recorded.
    ASSERT_TRUE(pk::traceStart("Test", dir.path()));
    std::vector<std::string> opened;
    // Replaced so that no outside program is started. Returning true means no error message
    // follows.
    editor.logic().openFile = [&](const std::string& name, std::string&) {
        opened.push_back(name);
        return true;
    };
    std::string trace;
    UserScript user(editor, {[&] {
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Abspielen")));
                        // The trace is dumped while the window is still open, right after the
                        // press.
                        trace = pk::traceDump();
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Abbruch")));
                    }});
    editor.anzeigen(file, nullptr, nullptr);
    // Tracing ends only after the window has closed.
    pk::traceEnd(true);
    EXPECT_TRUE(user.done());
    EXPECT_NE(trace.find("Tageditor Abspielen: " + file), std::string::npos) << trace;
    EXPECT_EQ(opened, (std::vector<std::string>{file}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Without a session bus the desktop cannot show the file's properties: a message names the file
// at once instead.
TEST_F(TageditorWindow, MoreWithoutAFilePropertiesServiceNamesTheFile) {
    const std::string file = fixture(dir, "id3v1/mutagen_v1.mp3", "Lied.mp3");
    // The caller's value is kept so it can be put back. The bus address is pointed at a socket
    // path in the temporary directory that was never created, so no bus can be reached.
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            QByteArray("unix:path=") + QByteArray::fromStdString(dir.file("kein-bus")));
    UserScript user(editor, {[&] {
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Mehr")));
                        EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Abbruch")));
                    }});
    editor.anzeigen(file, nullptr, nullptr);
    // Restored after the window has closed. The variable is removed again when the saved value was
    // null.
    if (bus.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    EXPECT_TRUE(user.done());
    // Exactly one message, an information with the file's full path after the line break pair.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Information);
    EXPECT_EQ(dialogs.shown[0].text,
              "Für diese Datei kann kein Eigenschaftendialog angezeigt werden:\n\r" + file);
}

// Whether `shown` is `ring` turned left by at least one character.
bool rotated(const QString& shown, const QString& ring) {
    // Tries every shift from 1 to size-1, so an unchanged string does not count. For ring "abc"
    // the shifts are "bca" and "cab".
    for (int by = 1; by < ring.size(); ++by)
        if (shown == ring.mid(by) + ring.left(by))
            return true;
    return false;
}

// A name of 200 characters cannot fit the line and must start rotating. A one-letter name must
// stay still.
TEST_F(TageditorWindow, ALongFileNameRotatesAShortOneStays) {
    const std::string longName =
        fixture(dir, "id3v1/mutagen_v1.mp3", std::string(200, 'n') + ".mp3");
    const std::string shortName = fixture(dir, "id3v1/mutagen_v1.mp3", "L.mp3");
    struct Case {
        // A reference is enough, since both strings outlive the loop.
        const std::string& file;
        bool rotates;
    };
    for (const Case& c : {Case{longName, true}, Case{shortName, false}}) {
        SCOPED_TRACE(c.file);
        const QString full = QString::fromStdString(c.file);
        QString first;
        QString later;
        bool changed = false;
        // A new script each time round, while the same editor window is opened again.
        UserScript user(editor, {[&] {
                            auto* line =
                                editor.findChild<QLineEdit*>(QStringLiteral("edDateiname"));
                            first = line->text();
                            // Up to six ticks of the line's 250 ms timer.
                            changed = QTest::qWaitFor([&] { return line->text() != first; }, 1500);
                            later = line->text();
                            EXPECT_TRUE(pktest::pressButton(&editor, QStringLiteral("Abbruch")));
                        }});
        editor.anzeigen(c.file, nullptr, nullptr);
        EXPECT_TRUE(user.done());
        // The line first shows the full path.
        EXPECT_EQ(first, full);
        EXPECT_EQ(changed, c.rotates);
        if (c.rotates) {
            // The rotating text is the full path followed by a separator of spaces and asterisks,
            // turned left by some amount.
            EXPECT_TRUE(rotated(later, full + QStringLiteral("     ***     ")))
                << later.toStdString();
        } else {
            EXPECT_EQ(later, full);
        }
    }
}

}  // namespace
