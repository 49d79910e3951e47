/*
 * Pins each message constant to its exact German text, since the tag tests compare whole error
 * strings built from them; the replace message keeps a %s placeholder for the file name.
 */
#include <gtest/gtest.h>

#include "media/tag_messages.h"

namespace pk {
namespace {

TEST(TagMessages, TextsAsTheSystemShowsThem) {
    struct Case {
        std::string_view actual;
        std::string_view expected;
    } cases[] = {
        {tagmsg::kSimpleNotFound, "Datei nicht gefunden"},
        {tagmsg::kTooSmall, " <= 200 Bytes!"},
        {tagmsg::kStringToBuf, "StringToBuf() error"},
        {tagmsg::kSuffixLoadV1, " (loadfromfileid3v1)"},
        {tagmsg::kSuffixSave, " (savetofile)"},
        {tagmsg::kAdvancedNotFound, "Datei wurde nicht gefunden"},
        {tagmsg::kCopyMove, "Fehler beim Copy/Move"},
        {tagmsg::kMissing, "Datei existiert nicht"},
        {tagmsg::kReplaceFailed, "Fehler beim entfernen/überschreiben der Datei %s !"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
}  // namespace pk
