#pragma once

#include "ui/Rect.h"

#include <memory>
#include <optional>
#include <string>

typedef struct _cairo cairo_t;

namespace litehtml {
class document;
}

namespace ui {

class WebDocumentContainer;
class WebPictureLoader;

// One HTML document as the engine parses and lays it out: its size at a
// width, its drawing, its links and anchors and its text. Lengths are in
// points of the document.
class WebDocument {
 public:
  WebDocument(const std::string& html, const std::string& baseUrl, WebPictureLoader& pictures);
  ~WebDocument();
  WebDocument(const WebDocument&) = delete;
  WebDocument& operator=(const WebDocument&) = delete;

  // Lays the document out for a viewport of the size and gives the size it takes
  // (wider than the viewport when its content does not fit).
  Size layout(Size viewport);
  Size size() const;
  // Draws the part of the document inside the clip.
  void draw(cairo_t* cr, Rect clip) const;

  // The resolved address of the link under the point, or empty.
  std::string linkAt(Point point) const;
  bool hasLinks() const;
  // The top of the element a "#name" address points at (by id or anchor name).
  std::optional<double> anchorTop(const std::string& fragment) const;
  // The text of the body as shown, white space collapsed.
  std::string text() const;
  const std::string& title() const;

 private:
  std::unique_ptr<WebDocumentContainer> container_;
  std::shared_ptr<litehtml::document> document_;
};

}  // namespace ui
