// Stand-ins for the tag formats whose folders do not define their factory yet; each format
// removes its line here when it adds its own.
#include "media/tag_formats.h"

namespace pk {


}  // namespace pk
