// The editor's rules on names: display name, names from the file name, the rename proposal.
#include <gtest/gtest.h>

#include "tageditor/tageditor_text.h"

namespace {

// Three file names checked for the artist and title they give. The extension and directory are
// dropped. With no " - " the whole stem is the title and the artist is empty.
TEST(TageditorText, FileNameGivesArtistAndTitle) {
    struct Case {
        const char* file;
        const char* artist;
        const char* title;
    };
    // "Artist - Song - Live" splits at the first separator. The later hyphen is dropped but both
    // of its spaces stay, giving "Song  Live". A leading "-" leaves nothing for the artist, so
    // "-Titel" gives only a title.
    for (const Case& c :
         {Case{"/m/Artist - Song - Live.mp3", "Artist", "Song  Live"},
          Case{"/m/Nur Titel.mp3", "", "Nur Titel"}, Case{"/m/-Titel.flac", "", "Titel"}}) {
        const pk::RTitleArtist names = pk::fromfilename(c.file);
        EXPECT_EQ(names.artist, c.artist) << c.file;
        EXPECT_EQ(names.title, c.title) << c.file;
    }
}

TEST(TageditorText, DisplayNamePrefersTheRichTagFieldByField) {
    pk::RAdvancedTags rich;
    pk::RSimpleTags simple;
    // With both tags empty, the name falls back to the file name without its directory and only
    // its last extension, so "Datei.name.mp3" gives "Datei.name".
    EXPECT_EQ(pk::displayname(rich, simple, "/m/Datei.name.mp3"), "Datei.name");
    simple.Title = "Einfach";
    EXPECT_EQ(pk::displayname(rich, simple, "/m/x.mp3"), "Einfach");
    simple.Artist = "Alt";
    rich.Title = "Reich";
    // The choice is made field by field. The rich title "Reich" beats the simple "Einfach", while
    // the empty rich artist lets the simple "Alt" through. The two are joined as "artist - title".
    EXPECT_EQ(pk::displayname(rich, simple, "/m/x.mp3"), "Alt - Reich");
}

TEST(TageditorText, RenameProposalIsASafeNameWithTheOldExtension) {
    pk::RAdvancedTags rich;
    pk::RSimpleTags simple;
    // With no tag values the proposal is the old file name unchanged.
    EXPECT_EQ(pk::renameproposal(rich, simple, "/m/alt.mp3"), "alt.mp3");
    rich.Title = "a/b:c\x01";
    rich.Artist = "x\\y";
    // Slash, colon and backslash come out as spaces, and the control character leaves nothing at
    // the end. The extension is only the last one of the old name, ".mp3", not ".name.mp3".
    EXPECT_EQ(pk::renameproposal(rich, simple, "/m/alt.name.mp3"), "x y - a b c.mp3");
    rich.Artist.clear();
    rich.Title = "Lied";
    // An old name without an extension gives a proposal without one.
    EXPECT_EQ(pk::renameproposal(rich, simple, "/m/ohne"), "Lied");
    for (const char* bad : {"", ".", "..", "a/b", "a\nb"})
        EXPECT_FALSE(pk::isplainfilename(bad)) << bad;
    EXPECT_TRUE(pk::isplainfilename("Ä - b.mp3"));
}

TEST(TageditorText, GroupsTextAndLimits) {
    // Group names are trimmed and entries with an empty name are skipped. Only the first element
    // of each pair appears, joined with "/".
    EXPECT_EQ(pk::groupstext({{" Party ", "I"}, {"", ""}, {"Rock", "D"}}), "Party/Rock");
    // The cut counts characters, not bytes: "Är" is two characters but three UTF-8 bytes. A limit
    // of zero cuts nothing.
    EXPECT_EQ(pk::cutcharacters("Ärger", 2), "Är");
    EXPECT_EQ(pk::cutcharacters("Ärger", 0), "Ärger");
    EXPECT_EQ(pk::richlimit(pk::rf_genre), 25u);
    EXPECT_EQ(pk::simplelimit(pk::sf_comment), 30u);
}

}  // namespace
