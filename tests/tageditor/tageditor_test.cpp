// The tag editor on real files: loading, saving per family, failures, rename, groups,
// pictures and the unattended apply.
#include <gtest/gtest.h>

#include <filesystem>

#include "media/tag_toolbox_unit.h"
#include "platform/textrules.h"
#include "settings/language_override.h"
#include "tageditor/tageditor_messages.h"
#include "tageditor_fixture.h"

namespace {

using namespace tageditortest;
using pk::DialogButton;
using pk::test::readBytes;

// A fixture whose name carries artist, title and a suffix joined by " - ". Loading it yields genre
// AlternRock and a rating of 5, which the song and apply tests rely on.
constexpr const char* kSongLive = "tageditor/Artist - Song - Live.mp3";

// Joins message parts into one text, so expected dialog texts can be built from the message
// constants. For example {kGruppeWaehlen, "\n\r", kGruppeAnlegen} gives both texts with the line
// break between them.
std::string msg(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// Loading alone with no user action. The state captured while the window was open holds both tags,
// the stream lines and the file facts.
TEST_F(Editor, LoadShowsTagsStreamAndFacts) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    // anzeigen reports false here, since the window closed without ok.
    EXPECT_FALSE(edit(file, nullptr));
    EXPECT_TRUE(view.waited);
    EXPECT_EQ(state.title, "Dateiinformationen / Tageditor");
    EXPECT_EQ(state.fileName, file);
    EXPECT_EQ(state.rich.Title, "Größe");
    EXPECT_EQ(state.rich.Artist, "Ärzte");
    EXPECT_EQ(state.simple.Title, "Größe");
    EXPECT_EQ(state.simple.genre, "Rock");
    EXPECT_TRUE(state.richKind.starts_with("ID3v2.3")) << state.richKind;
    EXPECT_TRUE(state.simpleShown && state.simpleEditable && state.richShown && state.coverShown);
    EXPECT_TRUE(state.ratingEnabled);  // MPEG carries a rating
    EXPECT_EQ(state.facts.type, "MP3 (Audio)");
    EXPECT_TRUE(state.facts.size.ends_with(" MB"));
    EXPECT_NE(state.stream[pk::sl_dauer], "--");
    EXPECT_TRUE(state.stream[pk::sl_layer].starts_with("Layer ")) << state.stream[pk::sl_layer];
    // The first two status lines are the loading steps, in this order.
    EXPECT_EQ(view.statuses.at(0), "Datenverarbeitung");
    EXPECT_EQ(view.statuses.at(1), "Lese Frameheader");
    EXPECT_TRUE(dialogs.shown.empty());
    // Queried after anzeigen returned, the logic's state no longer names any file.
    EXPECT_TRUE(logic.state().fileName.empty());  // reset after the window closed
}

// The genre choices are one empty entry for no genre, followed by 148 names in sorted order.
TEST(TageditorGenres, AnEmptyChoiceThenTheSortedList) {
    const std::vector<std::string>& choices = pk::TTageditorLogic::genrechoices();
    ASSERT_EQ(choices.size(), 149u);
    EXPECT_EQ(choices[0], "");
    EXPECT_TRUE(std::is_sorted(choices.begin() + 1, choices.end()));
}

TEST_F(Editor, GenreRatingAndNamesOfTheSongFixture) {
    const std::string file = copy(kSongLive);
    edit(file, [&] {
        // Splits the file name into the rich artist and title. The hyphen of the second separator
        // is dropped, which leaves "Song  Live" with two spaces.
        logic.fromFileName(pk::TTagSide::rich);
        logic.ok();
    });
    EXPECT_EQ(state.simple.genre, "AlternRock");
    EXPECT_TRUE(state.ratingOn);
    EXPECT_EQ(state.rating, 5);
    EXPECT_EQ(state.rich.Artist, "Artist");
    EXPECT_EQ(state.rich.Title, "Song  Live");
    // The state was taken after ok and still carries the changed mark in the window title.
    EXPECT_EQ(state.title, "Dateiinformationen / Tageditor (geändert)");
    EXPECT_TRUE(view.closed);
    const std::string bytes = readBytes(file);
    // The last byte of the file is the ID3v1 genre byte, and 40 is AlternRock in the standard
    // ID3v1 list. So saving the rich tag left the simple tag's genre as it was.
    EXPECT_EQ(static_cast<uint8_t>(bytes.back()), 40);  // AlternRock kept
    // A fresh editor reads back the new title and the rating of 5 from disk.
    const pk::RTageditorState again = reload(file);
    EXPECT_EQ(again.rich.Title, "Song  Live");
    EXPECT_EQ(again.rating, 5);
}

// Covers each writable family: MP3 with both tags, and FLAC and WMA with only the rich tag. The
// rating flag says whether the format stores a rating, and with it the groups.
TEST_F(Editor, RoundTripPerWritableFamily) {
    struct Case {
        const char* fixture;
        bool simple;
        bool rating;
    };
    for (const Case& c :
         {Case{"id3v1/mutagen_v1.mp3", true, true}, Case{"flac_tags/flac_basic.flac", false, false},
          Case{"asf/ffmpeg_tags.wma", false, true}}) {
        SCOPED_TRACE(c.fixture);
        const std::string file = copy(c.fixture);
        pk::RTagEditExt ext;
        // A rating passed in enables the rating controls even for FLAC. Yet FLAC stores none, as
        // the reload shows.
        ext.i_wertung = 2;
        EXPECT_TRUE(edit(
            file,
            [&] {
                logic.setRich(pk::rf_title, "Neuer Titel ä");
                logic.setRich(pk::rf_album, "Album ☃");
                // The track field keeps two characters, so "123" reads back as "12".
                logic.setRich(pk::rf_track, "123");  // at most 2 characters
                // CR LF inside the comment must survive the round trip unchanged.
                logic.setRich(pk::rf_comment, "Zeile 1\r\nZeile 2");
                logic.addGroup("Party");
                logic.setRatingOn(true);
                logic.setRating(4);
                // The simple title holds 30 characters, so this text reads back cut to "Einfacher
                // Titel mit mehr als d".
                logic.setSimple(pk::sf_title, "Einfacher Titel mit mehr als dreißig Zeichen");
                logic.ok();
            },
            &ext));
        EXPECT_EQ(state.simpleShown, c.simple);
        EXPECT_TRUE(view.closed);
        EXPECT_EQ(ext.o_aktion, pk::oa_Ok);
        // The display name handed back is the artist, " - ", then the new title.
        EXPECT_EQ(ext.o_anzeigename, state.rich.Artist + " - Neuer Titel ä");
        EXPECT_EQ(ext.o_gruppen, "Party");
        EXPECT_EQ(ext.o_wertung, 4);
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().front();
        const pk::RTageditorState again = reload(file);
        EXPECT_EQ(again.rich.Title, "Neuer Titel ä");
        EXPECT_EQ(again.rich.Album, "Album ☃");
        EXPECT_EQ(again.rich.Track, "12");
        EXPECT_EQ(again.rich.comment, "Zeile 1\r\nZeile 2");
        // Groups and rating travel together in the formats that carry a rating.
        const std::vector<pk::RTagGroup> party{{"Party", "D"}};
        EXPECT_EQ(again.groups, c.rating ? party : std::vector<pk::RTagGroup>{});
        EXPECT_EQ(again.ratingOn, c.rating);
        if (c.rating) {
            EXPECT_EQ(again.rating, 4);
        }
        if (c.simple) {
            EXPECT_EQ(again.simple.Title, "Einfacher Titel mit mehr als d");
        }
    }
    // No working copy is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".pk-")) << entry.path();
}

// Saving with nothing changed writes nothing. A second save with a change also clears old working
// copies, lifts write protection and reports its progress.
TEST_F(Editor, SaveShowsProgressAndNothingWithoutChange) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    // Copies a killed save left: the old one goes with the next save, a young one stays.
    const std::string stale = copy("id3v1/plain.mp3", ".pk-tagedit-abc123.mp3");
    // Its timestamp is fresh, so the cleanup leaves it.
    const std::string young = copy("id3v1/plain.mp3", ".pk-tagedit-def456.mp3");
    const std::string old = copy("id3v1/plain.mp3", "old.mp3");
    // Backdated two hours so both count as old. `old` only serves as the target of the hard link
    // below.
    for (const std::string& name : {stale, old})
        std::filesystem::last_write_time(
            name, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    // A save running in another process: its copy is still a fresh second name of an old file.
    const std::string running = std::filesystem::path(old).replace_filename(".pk-tagedit-r1.mp3");
    // The link carries the two-hour-old timestamp but is a second name of another file, and the
    // cleanup must leave it in place.
    std::filesystem::create_hard_link(old, running);
    const std::string before = readBytes(file);
    // ok without any edit, so the file bytes must stay identical.
    edit(file, [&] { logic.ok(); });
    EXPECT_EQ(readBytes(file), before);  // unchanged: nothing written
    // Only the statuses of the second save are checked.
    view.statuses.clear();
    // The owner loses write permission, and the save below must still succeed.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    edit(file, [&] {
        // Turning Unicode off counts as a change, so this save goes through both tag updates.
        logic.setUnicode(false);
        logic.ok();
    });
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(young));
    EXPECT_TRUE(std::filesystem::exists(running));
    // The write protection was taken off before the save.
    EXPECT_NE(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    const auto has = [&](const std::string& line) {
        return std::find(view.statuses.begin(), view.statuses.end(), line) != view.statuses.end();
    };
    EXPECT_TRUE(has("Speichern wird vorbreitet"));
    EXPECT_TRUE(has("Aktualisieren der Datei (einfacher Tag)"));
    EXPECT_TRUE(has("Aktualisieren der Datei (erweiterter Tag)"));
    EXPECT_TRUE(has("Oberfläche löschen"));
    // Progress lines end with a percentage in parentheses.
    EXPECT_TRUE(std::any_of(view.statuses.begin(), view.statuses.end(), [](const std::string& s) {
        return s.starts_with("Aktualisiere Tag: ") && s.ends_with("%)");
    }));
}

// A failed save shows one warning and leaves both the window open and the file as it was. A later
// navigation on a vanished file names that, and cancel then closes.
TEST_F(Editor, SaveFailureKeepsTheFileAndTheWindow) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    pk::RTagEditExt ext;
    std::string truncated;
    edit(
        file,
        [&] {
            logic.setRich(pk::rf_title, "Neu");
            // Another program shrinks the file below what the tags need.
            truncated = readBytes(file).substr(0, 150);
            pk::test::writeBytes(file, truncated);
            logic.ok();
            EXPECT_FALSE(view.closed);
            EXPECT_EQ(readBytes(file), truncated);
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Warning);
            // The writer's message carries the user's file name and the "< 512" it reported for
            // the 150-byte file.
            EXPECT_EQ(dialogs.shown[0].text,
                      "Es ist ein Fehler beim Speichern aufgetreten (advanced tag)\n\r"
                      "(savtofileid3v2: " +
                          file + " < 512)");
            // The file vanishes: the next try names that.
            std::filesystem::remove(file);
            // Before moving on, the loaded file is checked to still exist. Since it does not, the
            // window stays open with the internal error message.
            logic.naechste();
            EXPECT_FALSE(view.closed);
            EXPECT_EQ(dialogs.texts().back(),
                      "interner Fehler: geladener Dateiname existiert nicht!");
            logic.abbruch();
        },
        &ext);
    EXPECT_TRUE(view.closed);
    // Cancelling after a failed save is reported as oa_Cancel.
    EXPECT_EQ(ext.o_aktion, pk::oa_Cancel);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".pk-")) << entry.path();
}

// Yes builds the proposal as artist, " - ", title. The slash becomes a space and the control
// character is dropped, so "a/b\x01" gives "Ärzte - a b.mp3".
TEST_F(Editor, RenameAsksTwiceAndMakesASafeName) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    pk::RTagEditExt ext;
    dialogs.answers = {DialogButton::Yes};
    dialogs.inputs = {"Ärzte - a b.mp3"};
    edit(
        file,
        [&] {
            logic.setRich(pk::rf_title, "a/b\x01");
            // The rename happens at once, so the new name is reported even though the edit is then
            // cancelled.
            logic.rename();
            logic.abbruch();
        },
        &ext);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Wollen Sie einen neuen Dateinamen aus dem Tag erzeugen (sofern möglich)?");
    EXPECT_EQ(dialogs.shown[0].kind, pk::MessageKind::Confirmation);
    ASSERT_EQ(dialogs.queries.size(), 1u);
    EXPECT_EQ(dialogs.queries[0].caption, "Umbenennen");
    EXPECT_EQ(dialogs.queries[0].prompt, "Bitte neuen Namen eingeben:");
    EXPECT_EQ(dialogs.queries[0].initial, "Ärzte - a b.mp3");
    const std::string renamed = dir.file("Ärzte - a b.mp3");
    EXPECT_TRUE(std::filesystem::exists(renamed));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ext.o_aktion, pk::oa_Cancel);  // cancelled after the rename
    EXPECT_EQ(ext.o_dateinameneu, renamed);
}

// Both names are refused: one leads out of the folder, the other is already taken. The file, the
// other file and o_dateinameneu stay untouched.
TEST_F(Editor, RenameRefusesPathsAndExistingFiles) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    const std::string other = copy("id3v1/plain.mp3", "Belegt.mp3");
    const std::string bytes = readBytes(other);
    pk::RTagEditExt ext;
    // No makes the input dialog start from the current file name instead of one built from the
    // tag.
    dialogs.answers = {DialogButton::No, DialogButton::No};
    dialogs.inputs = {"../weg.mp3", "Belegt.mp3"};
    edit(
        file,
        [&] {
            logic.rename();
            logic.rename();
            logic.ok();
        },
        &ext);
    EXPECT_EQ(dialogs.queries.at(0).initial, "mutagen_v1.mp3");  // No: the current name
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "Wollen Sie einen neuen Dateinamen aus dem Tag erzeugen (sofern möglich)?",
                  "Fehler beim Umbenennen der Datei",
                  "Wollen Sie einen neuen Dateinamen aus dem Tag erzeugen (sofern möglich)?",
                  "Fehler beim Umbenennen der Datei"}));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(readBytes(other), bytes);
    EXPECT_FALSE(std::filesystem::exists(dir.file("../weg.mp3")));
    EXPECT_TRUE(ext.o_dateinameneu.empty());
}

TEST_F(Editor, GroupsWithMarkersAndTheirQuestions) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    // The file gets group "Rock" first.
    edit(file, [&] {
        logic.addGroup("Rock");
        logic.ok();
    });
    pk::RTagEditExt ext;
    // Two groups separated by "/". "rock" matches the file's "Rock" regardless of case and is kept
    // with the spelling passed in.
    ext.i_gruppen = "Party/rock";
    const std::vector<std::string> choices{"Party", "Chill"};
    // Answers and inputs are consumed in order by the addGroup calls below.
    dialogs.answers = {DialogButton::Yes, DialogButton::No};
    dialogs.inputs = {" Neu "};
    edit(
        file,
        [&] {
            EXPECT_EQ(logic.state().groupChoices, choices);
            EXPECT_EQ(logic.state().groups,
                      (std::vector<pk::RTagGroup>{{"Party", "I"}, {"rock", "ID"}}));
            // An empty name asks whether to choose or create. Yes asks for a name, whose
            // surrounding spaces are trimmed to "Neu".
            logic.addGroup("");       // Yes, then the name " Neu "
            // Compared against "Neu" ignoring case and surrounding spaces, so it is refused with
            // an information dialog.
            logic.addGroup(" NEU ");  // already there
            logic.addGroup("");       // No
            // With no row selected, the user gets the hint to choose a group first.
            logic.removeGroup(-1);
            // Row 0 held Party. The row stays in place with no name, so rock and Neu keep their
            // positions.
            logic.removeGroup(0);
            logic.addGroup("Chill");  // into the emptied row
        },
        &ext, &choices);
    EXPECT_EQ(state.groups,
              (std::vector<pk::RTagGroup>{{"Chill", ""}, {"rock", "ID"}, {"Neu", ""}}));
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  msg({pk::temsg::kGruppeWaehlen, "\n\r", pk::temsg::kGruppeAnlegen}),
                  "Diese Gruppe ist bereits zugeordnet!",
                  msg({pk::temsg::kGruppeWaehlen, "\n\r", pk::temsg::kGruppeAnlegen}),
                  "Bitte zuerst Gruppe wählen aus der diese Datei entfernt werden soll!"}));
    EXPECT_EQ(dialogs.shown[1].kind, pk::MessageKind::Information);
    EXPECT_EQ(dialogs.queries.at(0).caption, "Gruppenname");
    EXPECT_EQ(dialogs.queries.at(0).prompt, "Bitte neuen Gruppennamen eingeben:");
    // ok was never called, so the outcome is a cancel.
    EXPECT_EQ(ext.o_aktion, pk::oa_Cancel);
}

// The type chooser is preselected with the last used type, and the choice is remembered. Type 4 is
// listed as "Cover (back)".
TEST_F(Editor, PictureAddWithItsType) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    const std::string picture = copy("mp3/covers/front.png");
    dialogs.files = {picture};
    view.coverType = 4;
    pk::lastcovertype = 3;
    edit(file, [&] {
        logic.addCover();
        // Once added, the picture is shown.
        EXPECT_NE(logic.coverView(), nullptr);
        logic.ok();
    });
    EXPECT_EQ(view.preselected, 3);
    EXPECT_EQ(pk::lastcovertype, 4);
    EXPECT_EQ(dialogs.fileRequests.at(0).filter, std::string(pk::temsg::kCoverFilter));
    EXPECT_EQ(state.covers, (std::vector<std::string>{"Cover (back)"}));
    const pk::RTageditorState again = reload(file);
    EXPECT_EQ(again.covers, (std::vector<std::string>{"Cover (back)"}));
    EXPECT_EQ(again.coverIndex, 0);

    // A picture that cannot be read is refused with the warning.
    dialogs.files = {dir.file("fehlt.png")};
    // The missing file is refused with kCoverFehler.
    edit(file, [&] { logic.addCover(); });
    EXPECT_EQ(dialogs.texts().back(), std::string(pk::temsg::kCoverFehler));
}

// An existing target asks before overwriting. Yes writes the second picture, which starts with the
// JPEG marker FF D8.
TEST_F(Editor, ExportSavesTheShownPictureUnderTheProposedName) {
    const std::string file = copy("flac_tags/mutagen_pictures.flac");
    const std::string target = dir.file("mutagen_pictures_Cover.jpg");
    pk::test::writeBytes(target, "alt");
    dialogs.files = {target};
    dialogs.answers = {DialogButton::Yes};
    edit(file, [&] {
        // Index 1 picks the second of the file's two pictures.
        logic.selectCover(1);
        logic.exportCover();
    });
    ASSERT_EQ(state.covers.size(), 2u);
    EXPECT_TRUE(dialogs.fileRequests.at(0).save);
    EXPECT_EQ(dialogs.fileRequests.at(0).start, target);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Datei existiert bereits, überschreiben?"}));
    EXPECT_EQ(readBytes(target).substr(0, 2), "\xFF\xD8");

    // "Alle Löschen" empties the list and the view.
    edit(file, [&] { logic.deleteAllCovers(); });
    // With no picture left, the index is -1 and there is no view.
    EXPECT_TRUE(state.covers.empty());
    EXPECT_EQ(state.coverIndex, -1);
    EXPECT_EQ(logic.coverView(), nullptr);
}

// Deleting a tag asks first and acts at once. No leaves it; Yes empties the simple tag on disk,
// even though the window is then cancelled. The rich tag keeps its title.
TEST_F(Editor, DeleteTagAsksAndActsAtOnce) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    dialogs.answers = {DialogButton::No, DialogButton::Yes};
    edit(file, [&] {
        logic.deleteTag(pk::TTagSide::simple);
        EXPECT_EQ(logic.state().simple.Title, "Größe");
        logic.deleteTag(pk::TTagSide::simple);
        EXPECT_EQ(logic.state().simple.Title, "");
        logic.abbruch();
    });
    EXPECT_EQ(dialogs.texts().at(0), "Tag vollständig löschen? (wird sofort ausgeführt)");
    // The reload proves the deletion reached the file.
    EXPECT_EQ(reload(file).simple.Title, "");
    EXPECT_EQ(reload(file).rich.Title, "Größe");
}

TEST_F(Editor, CopyAndSwapBetweenTheTags) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    edit(file, [&] {
        // The genre is matched to the list ignoring case, and the simple tag gets "AlternRock".
        logic.setRich(pk::rf_genre, "alternrock");
        logic.setRich(pk::rf_comment, "Erste\r\nZweite");
        // Copying to the simple tag keeps only the first line of the comment.
        logic.copyToSimple();
        logic.swapTitleArtist(pk::TTagSide::simple);
        // The rich album becomes the name of the folder holding the file.
        logic.fromFolder(pk::TTagSide::rich);
    });
    EXPECT_EQ(state.rich.Album, std::filesystem::path(file).parent_path().filename().string());
    EXPECT_EQ(state.simple.genre, "AlternRock");
    EXPECT_EQ(state.simple.comment, "Erste");
    EXPECT_EQ(state.simple.Title, "Ärzte");
    EXPECT_EQ(state.simple.Artist, "Größe");
}

// One unattended run: the action, rating and groups passed in, and the rating state and groups
// expected after the reload.
struct ApplyCase {
    const char* name;
    const char* fixture;
    pk::Rtageditextautorunaktion aktion;
    int32_t wertung;
    const char* gruppen;
    bool ratingOn;
    int32_t rating;
    std::vector<pk::RTagGroup> groups;
};

// With i_aktion set, anzeigen applies rating and groups without waiting for the user, closes and
// returns true.
TEST_F(Editor, UnattendedApply) {
    const std::vector<ApplyCase> cases{
        {"overwrite groups drop the rating",
         kSongLive,
         pk::ia_AutoOverwriteRating,
         4,
         "Party",
         false,
         0,
         {{"Party", "A"}}},
        {"overwrite rating alone",
         "id3v1/mutagen_v1.mp3",
         pk::ia_AutoOverwriteRating,
         4,
         "",
         true,
         4,
         {}},
        {"merge keeps the higher rating", kSongLive, pk::ia_AutoMergeRating, 3, "", true, 5, {}},
        {"merge adds groups", kSongLive, pk::ia_AutoMergeRating, 0, "Neu", true, 5, {{"Neu", "A"}}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = copy(c.fixture, std::string(c.name) + ".mp3");
        pk::RTagEditExt ext;
        ext.i_aktion = c.aktion;
        ext.i_wertung = c.wertung;
        ext.i_gruppen = c.gruppen;
        // Fails the test if the view runs the user action, which only a waiting open does.
        view.user = [] { ADD_FAILURE() << "unattended use does not wait"; };
        EXPECT_TRUE(logic.anzeigen(file, &ext, nullptr));
        EXPECT_FALSE(view.waited);
        EXPECT_TRUE(view.closed);
        EXPECT_EQ(ext.o_aktion, pk::oa_AutoOk);
        // o_wertung is 0 whenever the file ends up without a rating.
        EXPECT_EQ(ext.o_wertung, c.ratingOn ? c.rating : 0);
        const pk::RTageditorState again = reload(file);
        EXPECT_EQ(again.ratingOn, c.ratingOn);
        if (c.ratingOn) {
            EXPECT_EQ(again.rating, c.rating);
        }
        // Groups the apply wrote read back with marker "D" where the expectation lists "A".
        std::vector<pk::RTagGroup> stored;
        for (const pk::RTagGroup& g : c.groups)
            stored.push_back({g.name, "D"});
        EXPECT_EQ(again.groups, stored);
    }
    EXPECT_TRUE(dialogs.shown.empty());

    // An action with neither rating nor groups is refused with a message, and anzeigen returns
    // false.
    pk::RTagEditExt nothing;
    nothing.i_aktion = pk::ia_AutoMergeRating;
    EXPECT_FALSE(logic.anzeigen(copy("id3v1/mutagen_v1.mp3"), &nothing, nullptr));
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "Tageditor mit Aktion aufgerufen, aber keine Gruppe und Wertung übergeben!"}));
}

TEST_F(Editor, ManualRecordRatingAndFlacWithoutRating) {
    pk::RTagEditExt ext;
    ext.i_wertung = 3;
    // Position text and prev/next are passed through to the state as given.
    ext.i_posinf = "2/7";
    ext.i_prevnext = true;
    edit(
        copy("flac_tags/flac_basic.flac"), [&] { logic.vorherige(); }, &ext);
    EXPECT_EQ(state.posinf, "2/7");
    EXPECT_TRUE(state.prevnext);
    EXPECT_TRUE(state.coverShown);
    EXPECT_TRUE(state.ratingEnabled);  // a record in manual mode
    EXPECT_FALSE(state.ratingOn);      // the file has no rating
    EXPECT_EQ(ext.o_aktion, pk::oa_Prev);
    EXPECT_EQ(ext.o_anzeigename, "Flac Künstler - Flac Titel");

    // Without a rating passed in, FLAC gets no rating control and shows no simple tag.
    edit(copy("flac_tags/flac_basic.flac"), nullptr);
    EXPECT_TRUE(state.coverShown);
    EXPECT_FALSE(state.ratingEnabled);
    EXPECT_FALSE(state.simpleShown);
    EXPECT_EQ(state.facts.type, "FLAC (Audio)");
}

TEST_F(Editor, PlayTracesAndOpensTheFile) {
    const std::string file = copy("id3v1/mutagen_v1.mp3");
    std::vector<std::string> opened;
    // openFile is replaced so play can be traced. It fails with an error text, which the message
    // must append after "\n\r".
    logic.openFile = [&](const std::string& f, std::string& error) {
        opened.push_back(f);
        error = "kein Programm";
        return false;
    };
    edit(file, [&] {
        logic.play();
        // The view's showFileProperties returns false, which gives the second message naming the
        // file.
        logic.properties();
        logic.copyFileName();
        // Scanning marks the bitrate line with " (Scan)".
        logic.scan();
        EXPECT_TRUE(logic.state().stream[pk::sl_bitrate].ends_with(" (Scan)"));
    });
    EXPECT_EQ(opened, (std::vector<std::string>{file}));
    EXPECT_EQ(view.clipboard, file);
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "Die Datei konnte nicht geöffnet werden\n\rkein Programm",
                  "Für diese Datei kann kein Eigenschaftendialog angezeigt werden:\n\r" + file}));
}

}  // namespace

namespace {

// The language menu stores the choice in the configuration file for the next start.
TEST_F(Editor, LanguageMenuStoresAndRemovesTheChoice) {
    const std::string data = dir.path() + "data";
    std::filesystem::create_directories(data);
    // The language override is written under this data path and read back from it.
    logic.setDataPath(data);
    logic.chooseLanguage("EN");
    EXPECT_EQ(pk::readLanguageOverride(data), "EN");
    // An empty choice removes the stored override, after which readLanguageOverride gives an empty
    // string.
    logic.chooseLanguage({});
    EXPECT_EQ(pk::readLanguageOverride(data), "");
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{
                  "Sprache EN wurde eingestellt, bitte starten Sie die Anwendung neu damit die "
                  "Änderung wirksam wird",
                  "Die Spracheeinstellung wurde zurückgesetzt, bitte starten Sie die Anwendung neu "
                  "damit die Änderung wirksam wird"}));
}

}  // namespace
