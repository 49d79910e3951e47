/*
 * Shared writer steps: trimming the model's text fields in place, and passing a step name to a
 * progress callback when one is set.
 */
#include "media/id3v2/tagwrite_helpers.h"

#include "platform/textrules.h"

namespace pk {

void trimtextfields(RAdvancedTags& t) {
    for (std::string* field :
         {&t.Track, &t.Title, &t.Artist, &t.Album, &t.Year, &t.genre, &t.comment, &t.orgartist,
          &t.composer, &t.url, &t.copyright, &t.encoder, &t.bpm}) {
        *field = trim(*field);
    }
}

void reportstep(const PcbTagUserProcess& progress, std::string_view step) {
    if (progress) {
        progress(0, 0, std::string(step));
    }
}

}  // namespace pk
