/*
 * Tests the "tags" subcommand of the command-line tool, run as a separate process. "show --json"
 * prints the rich (ID3v2) tag's fields at top level and the simple (ID3v1) tag under "simple".
 * "set" changes fields, rating, groups and covers, and "kill" removes one tag. The helpers show
 * and run build the argument vector and hand it to runProgram, so each test only names the
 * subcommand and its options.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/media/base/test_util.h"

namespace {

using nlohmann::json;
using pktest::readBytes;
using pktest::runProgram;

// Runs "tags show FILE --json" and expects exit status 0, printing the output on failure.
// json::parse throws if the output is not JSON, which ends the test.
json show(const std::string& file) {
    int status = -1;
    std::string out = runProgram({PKCTL_PATH, "tags", "show", file, "--json"}, &status);
    EXPECT_EQ(status, 0) << out;
    return json::parse(out);
}

// args is taken by value, so prepending the program path and "tags" leaves the caller's list
// alone; only the exit status is kept.
int run(std::vector<std::string> args) {
    args.insert(args.begin(), {PKCTL_PATH, "tags"});
    int status = -1;
    runProgram(args, &status);
    return status;
}

TEST(TagsCli, ShowGivesBothTagsUnderTheRecordsFieldNames) {
    json j = show(pktest::fixture("id3v1/mutagen_v1.mp3"));
    // The fixture carries both tags: the top level reports ID3v2.3, while "simple" reports the
    // ID3v1.1 tag with the same title.
    EXPECT_EQ(j["tagTyp"], "tt_id3v2");
    EXPECT_EQ(j["tagVers"], 3);
    EXPECT_EQ(j["tagPresent"], true);
    EXPECT_EQ(j["Title"], "Größe");
    EXPECT_EQ(j["v_rating"], 0);
    // For these keys only their presence is checked, not their values.
    for (const char* key : {"Track", "Artist", "Album", "Year", "genre", "comment", "orgartist",
                            "composer", "url", "copyright", "encoder", "bpm", "v_groups",
                            "v_synchpos", "tagSize", "covers", "moretags"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    EXPECT_EQ(j["simple"]["Title"], "Größe");
    EXPECT_EQ(j["simple"]["tagTyp"], "tt_id3v1");
    EXPECT_EQ(j["simple"]["tagKind"], "ID3v1.1 (128 Bytes)");
}

TEST(TagsCli, SetWritesBothTagsAndPictures) {
    pktest::TempDir dir;
    std::string file = dir.copyFixture("id3v1/mutagen_v1.mp3", "Lied ü.mp3");
    std::string cover = pktest::fixture("mp3/covers/front.png");
    // A cover is given as "path:type"; the type 3 comes back as CoverType of the single stored
    // picture.
    ASSERT_EQ(run({"set", file, "--title", "Neu", "--rating", "4", "--groups", "a/b", "--cover",
                   cover + ":3"}),
              0);
    json j = show(file);
    EXPECT_EQ(j["Title"], "Neu");
    EXPECT_EQ(j["Artist"], "Ärzte");
    EXPECT_EQ(j["v_rating"], 4);
    EXPECT_EQ(j["v_groups"], "a/b");
    ASSERT_EQ(j["covers"].size(), 1u);
    EXPECT_EQ(j["covers"][0]["CoverType"], 3);
    EXPECT_EQ(j["covers"][0]["CoverMime"], "image/png");
    // The stored picture has exactly the byte count of the source image.
    EXPECT_EQ(j["covers"][0]["size"], readBytes(cover).size());
    EXPECT_EQ(j["simple"]["Title"], "Neu");

    // A rating of 9 and a cover file that does not exist must both exit with 1 and leave the file
    // byte for byte as it was.
    auto before = readBytes(file);
    EXPECT_EQ(run({"set", file, "--rating", "9"}), 1);
    EXPECT_EQ(run({"set", file, "--cover", dir.file("none.png")}), 1);
    EXPECT_EQ(readBytes(file), before);
}

TEST(TagsCli, KillEachTagOrBoth) {
    pktest::TempDir dir;
    std::string file = dir.copyFixture("id3v1/mutagen_v1.mp3");
    // --rich removes only the ID3v2 tag: tagPresent turns false while the simple title stays.
    ASSERT_EQ(run({"kill", file, "--rich"}), 0);
    json j = show(file);
    EXPECT_EQ(j["tagPresent"], false);
    EXPECT_EQ(j["simple"]["Title"], "Größe");
    ASSERT_EQ(run({"kill", file, "--simple"}), 0);
    // After --simple the simple title reads back empty.
    EXPECT_EQ(show(file)["simple"]["Title"], "");
    EXPECT_NE(run({"kill", file, "--simple", "--rich"}), 0);  // options exclude each other
    // Showing a file that does not exist exits with 1.
    EXPECT_EQ(run({"show", dir.file("none.mp3")}), 1);
}

}  // namespace
