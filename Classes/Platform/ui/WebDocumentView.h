#pragma once

#include "ui/View.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {

class WebDocument;

// The content of a web view's scroll view: draws the laid-out document at a
// scale and turns a tap on a link into the link's address.
class WebDocumentView : public View {
 public:
  using LinkTapped = std::function<void(const std::string& url)>;

  explicit WebDocumentView(LinkTapped linkTapped);

  void setDocument(std::shared_ptr<WebDocument> document, double scale);
  const std::shared_ptr<WebDocument>& document() const { return document_; }
  double scale() const { return scale_; }
  // The address of the link under the point (in this view's coordinates), or empty.
  std::string linkAtPoint(Point point) const;

  void touchesBegan(const TouchList& touches) override;
  bool performTap() override;
  bool handlesTap() const override;
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "WebDocumentView"; }

 private:
  LinkTapped linkTapped_;
  std::shared_ptr<WebDocument> document_;
  double scale_ = 1;
  // Where the finger of the latest touch went down.
  Point touchPoint_;
};

}  // namespace ui
