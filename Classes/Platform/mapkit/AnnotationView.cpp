/*
 * Shows an annotation as its image or, without one, as a round red pin head. setImage() keeps the
 * frame at the size of what is drawn, and placeAt() reads that size to centre the view on its
 * point.
 */
#include "mapkit/AnnotationView.h"

#include "ui/Painter.h"

namespace mapkit {
namespace {

// An annotation without an image shows as a small pin head.
constexpr double kPinSize = 14;

}  // namespace

AnnotationView::AnnotationView(std::shared_ptr<Annotation> annotation, std::string reuseIdentifier)
    : ui::View(ui::Rect(0, 0, kPinSize, kPinSize)),
      annotation_(std::move(annotation)),
      reuseIdentifier_(std::move(reuseIdentifier)) {}

void AnnotationView::setImage(const ui::Image& image) {
  image_ = image;
  const ui::Size size = image.isEmpty() ? ui::Size{kPinSize, kPinSize} : image.size();
  // The origin stays, so a change of size shifts the centre until placeAt() is called again.
  setFrame(ui::Rect(frame().origin, size));
  ui::DisplayChanges::markChanged();
}

void AnnotationView::placeAt(ui::Point point) {
  const ui::Size size = frame().size;
  // A 20 by 30 image with offset (0, -10) at point (100, 50) gets its origin at (90, 25).
  setFrame(ui::Rect(point.x + centerOffset_.x - size.width / 2, point.y + centerOffset_.y - size.height / 2, size.width,
                    size.height));
}

void AnnotationView::draw(cairo_t* cr) const {
  ui::View::draw(cr);
  if (!image_.isEmpty()) {
    image_.draw(cr, bounds());
    return;
  }
  ui::Painter::fill(cr, bounds(), ui::Color::rgb(230, 60, 50), kPinSize / 2);
  ui::Painter::stroke(cr, bounds().insetBy(1, 1), ui::Color::whiteColor(), 2, kPinSize / 2 - 1);
}

}  // namespace mapkit
