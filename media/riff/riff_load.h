#pragma once
// The start every read-only RIFF and MIDI load shares.
#include <string>

#include "media/filestream.h"
#include "media/tag_advanced_unit.h"

namespace pk {

// Clears the error and the tag facts of `dh` for a load as `tagtyp_`, then opens the file.
// False when it cannot be opened.
bool beginRiffLoad(TAdvancedDatahandler& dh, const std::string& fileName, RTagtyp tagtyp_,
                   TFileStream& file);
// Reads up to `want` bytes at `offset` into the start of the work buffer (never past its
// size); the count read, or -1 on a read error.
int64_t readIntoBuffer(TAdvancedDatahandler& dh, TFileStream& file, int64_t offset, size_t want);

}  // namespace pk
