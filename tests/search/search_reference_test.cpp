// The fast row walk against a plain reading of the matching rules on random names and terms:
// every method must give exactly the same hits in the same order.
#include <gtest/gtest.h>

#include <string.h>

#include <random>

#include "platform/encodings.h"
#include "platform/textrules.h"
#include "search/query/search_finder.h"
#include "search/query/search_plan.h"
#include "search/query/search_unit.h"
#include "search/resultgrid/resultgrid_unit.h"
#include "search_test_util.h"

namespace {

using namespace searchtest;

// ASCII letters and digits plus the seven German characters, the same 69 the key table treats as
// significant.
bool significant(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           std::u32string_view(U"ÄÖÜßäöü").find(c) != std::u32string_view::npos;
}

// Decodes UTF-8 with nextCodePoint, which advances pos past each character.
std::u32string u32(const std::string& s) {
    std::u32string out;
    for (size_t pos = 0; pos < s.size();)
        out += pk::nextCodePoint(s, pos);
    return out;
}

// Keeps only significant characters, at most max of them.
std::u32string sig(std::u32string_view s, size_t max) {
    std::u32string out;
    for (char32_t c : s) {
        if (significant(c) && out.size() < max)
            out += c;
    }
    return out;
}

// Percentage of the shorter string's characters found in the longer one, each position of the
// longer used once, divided by the longer length: "BEATLS" against "BEATLE" finds 5, 5*100/6=83.3.
double score1(const std::u32string& w, const std::u32string& c) {
    const bool wIsA = w.size() <= c.size();
    const std::u32string& a = wIsA ? w : c;
    const std::u32string& b = wIsA ? c : w;
    if (a.empty() || b.empty())
        return 0;
    std::vector<bool> used(b.size());
    int matches = 0;
    for (char32_t ch : a) {
        for (size_t i = 0; i < b.size(); ++i) {
            if (!used[i] && b[i] == ch) {
                used[i] = true;
                ++matches;
                break;
            }
        }
    }
    return matches * 100.0 / b.size();
}

// The different end markers make the last real character's pair never match; considered equals the
// shorter length, so the score is matched pairs over its pairs, and a shorter string under two
// characters scores 0.
double score2(const std::u32string& w, const std::u32string& c) {
    const bool wIsS = w.size() <= c.size();
    std::u32string s = (wIsS ? w : c) + U'\x01';
    std::u32string l = (wIsS ? c : w) + U'\x02';
    std::vector<bool> used(l.size());
    int considered = 0;
    int pairs = 0;
    for (size_t k = 0; k + 1 < s.size(); ++k) {
        ++considered;
        for (size_t m = 0; m + 1 < l.size(); ++m) {
            if (!used[m] && !used[m + 1] && l[m] == s[k] && l[m + 1] == s[k + 1]) {
                used[m] = true;
                ++pairs;
                break;
            }
        }
    }
    return considered < 2 ? 0 : pairs * 100.0 / (considered - 1);
}

// Windows start at every position of x and hold as many significant characters as the term, both
// capped at 255; "BEATLS" against "BEATLE" scores 83.3 and 4 of 5 pairs, 80, so it matches.
bool similar(const std::u32string& x, const std::u32string& term) {
    const std::u32string cFull = sig(term, SIZE_MAX);
    const std::u32string c = cFull.substr(0, 255);
    for (size_t p = 0; p < x.size(); ++p) {
        const std::u32string w = sig(x.substr(p), cFull.size()).substr(0, 255);
        if (score1(w, c) > 80 && score2(w, c) > 66.66)
            return true;
    }
    return false;
}

// `text` is the row's comparison text before upper-casing.
bool reference(const std::string& text, const std::string& term, char32_t method) {
    // The text is wrapped in space and quote on each side so terms with a quote or space can match
    // at its edges, as in "\"rand".
    const std::string s = pk::upperSystem(term);
    std::string x = " \"" + pk::upperSystem(text) + "\" ";
    if (s == "*")
        return true;
    std::vector<std::string> words;
    std::string t = pk::trim(s);
    // Words are split on single spaces; empty pieces from repeated spaces are skipped.
    for (size_t pos = 0; pos <= t.size();) {
        size_t end = std::min(t.find(' ', pos), t.size());
        if (end > pos)
            words.push_back(t.substr(pos, end - pos));
        pos = end + 1;
    }
    switch (method) {
        case U'g':
            // The whole upper-cased term, untrimmed, must occur.
            return x.find(s) != std::string::npos;
        case U'o':
            for (const auto& w : words)
                if (x.find(w) != std::string::npos)
                    return true;
            return false;
        case U'u': {
            std::u32string ux = u32(x);
            for (const auto& w : words) {
                std::u32string uw = u32(w);
                size_t at = ux.find(uw);
                if (at == std::u32string::npos)
                    return false;
                // Each found word is overwritten so one occurrence cannot serve two words: "A A"
                // needs two separate A's.
                ux.replace(at, uw.size(), std::u32string(uw.size(), U'¿'));
            }
            return true;
        }
        default:
            return similar(u32(x), u32(s));
    }
}

// Umlauts beside other two- and three-byte characters whose last byte is that of an umlaut
// ("Ȥ" ends in 0xA4 like "ä", "ȶ" in 0xB6 like "ö", "€" has three bytes).
std::string randomText(std::mt19937& rng, size_t maxLen) {
    static const std::vector<std::string> pieces = {
        "a", "b",  "e", "l", "t", "s", "A", "B", "E", "ä", "Ä", "ß", "ü", " ",
        " ", "\"", "-", "1", "é", "¿", "o", "n", "r", "x", "Ȥ", "ȶ", "€", "ö"};
    std::string text;
    // n counts pieces, not bytes, so a text can be up to three bytes per piece.
    const size_t n = 1 + rng() % maxLen;
    for (size_t i = 0; i < n; ++i)
        text += pieces[rng() % pieces.size()];
    return text;
}

// The index rows of the hits (a blank name is a hit too).
std::vector<int64_t> hitRows(const pk::TResultGrid& result) {
    std::vector<int64_t> rows;
    for (int32_t r = 0; r < result.rowcount(); ++r) {
        const std::string ref = result.grid().getcell(2, r);
        if (!ref.empty())
            rows.push_back(std::stoll(ref));
    }
    return rows;
}

TEST_F(SearchTest, SameHitsAsThePlainRules) {
    // A fixed seed makes any failing term reproducible.
    std::mt19937 rng(4711);
    std::vector<Row> rows;
    for (int i = 0; i < 400; ++i) {  // short names and names over several 16-byte steps
        rows.push_back({randomText(rng, i % 2 ? 12 : 60), "/m/" + std::to_string(i) + ".mp3", {}});
    }
    pk::TDbDynGrid index("Backupgrid");
    ASSERT_TRUE(buildIndex(index, dir.path(), "zufall", rows));
    pk::TResultGrid result(index);
    for (int round = 0; round < 160; ++round) {
        // Rounds cycle the methods g, o, u and n; every fortieth term is "*".
        const char32_t method = U"gouN"[round % 4] == U'N' ? U'n' : U"gouN"[round % 4];
        const std::string term = round % 40 == 0 ? "*" : randomText(rng, method == U'n' ? 8 : 4);
        std::vector<int64_t> expected;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (reference(rows[i].name, term, method))
                expected.push_back(int64_t(i));
        }
        result.clear();
        pk::suche(index, result, term, {U't', method, U'a', U't'});
        EXPECT_EQ(hitRows(result), expected) << "term \"" << term << "\" method " << char(method);
    }
}

// Rows over more than one block of the walk, with hits at the block edges, rows of the other
// file kind and deleted rows.
TEST_F(SearchTest, SameHitsOverSeveralBlocks) {
    std::mt19937 rng(815);
    std::vector<Row> rows;
    // Rows 0, 4095 and 4096 sit at block edges and start with "Rand"; every row with i%7==3 is of
    // the other file kind and is left out of the expected hits.
    for (int i = 0; i < 4500; ++i) {
        const bool edge = i % 4096 == 4095 || i % 4096 == 0;
        rows.push_back({edge ? "Rand " + randomText(rng, 6) : randomText(rng, 24),
                        "/m/" + std::to_string(i) + (i % 7 == 3 ? ".avi" : ".mp3"),
                        {}});
    }
    pk::TDbDynGrid index("Backupgrid");
    ASSERT_TRUE(buildIndex(index, dir.path(), "bloecke", rows));
    // Deleted rows, one of them at a block edge, must give no hit.
    for (int64_t r : {5, 4095, 4100}) {
        ASSERT_TRUE(index.db_delrow(r));
    }
    pk::TResultGrid result(index);
    std::vector<std::string> terms = {"rand", "\"rand", "a", "ä e", "Ȥ", "€ ö"};
    for (int round = 0; round < 12; ++round)
        terms.push_back(randomText(rng, 3));
    for (size_t t = 0; t < terms.size() * 3; ++t) {
        const std::string& term = terms[t / 3];
        const char32_t method = U"guo"[t % 3];
        std::vector<int64_t> expected;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i % 7 != 3 && i != 5 && i != 4095 && i != 4100 &&
                reference(rows[i].name, term, method))
                expected.push_back(int64_t(i));
        }
        result.clear();
        pk::suche(index, result, term, {U't', method, U'a', U't'});
        EXPECT_EQ(hitRows(result), expected) << "term \"" << term << "\" method " << char(method);
    }
}

// The comparison text of the sources "g", "a" (album key from the tag) and "l".
std::string comparisonText(const Row& row, char32_t source) {
    const std::string m = meta(row);
    const std::string genre = pk::TDbDynGrid::getsubfield(m, pk::msf_genre);
    const std::string album = pk::TDbDynGrid::getsubfield(m, pk::msf_album);
    switch (source) {
        case U'g':
            return genre;
        case U'a':
            return album;
        default:
            // The "l" source joins quoted name, album and genre; the year is not part of it.
            return "\"" + row.name + "\" \"" + album + "\" \"" + genre + "\"";
    }
}

TEST_F(SearchTest, SameHitsOnGenreAlbumAndAllSources) {
    std::mt19937 rng(1312);
    std::vector<Row> rows;
    for (int i = 0; i < 300; ++i) {
        rows.push_back({randomText(rng, 20),
                        "/m/" + std::to_string(i) + ".mp3",
                        {{pk::msf_album, randomText(rng, i % 2 ? 6 : 40)},
                         {pk::msf_genre, randomText(rng, i % 3 ? 5 : 30)},
                         {pk::msf_year, "1999"}}});
    }
    pk::TDbDynGrid index("Backupgrid");
    ASSERT_TRUE(buildIndex(index, dir.path(), "quellen", rows));
    pk::TResultGrid result(index);
    for (int round = 0; round < 96; ++round) {
        const char32_t source = U"gal"[round % 3];
        // The source changes every round and the method every third, so each source meets each
        // method.
        const char32_t method = U"gouN"[round / 3 % 4] == U'N' ? U'n' : U"gouN"[round / 3 % 4];
        const std::string term = randomText(rng, method == U'n' ? 8 : 3);
        std::vector<int64_t> expected;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (reference(comparisonText(rows[i], source), term, method))
                expected.push_back(int64_t(i));
        }
        result.clear();
        pk::suche(index, result, term, {source, method, U'a', U't'});
        EXPECT_EQ(hitRows(result), expected)
            << "term \"" << term << "\" source " << char(source) << " method " << char(method);
    }
}

// The fast upper-casing gives the system's upper-casing on any bytes, also broken UTF-8.
TEST(SearchUpper, SameAsTheSystemRule) {
    std::mt19937 rng(42);
    // Lone lead bytes, stray continuation bytes and the characters next to the letter ranges (` {
    // @ [) cover broken UTF-8 and off-by-one bounds.
    const std::string bytes = "azAZ09 ä\xC3\xB6\xC3\xBC\xC3\xC3\xA4\x80\xFF\xA4\xC8`{@[";
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (size_t n = rng() % 72; n > 0; --n)
            text += bytes[rng() % bytes.size()];
        std::string out = "x";
        // Appends to "x" to check that existing content is kept.
        pk::appendUpper(out, text);
        EXPECT_EQ(out, "x" + pk::upperSystem(text));
    }
}

// The finder gives memmem's first occurrence for any needle, at any place of the text.
TEST(SearchFinder, SameAsMemmem) {
    std::mt19937 rng(7);
    // Repeated 'a' and the two-byte "ä" give overlapping partial matches; the needle may be empty
    // and the start may be anywhere in the text.
    const std::string bytes = "aab\n\xC3\xA4 ";
    for (int round = 0; round < 4000; ++round) {
        std::string text, wort;
        for (size_t n = rng() % 80; n > 0; --n)
            text += bytes[rng() % bytes.size()];
        for (size_t n = rng() % 6; n > 0; --n)
            wort += bytes[rng() % bytes.size()];
        const size_t von = text.empty() ? 0 : rng() % text.size();
        const char* anfang = text.data() + von;
        const char* ende = text.data() + text.size();
        const void* erwartet = ::memmem(anfang, size_t(ende - anfang), wort.data(), wort.size());
        EXPECT_EQ(pk::TFinder(wort).find(anfang, ende), erwartet) << text << " / " << wort;
    }
}

TEST(SearchSimilar, WindowsAndScores) {
    // "BEATLS" matches the window "BEATLE" with 83.3 % of characters and 4 of 5 pairs; "BEATLES"
    // matches exactly.
    EXPECT_TRUE(pk::aehnlich(" \"THE BEATLES\" ", "BEATLS"));
    EXPECT_TRUE(pk::aehnlich(" \"THE BEATLES\" ", "BEATLES"));
    EXPECT_FALSE(pk::aehnlich(" \"THE BEATLES\" ", "SELTAEB"));  // characters without pairs
    EXPECT_FALSE(pk::aehnlich(" \"THE BEATLES\" ", "!!"));       // no significant characters
    EXPECT_TRUE(pk::aehnlich(" \"MÄDCHEN\" ", "MÄDCHN"));
    EXPECT_TRUE(pk::aehnlich(" \"MADCHEN\" ", "MÄDCHEN"));  // 6 of 7, 4 of 6 pairs
    EXPECT_FALSE(pk::aehnlich(" \"MDCEHN\" ", "MÄDCHEN"));  // 6 of 7, 1 of 5 pairs
}

}  // namespace
