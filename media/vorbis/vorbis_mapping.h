#pragma once
// Which Vorbis comment names fill which fields of the rich tag model, in both directions.
#include <string>
#include <string_view>
#include <vector>

#include "media/tag_advanced_unit.h"
#include "media/vorbis/vorbis_comments.h"

namespace pk::vorbis {

// Puts the comment's value into its field; false for a name the model does not map.
bool mapComment(const Comment& comment, RAdvancedTags& tags);
// The raw frame that keeps an unmapped comment.
RAdvancedRawTag rawComment(const Comment& comment);
// Maps the comments of a comment block's data into the model, keeps the others as raw frames
// and adds what was read to the tag size.
void takeComments(TAdvancedDatahandler& data, std::string_view block);
// NAME=value entries of the model's non-empty fields, then the kept comments.
std::vector<std::string> commentEntries(const RAdvancedTags& tags, const RAdvancedRawTags& raws);

}  // namespace pk::vorbis
