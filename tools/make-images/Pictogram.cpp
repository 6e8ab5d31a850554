/*
 * Draws small one-colour symbols from vector shapes, scaled to fit a given box. Each painter works
 * in a space 1 wide and 1 high (0.6 high for the side-view bus) with y pointing down, and knows
 * nothing of the final size or colour. Pictogram::draw sets up that space inside a cairo group,
 * picks the painter through painterFor, and lays the finished group on the target with the
 * colour's alpha. Details such as windows are holes erased from the group, so a painter must fill
 * the solid shape first and cut it afterwards. The helpers share the context's current path, which
 * each fill or stroke uses up.
 */
#include "Pictogram.h"

#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kStroke = 0.09;

// The width is set on each call because cairo keeps the last one. It is measured in the coordinate
// space in force at the stroke, not the one the path was built in, and several painters rely on
// that.
void stroke(cairo_t* cr, double width = kStroke) {
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Paints the current path as a hole in what was drawn so far.
void knock(cairo_t* cr) {
  // The clear operator removes both colour and alpha under the path. This works as a hole only
  // because draw() has opened a group; directly on the target it would erase the background too.
  // The save and restore bring the normal operator back for the next shape.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Same erasing as knock(), but along a line, for folds and creases that should show as gaps.
void knockStroke(cairo_t* cr, double width) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Adds to the path without drawing it, so a caller can collect several lines and stroke them
// together, as walk() does. Each call starts with a move, so the lines are not joined to one
// another, and an empty list adds nothing.
void polyline(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  bool first = true;
  for (const auto& [x, y] : points) {
    if (first) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
    first = false;
  }
}

// The fill takes in whatever is already on the current path, so earlier shapes must have been
// filled or stroked before this is called.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
  polyline(cr, points);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h, double radius = 0) {
  Shapes::roundedRect(cr, x, y, w, h, radius);
  cairo_fill(cr);
}

void dot(cairo_t* cr, double cx, double cy, double r) {
  Shapes::circle(cr, cx, cy, r);
  cairo_fill(cr);
}

void ring(cairo_t* cr, double cx, double cy, double r, double width = kStroke) {
  Shapes::circle(cr, cx, cy, r);
  stroke(cr, width);
}

// The body and wheels come first, then the window, sign and lamps are cut out of them. The mirrors
// lie outside the body and are added last.
void bus(cairo_t* cr) {
  rect(cr, 0.2, 0.08, 0.6, 0.74, 0.12);
  rect(cr, 0.26, 0.76, 0.13, 0.16, 0.04);
  rect(cr, 0.61, 0.76, 0.13, 0.16, 0.04);
  Shapes::roundedRect(cr, 0.28, 0.24, 0.44, 0.28, 0.05);
  knock(cr);
  Shapes::roundedRect(cr, 0.36, 0.13, 0.28, 0.05, 0.02);
  knock(cr);
  Shapes::circle(cr, 0.33, 0.66, 0.055);
  knock(cr);
  Shapes::circle(cr, 0.67, 0.66, 0.055);
  knock(cr);
  rect(cr, 0.1, 0.26, 0.06, 0.16, 0.03);
  rect(cr, 0.84, 0.26, 0.06, 0.16, 0.03);
}

// Side view in a box 1 wide and 0.6 high.
void busSide(cairo_t* cr) {
  rect(cr, 0.03, 0.04, 0.94, 0.4, 0.08);
  for (int i = 0; i < 4; ++i) {
    // The windows start at x 0.09, 0.26, 0.43 and 0.60. The last one ends at 0.73, which leaves a
    // pillar before the door at 0.79.
    Shapes::roundedRect(cr, 0.09 + i * 0.17, 0.1, 0.13, 0.14, 0.02);
    knock(cr);
  }
  Shapes::roundedRect(cr, 0.79, 0.1, 0.11, 0.28, 0.02);
  knock(cr);
  // Each wheel is a hole of radius 0.12 with a disc of 0.085 put back inside, so a ring of 0.035
  // separates it from the body. Wheels drawn without the hole would melt into the body, as all is
  // one colour.
  Shapes::circle(cr, 0.24, 0.45, 0.12);
  knock(cr);
  Shapes::circle(cr, 0.76, 0.45, 0.12);
  knock(cr);
  dot(cr, 0.24, 0.45, 0.085);
  dot(cr, 0.76, 0.45, 0.085);
}

void rail(cairo_t* cr) {
  rect(cr, 0.24, 0.08, 0.52, 0.66, 0.14);
  Shapes::roundedRect(cr, 0.32, 0.2, 0.36, 0.22, 0.04);
  knock(cr);
  Shapes::circle(cr, 0.36, 0.58, 0.05);
  knock(cr);
  Shapes::circle(cr, 0.64, 0.58, 0.05);
  knock(cr);
  // Line cap and join settings outlast a stroke and hold for the rest of the painter. They do not
  // leak into the next symbol, since draw() restores the context.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.36, 0.76, 0.22, 0.94);
  Shapes::line(cr, 0.64, 0.76, 0.78, 0.94);
  stroke(cr, 0.08);
}

// The post starts at y 0.36, inside the sign but below the lower text line, which ends at 0.34. A
// higher post would be cut by that hole, as the holes are made after all the solid parts.
void station(cairo_t* cr) {
  rect(cr, 0.46, 0.36, 0.08, 0.54);
  rect(cr, 0.33, 0.88, 0.34, 0.07, 0.03);
  rect(cr, 0.18, 0.05, 0.64, 0.38, 0.08);
  Shapes::roundedRect(cr, 0.28, 0.14, 0.44, 0.07, 0.03);
  knock(cr);
  Shapes::roundedRect(cr, 0.28, 0.27, 0.28, 0.07, 0.03);
  knock(cr);
}

// Outline of a map pin: a circle left open at the bottom, with its two ends joined to a tip at
// (cx, tipY). The tip must lie below the centre. The path is left for the caller to fill.
void pinPath(cairo_t* cr, double cx, double cy, double r, double tipY) {
  // Half the opening, as an angle. For pin() it is asin(0.3 / 0.57), about 32 degrees, so the arc
  // runs some 296 degrees over the top. The cap at 1 keeps asin defined when the tip lies inside
  // the circle.
  const double spread = std::asin(std::min(1.0, r / (tipY - cy)));
  // Starts afresh so that the arc is not joined by a line to an earlier point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, M_PI / 2 + spread, M_PI / 2 - spread + 2 * M_PI);
  cairo_line_to(cr, cx, tipY);
  cairo_close_path(cr);
}

void pin(cairo_t* cr) {
  pinPath(cr, 0.5, 0.38, 0.3, 0.95);
  cairo_fill(cr);
  Shapes::circle(cr, 0.5, 0.38, 0.12);
  knock(cr);
}

void nearby(cairo_t* cr) {
  // The squashed circle becomes an ellipse with radii 0.36 and about 0.115. The restore comes
  // before the stroke so that the line is 0.07 thick all round; under the squashed scale it would
  // be thinner at top and bottom.
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.86);
  cairo_scale(cr, 1.0, 0.32);
  Shapes::circle(cr, 0, 0, 0.36);
  cairo_restore(cr);
  stroke(cr, 0.07);
  pinPath(cr, 0.5, 0.32, 0.24, 0.84);
  cairo_fill(cr);
  Shapes::circle(cr, 0.5, 0.32, 0.09);
  knock(cr);
}

// One hand points straight up and the other to the right. They form a single line through the
// centre, so the elbow is joined and not made of two loose ends.
void clockHands(cairo_t* cr, double cx, double cy, double longHand, double shortHand) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  polyline(cr, {{cx, cy - longHand}, {cx, cy}, {cx + shortHand, cy}});
  stroke(cr);
}

void clockFace(cairo_t* cr) {
  ring(cr, 0.5, 0.5, 0.38);
  clockHands(cr, 0.5, 0.5, 0.22, 0.16);
}

void alarm(cairo_t* cr) {
  ring(cr, 0.5, 0.56, 0.32);
  clockHands(cr, 0.5, 0.56, 0.18, 0.13);
  cairo_new_sub_path(cr);
  // Each bell is an arc closed by its chord. The left one runs from due left, over the top, to 0.6
  // radians past it, and the right one mirrors it.
  cairo_arc(cr, 0.2, 0.22, 0.13, M_PI, 1.5 * M_PI + 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.8, 0.22, 0.13, 1.5 * M_PI - 0.6, 2 * M_PI);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.3, 0.84, 0.22, 0.94);
  Shapes::line(cr, 0.7, 0.84, 0.78, 0.94);
  stroke(cr, 0.08);
}

void history(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The arc leaves out 0.1 pi, or 18 degrees, centred on the left side. The arrow head is placed
  // over that gap.
  cairo_arc(cr, 0.52, 0.5, 0.36, M_PI * 1.05, M_PI * 2.95);
  stroke(cr);
  polygon(cr, {{0.04, 0.42}, {0.3, 0.42}, {0.16, 0.62}});
  clockHands(cr, 0.52, 0.5, 0.2, 0.14);
}

// Ten corners, 36 degrees apart, alternate between radius 0.46 and 0.2, starting at the top:
// corner 0 is (0.5, 0.08) and corner 1 about (0.62, 0.38). The centre is at y 0.54 because the
// lower points reach down only to about 0.91.
void starPath(cairo_t* cr) {
  for (int i = 0; i < 10; ++i) {
    const double radius = (i % 2 == 0) ? 0.46 : 0.2;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double x = 0.5 + radius * std::cos(angle);
    const double y = 0.54 + radius * std::sin(angle);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void star(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  starPath(cr);
  // The path is kept after the fill so that it can be stroked too, which rounds the points and
  // widens the star by 0.025 on each side.
  cairo_fill_preserve(cr);
  stroke(cr, 0.05);
}

void starOutline(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cr);
  // Shrinks the star to 90% about its own centre to make room for the line's outer half. Moving
  // there and back around the scale keeps the centre in place, and the stroke after the restore
  // keeps its full 0.07.
  cairo_translate(cr, 0.5, 0.54);
  cairo_scale(cr, 0.9, 0.9);
  cairo_translate(cr, -0.5, -0.54);
  starPath(cr);
  cairo_restore(cr);
  stroke(cr, 0.07);
}

void magnifier(cairo_t* cr) {
  ring(cr, 0.42, 0.42, 0.26, 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.62, 0.62, 0.86, 0.86);
  stroke(cr, 0.14);
}

// Builds on the magnifier and centres a plus on its lens at (0.42, 0.42).
void zoomPhoto(cairo_t* cr) {
  magnifier(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.3, 0.42, 0.54, 0.42);
  Shapes::line(cr, 0.42, 0.3, 0.42, 0.54);
  stroke(cr, 0.08);
}

void sheetLines(cairo_t* cr, double x, double y, double w, int count) {
  for (int i = 0; i < count; ++i) {
    Shapes::roundedRect(cr, x, y + i * 0.13, (i == count - 1) ? w * 0.6 : w, 0.06, 0.03);
    knock(cr);
  }
}

void news(cairo_t* cr) {
  rect(cr, 0.16, 0.1, 0.68, 0.8, 0.08);
  Shapes::roundedRect(cr, 0.26, 0.2, 0.48, 0.14, 0.03);
  knock(cr);
  sheetLines(cr, 0.26, 0.44, 0.48, 3);
}

void document(cairo_t* cr) {
  polygon(cr, {{0.2, 0.06}, {0.62, 0.06}, {0.8, 0.24}, {0.8, 0.94}, {0.2, 0.94}});
  // The fold of the cut corner is an erased line, since a drawn one would vanish against the sheet
  // of the same colour.
  polyline(cr, {{0.6, 0.06}, {0.6, 0.26}, {0.8, 0.26}});
  knockStroke(cr, 0.05);
  sheetLines(cr, 0.3, 0.42, 0.4, 3);
}

void gear(cairo_t* cr) {
  const int teeth = 8;
  for (int i = 0; i < teeth; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 0.5);
    cairo_rotate(cr, i * 2 * M_PI / teeth);
    // Each tooth is drawn pointing up and turned by 45 degrees per step. It reaches in to radius
    // 0.26, inside the hub's 0.32, so no gap shows between them. The centre hole has to come last
    // or the hub would fill it.
    Shapes::roundedRect(cr, -0.09, -0.46, 0.18, 0.2, 0.03);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  dot(cr, 0.5, 0.5, 0.32);
  Shapes::circle(cr, 0.5, 0.5, 0.13);
  knock(cr);
}

void bubble(cairo_t* cr) {
  rect(cr, 0.08, 0.14, 0.84, 0.56, 0.16);
  // The tail begins at y 0.66, above the bubble's lower edge at 0.70, so the two merge into one
  // shape.
  polygon(cr, {{0.26, 0.66}, {0.2, 0.9}, {0.48, 0.66}});
  for (int i = 0; i < 3; ++i) {
    Shapes::circle(cr, 0.3 + i * 0.2, 0.42, 0.06);
    knock(cr);
  }
}

void info(cairo_t* cr) {
  dot(cr, 0.5, 0.5, 0.44);
  Shapes::circle(cr, 0.5, 0.28, 0.07);
  knock(cr);
  Shapes::roundedRect(cr, 0.44, 0.4, 0.12, 0.36, 0.04);
  knock(cr);
}

void lightbulb(cairo_t* cr) {
  dot(cr, 0.5, 0.4, 0.3);
  polygon(cr, {{0.34, 0.56}, {0.66, 0.56}, {0.62, 0.74}, {0.38, 0.74}});
  rect(cr, 0.38, 0.77, 0.24, 0.06, 0.02);
  rect(cr, 0.41, 0.86, 0.18, 0.06, 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  polyline(cr, {{0.42, 0.5}, {0.5, 0.36}, {0.58, 0.5}});
  knockStroke(cr, 0.05);
}

void power(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The ring stays open by 0.7 radians on either side of the top, about 80 degrees in all, which
  // makes room for the upright bar.
  cairo_arc(cr, 0.5, 0.54, 0.34, -M_PI / 2 + 0.7, 1.5 * M_PI - 0.7);
  stroke(cr, 0.1);
  Shapes::line(cr, 0.5, 0.08, 0.5, 0.48);
  stroke(cr, 0.1);
}

// The basic shape points right and is turned about the centre of the box. With y pointing down,
// positive angles turn clockwise: pi / 2 points down and -pi / 2 up.
void chevron(cairo_t* cr, double angle) {
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  cairo_rotate(cr, angle);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polyline(cr, {{-0.12, -0.3}, {0.16, 0.0}, {-0.12, 0.3}});
  cairo_restore(cr);
  stroke(cr, 0.12);
}

// The tip lands exactly on the given point and the head extends back from it by size, with a base
// 1.5 times size wide. Angle 0 points right, as for chevron().
void arrowHead(cairo_t* cr, double tipX, double tipY, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, tipX, tipY);
  cairo_rotate(cr, angle);
  polygon(cr, {{0, 0}, {-size, -size * 0.75}, {-size, size * 0.75}});
  cairo_restore(cr);
}

void arrowDown(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The shaft runs to y 0.7 while the head's base is at 0.64, so they overlap and no seam appears.
  Shapes::line(cr, 0.5, 0.1, 0.5, 0.7);
  stroke(cr, 0.12);
  arrowHead(cr, 0.5, 0.94, M_PI / 2, 0.3);
}

void swapVertical(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.34, 0.86, 0.34, 0.3);
  Shapes::line(cr, 0.66, 0.14, 0.66, 0.7);
  stroke(cr);
  arrowHead(cr, 0.34, 0.1, -M_PI / 2, 0.22);
  arrowHead(cr, 0.66, 0.9, M_PI / 2, 0.22);
}

void slide(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.24, 0.5, 0.76, 0.5);
  stroke(cr);
  arrowHead(cr, 0.06, 0.5, M_PI, 0.2);
  arrowHead(cr, 0.94, 0.5, 0, 0.2);
  ring(cr, 0.5, 0.5, 0.15, 0.07);
}

void home(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polygon(cr, {{0.06, 0.5}, {0.5, 0.1}, {0.94, 0.5}, {0.84, 0.5}, {0.84, 0.92}, {0.16, 0.92}, {0.16, 0.5}});
  Shapes::roundedRect(cr, 0.41, 0.62, 0.18, 0.3, 0.03);
  knock(cr);
}

void menuLines(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) rect(cr, 0.12, 0.2 + i * 0.26, 0.76, 0.1, 0.05);
}

void dots(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) dot(cr, 0.2 + i * 0.3, 0.5, 0.1);
}

void list(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    dot(cr, 0.16, 0.24 + i * 0.26, 0.07);
    rect(cr, 0.32, 0.2 + i * 0.26, 0.58, 0.09, 0.04);
  }
}

void plus(cairo_t* cr) {
  rect(cr, 0.14, 0.43, 0.72, 0.14, 0.05);
  rect(cr, 0.43, 0.14, 0.14, 0.72, 0.05);
}

void minus(cairo_t* cr) { rect(cr, 0.14, 0.43, 0.72, 0.14, 0.05); }

void cross(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.22, 0.22, 0.78, 0.78);
  Shapes::line(cr, 0.78, 0.22, 0.22, 0.78);
  stroke(cr, 0.12);
}

void check(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polyline(cr, {{0.18, 0.52}, {0.42, 0.76}, {0.84, 0.28}});
  stroke(cr, 0.13);
}

void refresh(cairo_t* cr) {
  // The arc runs from -54 to 252 degrees and leaves a gap of 54 degrees at the upper right. The
  // head's tip, 0.45 radians further on at about 278 degrees, falls inside that gap.
  const double cx = 0.5, cy = 0.52, r = 0.32, end = M_PI * 1.4;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, cy, r, -M_PI * 0.3, end);
  stroke(cr, 0.1);
  // The head sits a little past the arc's end and points along its tangent.
  const double tip = end + 0.45;
  arrowHead(cr, cx + r * std::cos(tip), cy + r * std::sin(tip), tip + M_PI / 2, 0.22);
}

void map(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polygon(cr, {{0.08, 0.2}, {0.36, 0.1}, {0.64, 0.2}, {0.92, 0.1}, {0.92, 0.8}, {0.64, 0.9}, {0.36, 0.8}, {0.08, 0.9}});
  // The creases follow the inner corners of the zigzag outline and are erased, which splits the
  // sheet into three panels.
  Shapes::line(cr, 0.36, 0.14, 0.36, 0.78);
  Shapes::line(cr, 0.64, 0.24, 0.64, 0.86);
  knockStroke(cr, 0.05);
}

void share(cairo_t* cr) {
  Shapes::line(cr, 0.72, 0.24, 0.28, 0.5);
  Shapes::line(cr, 0.28, 0.5, 0.72, 0.76);
  stroke(cr, 0.07);
  dot(cr, 0.72, 0.24, 0.13);
  dot(cr, 0.28, 0.5, 0.13);
  dot(cr, 0.72, 0.76, 0.13);
}

void crosshair(cairo_t* cr) {
  ring(cr, 0.5, 0.5, 0.28, 0.08);
  dot(cr, 0.5, 0.5, 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.5, 0.06, 0.5, 0.2);
  Shapes::line(cr, 0.5, 0.8, 0.5, 0.94);
  Shapes::line(cr, 0.06, 0.5, 0.2, 0.5);
  Shapes::line(cr, 0.8, 0.5, 0.94, 0.5);
  stroke(cr, 0.08);
}

void filter(cairo_t* cr) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polygon(cr, {{0.12, 0.16}, {0.88, 0.16}, {0.58, 0.52}, {0.58, 0.8}, {0.42, 0.9}, {0.42, 0.52}});
}

void mic(cairo_t* cr) {
  rect(cr, 0.36, 0.06, 0.28, 0.5, 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Going from pi to 0 in the negative direction passes through the bottom, so the arc forms a
  // cradle under the microphone. Its lowest point is y 0.66, where the stem begins; cairo_arc
  // would go over the top instead.
  cairo_arc_negative(cr, 0.5, 0.4, 0.26, M_PI, 0);
  stroke(cr, 0.07);
  Shapes::line(cr, 0.5, 0.66, 0.5, 0.84);
  Shapes::line(cr, 0.34, 0.88, 0.66, 0.88);
  stroke(cr, 0.07);
}

void finder(cairo_t* cr, double x, double y) {
  // The outline is inset by half its line width, so the finished square covers exactly 0.32 from x
  // and from y.
  Shapes::roundedRect(cr, x + 0.03, y + 0.03, 0.26, 0.26, 0.03);
  stroke(cr, 0.06);
  rect(cr, x + 0.1, y + 0.1, 0.12, 0.12);
}

void qrMark(cairo_t* cr) {
  finder(cr, 0.04, 0.04);
  finder(cr, 0.64, 0.04);
  finder(cr, 0.04, 0.64);
  // Fixed top left corners of small squares, chosen to fall outside the three finder squares. They
  // are a pattern only and encode nothing.
  const double cells[][2] = {{0.66, 0.66}, {0.8, 0.66}, {0.73, 0.8}, {0.87, 0.87}, {0.66, 0.87}, {0.45, 0.1}, {0.45, 0.3},
                             {0.1, 0.45}, {0.3, 0.45}, {0.45, 0.45}, {0.45, 0.66}, {0.66, 0.45}, {0.87, 0.45}};
  for (const auto& cell : cells) rect(cr, cell[0], cell[1], 0.1, 0.1);
}

void walk(cairo_t* cr) {
  dot(cr, 0.56, 0.14, 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The trunk is stroked on its own because it is thicker; the legs and arms share the one thinner
  // stroke below.
  polyline(cr, {{0.53, 0.3}, {0.46, 0.58}});
  stroke(cr, 0.12);
  polyline(cr, {{0.46, 0.58}, {0.32, 0.9}});
  polyline(cr, {{0.46, 0.58}, {0.62, 0.72}, {0.64, 0.92}});
  polyline(cr, {{0.28, 0.46}, {0.4, 0.34}, {0.52, 0.32}, {0.62, 0.46}, {0.74, 0.5}});
  stroke(cr);
}

void flag(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.24, 0.1, 0.24, 0.92);
  stroke(cr, 0.09);
  polygon(cr, {{0.24, 0.1}, {0.84, 0.26}, {0.24, 0.52}});
}

void calendar(cairo_t* cr) {
  rect(cr, 0.1, 0.16, 0.8, 0.76, 0.1);
  Shapes::roundedRect(cr, 0.18, 0.36, 0.64, 0.48, 0.04);
  knock(cr);
  // The day squares are put back inside the hole cut for the page. They span x 0.24 to 0.76 and y
  // 0.44 to 0.76, so a margin stays on each side.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) rect(cr, 0.24 + column * 0.2, 0.44 + row * 0.2, 0.12, 0.12, 0.02);
  }
  rect(cr, 0.28, 0.06, 0.09, 0.2, 0.04);
  rect(cr, 0.63, 0.06, 0.09, 0.2, 0.04);
}

void box(cairo_t* cr) {
  rect(cr, 0.08, 0.2, 0.84, 0.18, 0.04);
  rect(cr, 0.14, 0.42, 0.72, 0.5, 0.04);
  Shapes::roundedRect(cr, 0.38, 0.52, 0.24, 0.08, 0.04);
  knock(cr);
}

void card(cairo_t* cr) {
  rect(cr, 0.06, 0.2, 0.88, 0.6, 0.08);
  cairo_rectangle(cr, 0.06, 0.32, 0.88, 0.1);
  knock(cr);
  Shapes::roundedRect(cr, 0.16, 0.54, 0.18, 0.14, 0.03);
  knock(cr);
  Shapes::roundedRect(cr, 0.5, 0.58, 0.32, 0.06, 0.03);
  knock(cr);
}

void food(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double x : {0.22, 0.32, 0.42}) Shapes::line(cr, x, 0.1, x, 0.32);
  stroke(cr, 0.06);
  // The lower half circle has radius 0.1 about x 0.32, so its ends meet the outer prongs at 0.22
  // and 0.42.
  cairo_arc_negative(cr, 0.32, 0.32, 0.1, M_PI, 0);
  stroke(cr, 0.06);
  Shapes::line(cr, 0.32, 0.42, 0.32, 0.9);
  stroke(cr, 0.08);
  Shapes::roundedRect(cr, 0.6, 0.1, 0.16, 0.46, 0.08);
  cairo_fill(cr);
  Shapes::line(cr, 0.68, 0.5, 0.68, 0.9);
  stroke(cr, 0.08);
}

void bed(cairo_t* cr) {
  rect(cr, 0.06, 0.22, 0.09, 0.66, 0.03);
  rect(cr, 0.06, 0.56, 0.88, 0.18, 0.03);
  rect(cr, 0.2, 0.4, 0.22, 0.13, 0.05);
  rect(cr, 0.46, 0.42, 0.48, 0.12, 0.04);
  rect(cr, 0.85, 0.7, 0.09, 0.18, 0.03);
}

void bank(cairo_t* cr) {
  polygon(cr, {{0.06, 0.34}, {0.5, 0.08}, {0.94, 0.34}});
  for (int i = 0; i < 4; ++i) rect(cr, 0.17 + i * 0.18, 0.4, 0.1, 0.38);
  rect(cr, 0.08, 0.82, 0.84, 0.1, 0.02);
}

void music(cairo_t* cr) {
  rect(cr, 0.36, 0.16, 0.08, 0.58);
  rect(cr, 0.78, 0.08, 0.08, 0.58);
  polygon(cr, {{0.36, 0.16}, {0.86, 0.06}, {0.86, 0.2}, {0.36, 0.3}});
  cairo_save(cr);
  cairo_translate(cr, 0.3, 0.76);
  // The stretch turns the round dot into an oval note head, and the restore keeps it from
  // affecting the second note.
  cairo_scale(cr, 1.25, 1.0);
  dot(cr, 0, 0, 0.11);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0.72, 0.68);
  cairo_scale(cr, 1.25, 1.0);
  dot(cr, 0, 0, 0.11);
  cairo_restore(cr);
}

void globe(cairo_t* cr) {
  ring(cr, 0.5, 0.5, 0.4, 0.08);
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  // Narrows the circle to 45% for the meridian. The stroke waits for the restore, which gives the
  // line an even width.
  cairo_scale(cr, 0.45, 1.0);
  Shapes::circle(cr, 0, 0, 0.4);
  cairo_restore(cr);
  stroke(cr, 0.06);
  Shapes::line(cr, 0.1, 0.5, 0.9, 0.5);
  Shapes::line(cr, 0.2, 0.3, 0.8, 0.3);
  Shapes::line(cr, 0.2, 0.7, 0.8, 0.7);
  stroke(cr, 0.06);
}

void picture(cairo_t* cr) {
  Shapes::roundedRect(cr, 0.08, 0.16, 0.84, 0.68, 0.08);
  stroke(cr, 0.07);
  polygon(cr, {{0.16, 0.76}, {0.4, 0.46}, {0.56, 0.64}, {0.66, 0.54}, {0.84, 0.76}});
  dot(cr, 0.68, 0.34, 0.08);
}

void route(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  polyline(cr, {{0.14, 0.8}, {0.4, 0.8}, {0.6, 0.2}, {0.86, 0.2}});
  stroke(cr, 0.08);
  dot(cr, 0.14, 0.8, 0.1);
  dot(cr, 0.86, 0.2, 0.1);
  dot(cr, 0.5, 0.5, 0.1);
  Shapes::circle(cr, 0.5, 0.5, 0.045);
  knock(cr);
}

void trip(cairo_t* cr) {
  ring(cr, 0.2, 0.78, 0.1, 0.08);
  const double dash[] = {0.08, 0.07};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, 0.3, 0.78);
  cairo_curve_to(cr, 0.75, 0.78, 0.3, 0.5, 0.66, 0.5);
  stroke(cr, 0.07);
  // Dashing is part of the context's state, so it is switched off once the path is done.
  cairo_set_dash(cr, nullptr, 0, 0);
  pinPath(cr, 0.7, 0.28, 0.2, 0.64);
  cairo_fill(cr);
  Shapes::circle(cr, 0.7, 0.28, 0.075);
  knock(cr);
}

void lantern(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Shapes::line(cr, 0.5, 0.02, 0.5, 0.16);
  Shapes::line(cr, 0.5, 0.84, 0.5, 0.98);
  stroke(cr, 0.05);
  rect(cr, 0.36, 0.14, 0.28, 0.08, 0.02);
  rect(cr, 0.38, 0.78, 0.24, 0.08, 0.02);
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  cairo_scale(cr, 1.0, 0.8);
  dot(cr, 0, 0, 0.38);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  // The same oval as the body but narrower, erased along its outline to suggest ribs. As in
  // globe(), the line is stroked after the restore.
  cairo_scale(cr, 0.42, 0.8);
  Shapes::circle(cr, 0, 0, 0.38);
  cairo_restore(cr);
  knockStroke(cr, 0.04);
}

void trafficLight(cairo_t* cr) {
  rect(cr, 0.3, 0.04, 0.4, 0.92, 0.14);
  for (int i = 0; i < 3; ++i) {
    Shapes::circle(cr, 0.5, 0.22 + i * 0.28, 0.1);
    knock(cr);
  }
}

using Painter = void (*)(cairo_t*);

// Maps each kind to its painter. There is no default case, so compilers that check enum switches
// can warn when a new kind has no painter. The chevrons use lambdas without captures because only
// those convert to a plain function pointer.
Painter painterFor(Pictogram::Kind kind) {
  using K = Pictogram::Kind;
  switch (kind) {
    case K::Bus: return bus;
    case K::BusSide: return busSide;
    case K::Rail: return rail;
    case K::Station: return station;
    case K::Pin: return pin;
    case K::Nearby: return nearby;
    case K::Clock: return clockFace;
    case K::Alarm: return alarm;
    case K::History: return history;
    case K::Star: return star;
    case K::StarOutline: return starOutline;
    case K::Magnifier: return magnifier;
    case K::ZoomPhoto: return zoomPhoto;
    case K::News: return news;
    case K::Document: return document;
    case K::Gear: return gear;
    case K::Bubble: return bubble;
    case K::Info: return info;
    case K::Lightbulb: return lightbulb;
    case K::Power: return power;
    case K::ChevronLeft: return [](cairo_t* c) { chevron(c, M_PI); };
    case K::ChevronRight: return [](cairo_t* c) { chevron(c, 0); };
    case K::ChevronDown: return [](cairo_t* c) { chevron(c, M_PI / 2); };
    case K::ChevronUp: return [](cairo_t* c) { chevron(c, -M_PI / 2); };
    case K::ArrowDown: return arrowDown;
    case K::SwapVertical: return swapVertical;
    case K::Slide: return slide;
    case K::Home: return home;
    case K::MenuLines: return menuLines;
    case K::Dots: return dots;
    case K::List: return list;
    case K::Plus: return plus;
    case K::Minus: return minus;
    case K::Cross: return cross;
    case K::Check: return check;
    case K::Refresh: return refresh;
    case K::Map: return map;
    case K::Share: return share;
    case K::Crosshair: return crosshair;
    case K::Filter: return filter;
    case K::Mic: return mic;
    case K::QrMark: return qrMark;
    case K::Walk: return walk;
    case K::Flag: return flag;
    case K::Calendar: return calendar;
    case K::Box: return box;
    case K::Card: return card;
    case K::Food: return food;
    case K::Bed: return bed;
    case K::Bank: return bank;
    case K::Music: return music;
    case K::Globe: return globe;
    case K::Picture: return picture;
    case K::Route: return route;
    case K::Trip: return trip;
    case K::Lantern: return lantern;
    case K::TrafficLight: return trafficLight;
  }
  // Reached only for a value outside the listed kinds; draw() tests for it.
  return nullptr;
}

}  // namespace

// Width divided by height. The 0.6 must agree with the box busSide() draws in, or the bus would be
// placed off centre or spill out of its box.
double Pictogram::aspect(Kind kind) { return kind == Kind::BusSide ? 1.0 / 0.6 : 1.0; }

// Fits the symbol into the box without distortion and centres it. Width and height must be above
// zero, as a zero scale puts the cairo context into an error state.
void Pictogram::draw(cairo_t* cr, Kind kind, double x, double y, double w, double h, Colour colour) {
  const double ratio = aspect(kind);
  // The largest width that fits both ways. A side-view bus in a 100 x 30 box gets min(100, 50) =
  // 50, is 30 high, and sits 25 from the left edge.
  const double unit = std::min(w, h * ratio);
  const double drawnHeight = unit / ratio;
  cairo_save(cr);
  // Drawing goes to a separate transparent layer, so the holes cut by the painters reveal what was
  // already on the target.
  cairo_push_group(cr);
  cairo_translate(cr, x + (w - unit) / 2, y + (h - drawnHeight) / 2);
  cairo_scale(cr, unit, unit);
  // Painters draw fully opaque and the real alpha is applied once when the group is painted.
  // Otherwise overlapping parts of a translucent symbol would show as darker patches.
  colour.withAlpha(1.0).use(cr);
  if (Painter painter = painterFor(kind)) painter(cr);
  // Ends the layer and makes it the source for the paint below. This has to happen even when no
  // painter was found, to match the push; the empty group then adds nothing.
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, colour.a);
  cairo_restore(cr);
}
