/*
 * Checks the RIFF WAV INFO reader and the MIDI text-event reader against fixture files. Each
 * helper builds a temporary reader over the shared fHandler, which receives tagTyp, tagPresent,
 * Tags and error. Tests that load several files empty Tags between loads so values from an earlier
 * file cannot satisfy a later expectation. Cases cover good files, odd or bogus chunk lengths, a
 * foreign RIFF form and the 512-byte minimum size.
 */
#include <gtest/gtest.h>

#include "media/riff/tag_midi.h"
#include "media/riff/tag_wav.h"
#include "tests/media/stream/stream_test_util.h"

namespace pk {
namespace {

using streamtest::fixture;

class RiffTags : public ::testing::Test {
  protected:
    bool loadWav(const std::string& name) {
        return TAdvancedWav(fHandler).loadfromfile_wav(fixture("wav/" + name), tt_wav);
    }
    bool loadMidi(const std::string& file) {
        return TAdvancedMIDI(fHandler).loadfromfile_midi(file, tt_midi);
    }
    const RAdvancedTags& tags() const { return fHandler.Tags; }

    TAdvancedDatahandler fHandler;
};

TEST_F(RiffTags, WavInfoFromFfmpeg) {
    ASSERT_TRUE(loadWav("real_info_ffmpeg.wav"));
    EXPECT_EQ(fHandler.tagTyp, tt_wav);
    EXPECT_TRUE(fHandler.tagPresent);
    EXPECT_EQ(tags().Title, "Intro");
    EXPECT_EQ(tags().Artist, "Die Ärzte");
    EXPECT_EQ(tags().genre, "Punk");
    EXPECT_EQ(tags().Album, "");  // ffmpeg writes IPRD, which is not read
    EXPECT_EQ(tags().encoder.substr(0, 4), "Lavf");
}

TEST_F(RiffTags, WavInfoCases) {
    struct Case {
        const char* file;
        bool result;
        bool present;
        const char* title;
        const char* artist;
    };
    // result is the loader's return value and present its tagPresent flag; every file loads except
    // the zero chunk length and the 99-byte one.
    const Case cases[] = {
        {"list_before_fmt.wav", true, true, "Intro", "Jürgen"},
        {"odd_info_strings.wav", true, true, "Od", "Artist"},   // odd length + pad byte
        {"odd_info_unpadded.wav", true, true, "Od", "Artist"},  // odd length, pad dropped
        {"info_cp1252.wav", true, true, "Grüße", ""},
        {"bogus_info_sublen.wav", true, true, "Intro", ""},  // length past the chunk ends the walk
        {"short_fmt.wav", true, false, "", ""},              // no LIST chunk
        {"riff_avi.wav", true, false, "", ""},               // another RIFF form
        {"real_8k_mono_u8.wav", true, true, "", ""},
        {"bogus_chunklen.wav", true, false, "", ""},
        {"zero_chunklen.wav", false, false, "", ""},
        {"99bytes.wav", false, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Only Tags is reset, so the expected flag and empty error must come from this load.
        fHandler.Tags = {};
        EXPECT_EQ(loadWav(c.file), c.result);
        EXPECT_EQ(fHandler.tagPresent, c.present);
        EXPECT_EQ(tags().Title, c.title);
        EXPECT_EQ(tags().Artist, c.artist);
        // Even the refused files leave error empty.
        EXPECT_EQ(fHandler.error, "");
    }
}

TEST_F(RiffTags, MidiTextEventsBeforeTheFirstNote) {
    ASSERT_TRUE(loadMidi(fixture("midi/names.mid")));
    EXPECT_EQ(fHandler.tagTyp, tt_midi);
    EXPECT_TRUE(fHandler.tagPresent);
    EXPECT_EQ(tags().Title, "Prüfstand");
    EXPECT_EQ(tags().copyright, "(c) 2024 Plattenkiste");
    EXPECT_EQ(tags().Artist, "Synth");
    EXPECT_EQ(tags().comment, "");  // after the first note
}

TEST_F(RiffTags, MidiEveryTextTypeLaterOnesWin) {
    ASSERT_TRUE(loadMidi(fixture("midi/all_types.mid")));
    // Several event types feed the same field; each field keeps the text of the last such event in
    // the file.
    EXPECT_EQ(tags().comment, "type 1");
    EXPECT_EQ(tags().copyright, "type 10");
    EXPECT_EQ(tags().Title, "type 8");
    EXPECT_EQ(tags().Artist, "type 9");
}

TEST_F(RiffTags, MidiBogusLengthsAndSmallFiles) {
    for (const char* file : {"bogus_metalen.mid", "bogus_tracklen.mid", "bogus_headerlen.mid"}) {
        SCOPED_TRACE(file);
        fHandler.Tags = {};
        EXPECT_TRUE(loadMidi(fixture(std::string("midi/") + file)));
    }
    // Only the last file, bogus_headerlen.mid, is checked here; bogus_metalen.mid is reloaded
    // below because it does yield a title.
    EXPECT_EQ(tags().Title, "");
    fHandler.Tags = {};
    ASSERT_TRUE(loadMidi(fixture("midi/bogus_metalen.mid")));
    EXPECT_EQ(tags().Title, "Cut");
    EXPECT_EQ(tags().comment, "");

    const std::string small = fixture("midi/small_400.mid");
    EXPECT_FALSE(loadMidi(small));
    // The message holds the path, the size limit and the loader name.
    EXPECT_EQ(fHandler.error, small + " < 512 (loadfromfile_midi)");

    streamtest::ScratchDir dir;
    streamtest::Bytes bytes = streamtest::readFile(fixture("midi/names.mid"));
    // Cut to 512 bytes names.mid is refused, at 513 accepted, so a file must be larger than 512
    // bytes; the title lies within those first 513 bytes.
    bytes.resize(512);
    EXPECT_FALSE(loadMidi(dir.write("512.mid", bytes)));
    bytes.resize(513);
    EXPECT_TRUE(loadMidi(dir.write("513.mid", bytes)));
    EXPECT_EQ(tags().Title, "Prüfstand");
}

}  // namespace
}  // namespace pk
