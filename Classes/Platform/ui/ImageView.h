#pragma once

#include "ui/ContentMode.h"
#include "ui/Image.h"
#include "ui/View.h"

namespace ui {

// A view that shows a picture. Like its platform model it takes no touches
// unless told to.
class ImageView : public View {
 public:
  ImageView() { setUserInteractionEnabled(false); }
  explicit ImageView(Rect frame) : View(frame) { setUserInteractionEnabled(false); }
  explicit ImageView(const Image& image);

  const Image& image() const { return image_; }
  void setImage(const Image& image) { image_ = image; DisplayChanges::markChanged(); }
  const Image& highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(const Image& image) { highlightedImage_ = image; DisplayChanges::markChanged(); }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; DisplayChanges::markChanged(); }
  ContentMode contentMode() const { return contentMode_; }
  void setContentMode(ContentMode mode) { contentMode_ = mode; DisplayChanges::markChanged(); }

  // Where the picture lands inside the bounds for the content mode.
  Rect imageRect() const;

  Size sizeThatFits(Size) const override { return shownImage().size(); }
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "ImageView"; }

 private:
  const Image& shownImage() const;

  Image image_;
  Image highlightedImage_;
  bool highlighted_ = false;
  ContentMode contentMode_ = ContentMode::ScaleToFill;
};

}  // namespace ui
