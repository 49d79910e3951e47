/*
 * Turns version text into a number and formats parameters for the trace. versiondigits joins the
 * digits in order, so "5.2.1" gives 521, and it gives 0 once the number passes INT32_MAX.
 * withwords turns -1 into "-1 (Hi=65535 Lo=65535)".
 */
#include "remote/wmsapi_words.h"

#include <limits>

namespace pk::wmsapi {

int64_t versiondigits(std::string_view version) {
    int64_t value = 0;
    bool any = false;
    for (char c : version) {
        if (c < '0' || c > '9') {
            continue;
        }
        value = value * 10 + (c - '0');
        any = true;
        if (value > std::numeric_limits<int32_t>::max()) {
            return 0;
        }
    }
    return any ? value : 0;
}

std::string withwords(int64_t value) {
    return std::to_string(value) + " (Hi=" + std::to_string(hiword(value)) +
           " Lo=" + std::to_string(loword(value)) + ")";
}

}  // namespace pk::wmsapi
