/*
 * Draws a WebDocument at a scale and turns taps into link addresses: touchesBegan keeps the first
 * touch's point, which performTap later looks up through linkAtPoint.
 */
#include "ui/WebDocumentView.h"

#include "ui/WebDocument.h"

#include <cairo.h>

namespace ui {

WebDocumentView::WebDocumentView(LinkTapped linkTapped) : linkTapped_(std::move(linkTapped)) {}

void WebDocumentView::setDocument(std::shared_ptr<WebDocument> document, double scale) {
  document_ = std::move(document);
  // A scale of zero or less becomes 1, since linkAtPoint divides by it.
  scale_ = scale > 0 ? scale : 1;
  DisplayChanges::markChanged();
}

std::string WebDocumentView::linkAtPoint(Point point) const {
  if (!document_) return {};
  return document_->linkAt({point.x / scale_, point.y / scale_});
}

void WebDocumentView::touchesBegan(const TouchList& touches) {
  if (!touches.empty()) touchPoint_ = touches.front().locationInView(this);
  View::touchesBegan(touches);
}

bool WebDocumentView::performTap() {
  const std::string url = linkAtPoint(touchPoint_);
  if (url.empty()) return false;
  if (linkTapped_) linkTapped_(url);
  return true;
}

bool WebDocumentView::handlesTap() const { return document_ && document_->hasLinks(); }

void WebDocumentView::draw(cairo_t* cr) const {
  if (!document_) return;
  cairo_save(cr);
  cairo_scale(cr, scale_, scale_);
  double x1, y1, x2, y2;
  // Read after cairo_scale, so the clip is in document points: at scale 2, one 200 wide gives 100.
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  document_->draw(cr, {x1, y1, x2 - x1, y2 - y1});
  cairo_restore(cr);
}

}  // namespace ui
