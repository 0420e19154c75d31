#include "widgets/utils/getNameWithEllipsis.h"

namespace lobwick::widgets {

namespace {

// Drops the last UTF-8 character, never half of one.
void dropLastCharacter(std::string& s) {
    if (s.empty()) return;
    std::size_t end = s.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    s.erase(end);
}

}  // namespace

double measureName(const std::string& text) {
    platform::TextField measure;
    measure.setText(text);
    return measure.textWidth();
}

std::string getNameWithEllipsis(platform::TextField& field, const std::string& name,
                                const NameMeasure& measure) {
    field.setMultiline(false);
    std::string rest = name;
    std::string text = name;
    double width = measure(text);
    // Ends with the name used up even when "..." alone is wider than the room.
    while (width > kNameRoom && !rest.empty()) {
        dropLastCharacter(rest);
        text = rest + "...";
        width = measure(text);
    }
    return text;
}

}  // namespace lobwick::widgets
