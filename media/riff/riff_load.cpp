/*
 * Shared start of the RIFF and MIDI tag loads: resets the handler's tag facts and error, opens the
 * file, and reads capped blocks into the work buffer.
 */
#include "media/riff/riff_load.h"

#include <algorithm>

#include "media/streamread.h"

namespace pk {

bool beginRiffLoad(TAdvancedDatahandler& dh, const std::string& fileName, RTagtyp tagtyp_,
                   TFileStream& file) {
    dh.error.clear();
    dh.tagTyp = tagtyp_;
    dh.tagVers = 0;
    dh.tagSize = 0;
    dh.tagPresent = false;
    return file.openRead(fileName);
}

int64_t readIntoBuffer(TAdvancedDatahandler& dh, TFileStream& file, int64_t offset, size_t want) {
    return readAt(file, offset, dh.bufRW.first(std::min(want, dh.bufRW.size())));
}

}  // namespace pk
