#pragma once

namespace lobwick::platform {
class TextField;
}

namespace lobwick::engine {

// Shrinks the field's font, never below a readable size, until the ink of its text lies inside
// its box (within the box's gutter), so a longer translation is made smaller instead of cut.
// The box, its place and the alignment stay. Answers the font size chosen.
double fitTextInBox(platform::TextField& field);

}  // namespace lobwick::engine
