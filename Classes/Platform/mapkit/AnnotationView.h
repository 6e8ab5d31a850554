#pragma once

#include "mapkit/Annotation.h"
#include "ui/Image.h"
#include "ui/View.h"

#include <memory>
#include <string>

namespace mapkit {

// The view of one annotation: its image, placed with the image's centre on the
// annotation's point moved by `centerOffset`. Views are reused by identifier.
class AnnotationView : public ui::View {
 public:
  AnnotationView(std::shared_ptr<Annotation> annotation, std::string reuseIdentifier);

  const std::shared_ptr<Annotation>& annotation() const { return annotation_; }
  void setAnnotation(std::shared_ptr<Annotation> annotation) { annotation_ = std::move(annotation); }
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }

  const ui::Image& image() const { return image_; }
  void setImage(const ui::Image& image);
  ui::Point centerOffset() const { return centerOffset_; }
  void setCenterOffset(ui::Point offset) { centerOffset_ = offset; }
  // Whether a selected annotation shows its bubble with the title.
  bool canShowCallout() const { return canShowCallout_; }
  void setCanShowCallout(bool shows) { canShowCallout_ = shows; }
  // Views of a higher layer stand above those of a lower one, whatever order
  // their annotations came in; within a layer, a view shown later stands
  // above. The layer counts when the map shows the view.
  int displayLayer() const { return displayLayer_; }
  void setDisplayLayer(int layer) { displayLayer_ = layer; }
  bool isSelected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }

  // Places the view for its annotation standing at `point` of the map view.
  void placeAt(ui::Point point);
  void draw(cairo_t* cr) const override;
  std::string className() const override { return "AnnotationView"; }
  std::string displayedText() const override { return annotation_ ? annotation_->title() : std::string{}; }

 private:
  std::shared_ptr<Annotation> annotation_;
  std::string reuseIdentifier_;
  ui::Image image_;
  ui::Point centerOffset_;
  bool canShowCallout_ = false;
  int displayLayer_ = 0;
  bool selected_ = false;
};

}  // namespace mapkit
