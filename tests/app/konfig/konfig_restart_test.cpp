// "Konfiguration" opened from the running program: a change on every page, saved, is in the
// INI file and in effect after the program starts anew over the same data folder, and the
// reopened dialog shows it; "Abbrechen" after the same changes leaves the file byte for byte
// and the settings as they were, but for the ones the dialog sets at once when clicked.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/ui/frmkonfig.h"
#include "settings/inifile.h"
#include "settings/konfig.h"
#include "settings/konfig_keys.h"
#include "settings/language_override.h"
#include "tests/app/ui/mainform_driver.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// One control changed as a user changes it. `value`: a check or radio button's state, a field's
// text, a list's item number, or for the player command table (row, column, text). `stored`:
// the key's text in the INI file afterwards.
struct RPageChange {
    const char* page;
    const char* control;
    QVariant value;
    const char* key;
    const char* stored;
};

const QVariant kCommandCell = QVariantList{4, 2, QStringLiteral("40099")};  // "Play:", first "Par:"

// Page "Zubehör / API" has no setting of its own: its "Trace" saves (and shows the interface's
// trace window), so it is the last change and the save of the first case.
const RPageChange kChanges[] = {
    {"Start", "cbLang", 1, pk::kLanguageKey, "EN"},
    {"Allgemein", "c_index_wenigspeicher", true, "indexmemmode", "5"},
    {"Allgemein", "c_coveroptFilter", true, "coveroptdatei", "cover.jpg"},
    {"Allgemein", "e_coveroptdatei", QStringLiteral("cover.jpg"), "coveroptdatei", "cover.jpg"},
    {"Sucheinstellungen", "rgSpaltenMehrere", true, "AlsEigeneSpalte", "2"},
    {"Design", "listegrossdrucken_wahl", true, "listegrossdrucken", "1"},
    {"Player", "mp3playerclassname2", QStringLiteral("PlayerZwei"), "NAMEPLAYER2", "PlayerZwei"},
    {"Pre-Player", "mp3playerpreclassnameeingabe", QStringLiteral("Vorhoerer"),
     "MP3PLAYERPRECLASSNAME", "Vorhoerer"},
    {"Player (Erweitert)", "playerbefehle", kCommandCell, "WM_PLAY1", "40099"},
    {"DJ-Modus", "fader_vol_innen_eingabe", QStringLiteral("40"), "FADER_VOL_INNEN", "40"},
    {"DJ-Modus", "c_playerverbergen", true, "playerminimieren", "2"},
    {"Dateitypen", "audiotypeneingabe", QStringLiteral(".xyz"), "zusaetzlicheaudiodateien", ".xyz"},
    {"Keypadsteuerung", "c_keypad_asynch", true, "keypad_asynch", "1"},
    {"Streaminfo", "E_sitext_vorn", QStringLiteral("Jetzt:"), "sitext_vorn", "Jetzt:"},
};
// "Web-Index" takes a folder of the test's own, so its row is made by the fixture.
constexpr const char* kDownloadKey = "DOWNLOADDIR";

// The settings the dialog sets at once when clicked; "Abbrechen" keeps them.
constexpr std::string_view kSetWhenClicked[] = {"STANDARDPLAYER", "listefettdrucken",
                                                "listegrossdrucken", "dpiscaling"};

// The in-memory value of a setting as the INI file writes it.
std::optional<std::string> liveText(std::string_view key) {
    for (const pk::RKonfigKey& entry : pk::konfigKeys()) {
        if (key != entry.key)
            continue;
        pk::RKonfig cfg = pk::konfig();
        return std::visit(
            [&](auto ref) -> std::string {
                if constexpr (std::is_same_v<decltype(ref), pk::RKonfigChar>) {
                    return std::string(1, static_cast<char>(ref.ref(cfg)));
                } else {
                    const auto& value = ref(cfg);
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        return value;
                    else if constexpr (std::is_same_v<T, bool>)
                        return value ? "1" : "0";
                    else
                        return std::to_string(static_cast<int64_t>(value));
                }
            },
            entry.field);
    }
    return std::nullopt;
}

// What a control shows, in the form of RPageChange::value.
QVariant shown(QWidget* control, const QVariant& like) {
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->isChecked();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentIndex();
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        QVariantList cell = like.toList();
        cell[2] = view->model()->index(cell[0].toInt(), cell[1].toInt()).data().toString();
        return cell;
    }
    return {};
}

// Changes a control as a user does: clicks, typing, choosing; a table cell is edited in place.
void change(QWidget* control, const QVariant& value) {
    if (auto* check = qobject_cast<QCheckBox*>(control)) {
        if (check->isChecked() != value.toBool())
            check->click();
    } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
        radio->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        QTest::keyClicks(edit, value.toString());
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setCurrentIndex(value.toInt());
    } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        const QVariantList cell = value.toList();
        view->model()->setData(view->model()->index(cell[0].toInt(), cell[1].toInt()), cell[2]);
    }
}

bool traceWindowShown() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowTitle() == QStringLiteral("API Trace") && window->isVisible())
            return true;
    }
    return false;
}

struct KonfigRestart : pktest::MainformTest {
    std::vector<RPageChange> changes;
    std::string downloads;

    void SetUp() override {
        downloads = dir.sub("Downloads");
        fs::create_directories(downloads);
        changes.assign(std::begin(kChanges), std::end(kChanges));
        changes.insert(changes.begin() + 9,
                       {"Web-Index", "downloadpfadeingabe", QString::fromStdString(downloads),
                        kDownloadKey, downloads.c_str()});
        // A first start: the welcome question is answered "Nein".
        dialogs.answers = {pk::DialogButton::No};
        startProgram();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return !dialogs.shown.empty() &&
                       dialogs.shown.back().text.starts_with("Es ist zur Zeit kein Index");
            },
            5000));
        dialogs.shown.clear();
    }

    std::string iniPath() const { return dataPath() + "/Plattenkiste.INI"; }
    pk::Tfrmkonfig* openKonfig() {
        auto* window = windows->as<pk::Tfrmkonfig>("Tfrmkonfig");
        EXPECT_TRUE(pktest::pressButton(form.get(), QStringLiteral("Konfig")));
        EXPECT_TRUE(window->isVisible());
        return window;
    }
    // The control on its page, with that page shown as a user opens it.
    QWidget* onPage(pk::Tfrmkonfig* window, const RPageChange& row) {
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->tabText(i) != QString::fromUtf8(row.page))
                continue;
            pages->setCurrentIndex(i);
            auto* control = pages->widget(i)->findChild<QWidget*>(QLatin1String(row.control));
            EXPECT_NE(control, nullptr) << row.page << " / " << row.control;
            return control;
        }
        ADD_FAILURE() << "no page " << row.page;
        return nullptr;
    }
    void changeAll(pk::Tfrmkonfig* window) {
        for (const RPageChange& row : changes) {
            QWidget* control = onPage(window, row);
            ASSERT_NE(control, nullptr);
            ASSERT_NE(shown(control, row.value), row.value) << row.control << " is no change";
            change(control, row.value);
            EXPECT_EQ(shown(control, row.value), row.value) << row.control;
        }
    }
    std::string setting(std::string_view key) {
        if (key == pk::kLanguageKey)
            return pk::readLanguageOverride(dataPath());
        return liveText(key).value_or("<no key>");
    }
};

TEST_F(KonfigRestart, AChangeOnEveryPageIsSavedAndInEffectAfterTheNextStart) {
    pk::Tfrmkonfig* window = openKonfig();
    changeAll(window);
    const RPageChange trace{"Zubehör / API", "B_apitrace", {}, nullptr, nullptr};
    auto* button = qobject_cast<QPushButton*>(onPage(window, trace));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{"Sprache EN wurde eingestellt, bitte starten Sie die "
                                       "Anwendung neu damit die Änderung wirksam wird"});
    EXPECT_TRUE(QTest::qWaitFor([] { return traceWindowShown(); }, 2000));

    closeProgram();
    startProgram();
    pk::IniFile ini;
    ASSERT_TRUE(ini.load(iniPath()));
    window = openKonfig();
    for (const RPageChange& row : changes) {
        EXPECT_EQ(ini.readString("KONFIG", row.key, "<none>"), row.stored) << row.key;
        EXPECT_EQ(setting(row.key), row.stored) << row.key;
        QWidget* control = onPage(window, row);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(shown(control, row.value), row.value) << row.control;
    }
    // Both boxes of "playerminimieren" 2, and the extra extension in the audio types.
    EXPECT_TRUE(window->findChild<QCheckBox*>(QStringLiteral("c_playerminimieren"))->isChecked());
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("audiotypenliste"))
                    ->property("plainText")
                    .toString()
                    .contains(QStringLiteral(".XYZ"), Qt::CaseInsensitive));
    ASSERT_TRUE(pktest::pressButton(window, QStringLiteral("Abbrechen")));
}

TEST_F(KonfigRestart, AbbrechenLeavesTheFileAndTheSettingsButTheClickedOnes) {
    closeProgram();  // the close writes the file as the program keeps it
    startProgram();
    const std::string before = pk::testing::readBytes(iniPath());
    ASSERT_FALSE(before.empty());
    std::map<std::string, std::string> was;
    for (const RPageChange& row : changes)
        was[row.key] = setting(row.key);

    pk::Tfrmkonfig* window = openKonfig();
    changeAll(window);
    ASSERT_TRUE(pktest::pressButton(window, QStringLiteral("Abbrechen")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
    EXPECT_EQ(pk::testing::readBytes(iniPath()), before);
    for (const RPageChange& row : changes) {
        const bool clicked = std::find(std::begin(kSetWhenClicked), std::end(kSetWhenClicked),
                                       std::string_view(row.key)) != std::end(kSetWhenClicked);
        EXPECT_EQ(setting(row.key), clicked ? row.stored : was[row.key]) << row.key;
    }
    // Opened again, the dialog shows the settings, not the dropped entries.
    window = openKonfig();
    for (const RPageChange& row : changes) {
        const bool clicked = std::find(std::begin(kSetWhenClicked), std::end(kSetWhenClicked),
                                       std::string_view(row.key)) != std::end(kSetWhenClicked);
        QWidget* control = onPage(window, row);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(shown(control, row.value) == row.value, clicked) << row.control;
    }
    ASSERT_TRUE(pktest::pressButton(window, QStringLiteral("Abbrechen")));
}

}  // namespace
