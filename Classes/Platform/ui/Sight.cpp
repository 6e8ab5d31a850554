/*
 * Decides whether a view can be seen or touched at the centre of its visible part, and says in
 * words why not. Both checks begin with visiblePart, which looks at hidden ancestors, size, window
 * bounds and clipping ancestors in that order and stops at the first problem. After that, seen
 * searches for the topmost painting view at the centre, while reachable asks the window's hit
 * test. The problem texts are predicates with the view as their subject, such as "is off screen".
 */
#include "ui/Sight.h"

#include "ui/ActivityIndicator.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/View.h"
#include "ui/Window.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ui {

namespace {

// A background at least this opaque hides what lies under it; a dimming
// veil lighter than that does not.
constexpr double kHidingOpacity = 0.5;

double area(const Rect& rect) { return rect.isEmpty() ? 0 : rect.width() * rect.height(); }

Rect intersection(const Rect& a, const Rect& b) {
  const double left = std::max(a.minX(), b.minX());
  const double top = std::max(a.minY(), b.minY());
  const double right = std::min(a.maxX(), b.maxX());
  const double bottom = std::min(a.maxY(), b.maxY());
  // Rectangles that only touch at an edge share nothing; the result then has zero size, never a
  // negative one.
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

// Rounded down, so a share just short of a limit is not reported as reaching it: 0.499 gives 49 %.
std::string percent(double share) { return std::to_string(static_cast<int>(std::floor(share * 100))) + " %"; }

std::optional<std::string> whyHidden(const View& view) {
  // Walks from the view outwards, so the nearest hidden or transparent view is the one named.
  for (const View* v = &view; v; v = v->superview()) {
    if (!v->isHidden() && v->alpha() > 0) continue;
    const std::string state = v->isHidden() ? "hidden" : "fully transparent";
    if (v == &view) return "is " + state;
    return "lies in " + Sight::describe(*v) + ", which is " + state;
  }
  return std::nullopt;
}

// The part of the view inside the window and every clipping ancestor, or
// why too little of it is there.
std::optional<std::string> visiblePart(const Window& window, const View& view, Rect& part) {
  if (auto hidden = whyHidden(view)) return hidden;
  const Rect frame = view.frameInWindow();
  const double full = area(frame);
  if (full <= 0) return "has no size";
  // Measured against the whole view, so the losses to the window and to the clipping ancestors add
  // up against one limit.
  const double needed = Sight::kShownShare * full;
  part = intersection(frame, window.bounds());
  if (area(part) < needed) {
    if (area(part) <= 0) return "is off screen";
    return "is partly off screen (" + percent(area(part) / full) + " inside the window)";
  }
  for (const View* up = view.superview(); up; up = up->superview()) {
    if (!up->clipsToBounds()) continue;
    // The part only shrinks on the way up: a view of 100 x 100 cut to 100 x 80 and then to 100 x
    // 40 has 40 % left, and the ancestor that brings it below the limit is named. The part is fit
    // for use only when no problem is returned.
    part = intersection(part, up->frameInWindow());
    if (area(part) >= needed) continue;
    const std::string clipper = up == view.superview() ? "its parent" : Sight::describe(*up);
    return "is clipped by " + clipper + " (" + percent(area(part) / full) + " shown)";
  }
  return std::nullopt;
}

bool paints(const View& view) {
  // Only the colour's own alpha counts here; the view's alpha is looked at in paintedAt.
  if (view.backgroundColor().alpha >= kHidingOpacity) return true;
  if (!view.displayedText().empty()) return true;
  if (auto image = dynamic_cast<const ImageView*>(&view)) return !image->image().isEmpty();
  // A turning spinner draws its spokes; a stopped one draws nothing.
  if (auto spinner = dynamic_cast<const ActivityIndicator*>(&view)) return spinner->isAnimating();
  if (auto button = dynamic_cast<const Button*>(&view)) {
    return !button->currentImage().isEmpty() || !button->currentBackgroundImage().isEmpty();
  }
  return false;
}

// The topmost view that paints at the point (in the view's bounds coordinates).
const View* paintedAt(const View& view, Point point) {
  if (view.isHidden() || view.alpha() < 0.01) return nullptr;
  const bool inside = view.bounds().contains(point);
  // Without clipping the search goes on outside the bounds, since subviews may stick out there.
  if (view.clipsToBounds() && !inside) return nullptr;
  const auto& children = view.subviews();
  // Later subviews lie on top, so the search runs from the last to the first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // Into the child's bounds coordinates, scroll offset included: the point (100, 150) in a child
    // at (20, 50) with bounds origin (0, 200) becomes (80, 300).
    const Point local = point - (*child)->frame().origin + (*child)->bounds().origin;
    if (const View* found = paintedAt(**child, local)) return found;
  }
  return inside && paints(view) ? &view : nullptr;
}

const View* topPaintedAt(const Window& window, Point point) {
  // Overlays stand above the window's own tree, so they are asked first, the last one before the
  // others.
  const auto& overlays = window.overlays();
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    if (const View* found = paintedAt(**overlay, point)) return found;
  }
  return paintedAt(window, point);
}

bool isWithin(const View& inner, const View& outer) { return &inner == &outer || inner.isDescendantOf(outer); }

SightResult failed(std::string problem) { return {false, {}, std::move(problem)}; }

}  // namespace

std::string Sight::describe(const View& view) {
  const auto named = [](const View& v) { return v.className() + " (tag " + std::to_string(v.tag()) + ")"; };
  if (view.tag() != 0) return named(view);
  // A view without a tag is placed by its nearest tagged ancestor, as in "ScrollView in ScrollView
  // (tag 7)".
  for (const View* up = view.superview(); up; up = up->superview()) {
    if (up->tag() != 0) return view.className() + " in " + named(*up);
  }
  return view.className();
}

SightResult Sight::seen(Window& window, const View& view) {
  Rect part;
  if (auto problem = visiblePart(window, view, part)) return failed(*problem);
  const Point centre = part.center();
  // Null when nothing paints at the point; then nothing covers the view and it counts as seen.
  const View* top = topPaintedAt(window, centre);
  // Ancestors paint beneath the view, the view's own subviews are part of it.
  if (top && !isWithin(*top, view) && !isWithin(view, *top)) return failed("is covered by " + describe(*top));
  return {true, centre, {}};
}

SightResult Sight::reachable(Window& window, View& view) {
  Rect part;
  if (auto problem = visiblePart(window, view, part)) return failed(*problem);
  const Point centre = part.center();
  window.layoutTree();
  View* hit = window.hitTest(centre);
  if (!hit) return failed("takes no touches: nothing under its centre does");
  if (isWithin(*hit, view)) return {true, centre, {}};
  // The hit test stopped at an ancestor: either the view takes no touches itself, or the point
  // lies where that ancestor does not pass them down.
  if (view.isDescendantOf(*hit)) {
    // A view closed to touches passes them to the view under it.
    if (!view.isEffectivelyInteractive()) return {true, centre, {}};
    return failed("lies outside the bounds of " + describe(*hit) + ", where touches do not reach it");
  }
  return failed("is covered by " + describe(*hit));
}

}  // namespace ui
