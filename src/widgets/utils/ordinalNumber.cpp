/*
 * Picks the suffix from the last two decimal digits and appends it to the number.
 */
#include "widgets/utils/ordinalNumber.h"

namespace lobwick::widgets {

std::string ordinalNumber(unsigned n) {
    const char* suffix = "th";
    const unsigned tens = n % 100;
    // 111 leaves 11 here and keeps "th"; 121 leaves 21 and takes "st".
    if (tens < 10 || tens > 19) {
        switch (n % 10) {
            case 1:
                suffix = "st";
                break;
            case 2:
                suffix = "nd";
                break;
            case 3:
                suffix = "rd";
                break;
            default:
                break;
        }
    }
    return std::to_string(n) + suffix;
}

}  // namespace lobwick::widgets
