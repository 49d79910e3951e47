#pragma once
// The FLAC side of TAdvancedVORBIS: the comment and PICTURE blocks of a FLAC file read into the
// rich tag model, and the model written back as new metadata blocks through a safe rewrite.
#include <cstdint>
#include <string>

#include "media/filestream.h"
#include "media/tag_advanced_unit.h"

namespace pk::flac {

// The start of a FLAC file a load reads its metadata from; a save refuses a picture that
// reaches beyond it, since the load could not have kept it.
inline constexpr int64_t kTagReadSize = 5241857;

// Reads the comment and picture blocks of the file's first kTagReadSize bytes into `data`,
// each block to its own file offset in the work buffer. True with nothing read for a file
// without "fLaC"; false on a read error.
bool readTag(TAdvancedDatahandler& data, TFileStream& file, int64_t fileSize);
// Rewrites the file's metadata from `data`: the other blocks kept in order, then the comment
// block, the pictures and padding; the audio copied unchanged. Refuses metadata that a load
// could not have read completely. False with `data.error` set.
bool writeTag(TAdvancedDatahandler& data, const std::string& fileName,
              const PcbTagUserProcess& userprocesspointer);

}  // namespace pk::flac
