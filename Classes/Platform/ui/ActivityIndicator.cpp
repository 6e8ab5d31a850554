/*
 * Draws a ring of twelve spokes whose brightness pattern is worked out from the run loop's time at
 * each drawing, so no frame counter is kept. Start and stop only switch the animating flag and
 * visibility, and drawsFromClock reports that flag. The view is registered as clock-drawn for its
 * whole life, not just while it spins.
 */
#include "ui/ActivityIndicator.h"

#include "RunLoop.h"
#include "ui/Painter.h"

#include <cairo.h>

#include <cmath>

namespace ui {

namespace {

constexpr double kSmallSide = 20;
constexpr double kLargeSide = 37;
constexpr int kSpokes = 12;
// The bright spoke moves on one place per step: a full turn a second.
constexpr double kStepsPerSecond = 12;

// Whole steps since time zero, wrapped to a spoke number: at 2.25 seconds, 27 steps have passed,
// which gives 3.
int stepAt(double time) { return static_cast<int>(std::fmod(std::floor(time * kStepsPerSecond), kSpokes)); }

}  // namespace

ActivityIndicator::ActivityIndicator(Style style) : style_(style) {
  setStyle(style);
  setHidden(true);
  DisplayChanges::addClockDrawnView(*this);
}

// Undoes the constructor's registration, which was made with a reference to this object.
ActivityIndicator::~ActivityIndicator() { DisplayChanges::removeClockDrawnView(*this); }

// Keeps the origin but replaces both the size and the colour, so a colour set with setColor is
// lost and must be set again afterwards.
void ActivityIndicator::setStyle(Style style) {
  style_ = style;
  const double side = style == Style::WhiteLarge ? kLargeSide : kSmallSide;
  setFrame({frame().origin, {side, side}});
  color_ = style == Style::Gray ? Color::grayColor() : Color::whiteColor();
  DisplayChanges::markChanged();
}

void ActivityIndicator::startAnimating() {
  animating_ = true;
  setHidden(false);
  DisplayChanges::markChanged();
}

void ActivityIndicator::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped_) setHidden(true);
  DisplayChanges::markChanged();
}

void ActivityIndicator::setHidesWhenStopped(bool hides) {
  hidesWhenStopped_ = hides;
  if (hides && !animating_) setHidden(true);
}

void ActivityIndicator::draw(cairo_t* cr) const {
  const Rect area = bounds();
  const double radius = std::min(area.width(), area.height()) / 2;
  cairo_save(cr);
  cairo_translate(cr, area.midX(), area.midY());
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, radius * 0.2);
  const int step = animating_ ? stepAt(platform::RunLoop::main().now()) : 0;
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    // Spokes fade behind the bright one, which goes round with the clock.
    const int behind = (spoke - step + kSpokes) % kSpokes;
    // The factor runs from 0.25 to 1. At step 3, spoke 2 has behind 11 and full strength, spoke 1
    // has 10 and is a little fainter, and spoke 3 has 0 and is the faintest.
    Painter::setColor(cr, color_.withAlpha(color_.alpha * (0.25 + 0.75 * behind / (kSpokes - 1))));
    const double angle = 2 * M_PI * spoke / kSpokes;
    cairo_move_to(cr, std::cos(angle) * radius * 0.5, std::sin(angle) * radius * 0.5);
    cairo_line_to(cr, std::cos(angle) * radius * 0.9, std::sin(angle) * radius * 0.9);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace ui
