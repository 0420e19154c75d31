#pragma once

namespace lobwick::platform {
class TextField;
}

namespace lobwick::engine {

// Centres the field's text on (cx, cy) of the field's parent space and shrinks its font from
// `fontSize` until the ink lies inside the circle of `radius` there. The box is resized to hold
// the ink, so nothing is clipped. Answers the font size chosen.
double fitTextInCircle(platform::TextField& field, double cx, double cy, double radius, double fontSize);

}  // namespace lobwick::engine
