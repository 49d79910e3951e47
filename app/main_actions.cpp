/*
 * Picks the row to select so the selection stays among visible rows.
 */
#include "app/main_actions.h"

namespace pk {

int32_t rowKeptVisible(int32_t current, int32_t topRow, int32_t visibleRows) {
    if (current < topRow || current >= topRow + visibleRows)
        return topRow;
    return current;
}

}  // namespace pk
