#pragma once
// Memory for the blocks a table file is read into; the cells of a loaded table may keep
// referencing them.
#include <cstddef>

#include "_ShareIntern/units/db/dbcellcolumn.h"

namespace pk {

// A block of `size` bytes (at most TDbCellColumn::kMaxBlock). Big blocks come straight from
// the system on huge pages where it has them: a big table then costs few page faults. Throws
// std::bad_alloc.
TDbSharedBlock dbNewLoadBlock(size_t size);

}  // namespace pk
