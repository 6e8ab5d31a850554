#pragma once

#include "ui/Color.h"
#include "ui/DisplayChanges.h"
#include "ui/Rect.h"
#include "ui/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace ui {

class GestureRecognizer;
class Window;

// A rectangle of the screen with its subviews. Views are held by
// std::shared_ptr: a superview owns its subviews; a subview's link back is a
// plain pointer that the superview clears when it lets the subview go or is
// destroyed, so it never dangles. Coordinates are in points; a view's frame is in its
// superview's coordinates, its bounds in its own (the bounds origin is the
// scroll offset of a scroll view).
class View : public std::enable_shared_from_this<View> {
 public:
  View();
  explicit View(Rect frame);
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry.
  Rect frame() const { return frame_; }
  virtual void setFrame(Rect frame);
  Rect bounds() const { return {boundsOrigin_, frame_.size}; }
  void setBounds(Rect bounds);
  Point center() const { return frame_.center(); }
  void setCenter(Point center);

  // Appearance and behaviour.
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { changeDrawn(hidden_, hidden); }
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color color) { changeDrawn(backgroundColor_, color); }
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius) { changeDrawn(cornerRadius_, radius); }
  bool clipsToBounds() const { return clipsToBounds_; }
  void setClipsToBounds(bool clips) { changeDrawn(clipsToBounds_, clips); }
  Color borderColor() const { return borderColor_; }
  double borderWidth() const { return borderWidth_; }
  void setBorder(Color color, double width);
  bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
  void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }

  // The tree.
  View* superview() const { return superview_; }
  const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
  void addSubview(const std::shared_ptr<View>& view);
  void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
  void removeFromSuperview();
  void removeAllSubviews();
  void bringSubviewToFront(const std::shared_ptr<View>& view);
  void sendSubviewToBack(const std::shared_ptr<View>& view);
  bool isDescendantOf(const View& ancestor) const;
  // The display revision at which the view was last added to a superview
  // (or shown as a window's overlay): newer than a picture, it is not in it.
  std::uint64_t addedRevision() const { return addedRevision_; }
  // This view when its tag matches, else the first match among the
  // subviews, each searched depth-first in order.
  std::shared_ptr<View> viewWithTag(int tag);
  template <class T>
  std::shared_ptr<T> viewWithTagAs(int tag) {
    return std::dynamic_pointer_cast<T>(viewWithTag(tag));
  }
  // The window at the root of this view's tree, when there is one.
  Window* window();

  // Conversion between coordinate systems. A null view means the window
  // (the root of the tree).
  Point convertPointToView(Point point, const View* other) const;
  Point convertPointFromView(Point point, const View* other) const;
  Rect convertRectToView(Rect rect, const View* other) const;
  Point convertToWindow(Point point) const { return convertPointToView(point, nullptr); }
  Rect frameInWindow() const;

  // Whether this view and all its ancestors are shown (not hidden, not fully
  // transparent), and whether they all take touches.
  bool isEffectivelyVisible() const;
  bool isEffectivelyInteractive() const;

  // The deepest visible, interactive view under the point (in this view's
  // coordinates), or null.
  virtual View* hitTest(Point point);

  // A tap on this view. Returns whether the view handled it; an unhandled tap
  // goes on to the superview. Views with a tap action handle it with that.
  virtual bool performTap();
  // Whether performTap would handle a tap.
  virtual bool handlesTap() const { return hasTapAction(); }
  void setTapAction(std::function<void()> action) { tapAction_ = std::move(action); }
  bool hasTapAction() const { return static_cast<bool>(tapAction_); }

  // Touches of a sequence that began on this view (or on a subview that
  // passes them on): by default they go on to the superview. A view
  // hears touchesCancelled when a gesture recogniser takes the sequence.
  virtual void touchesBegan(const TouchList& touches);
  virtual void touchesMoved(const TouchList& touches);
  virtual void touchesEnded(const TouchList& touches);
  virtual void touchesCancelled(const TouchList& touches);

  // Gesture recognisers watch the touches on this view and its subviews.
  void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
  void removeGestureRecognizer(const GestureRecognizer& recognizer);
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
  // Asked before one of this view's recognisers leaves Possible; a view
  // that refuses makes it fail.
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }

  // Sizing and layout.
  virtual Size sizeThatFits(Size size) const { return size; }
  void sizeToFit();
  // Called by the renderer before drawing and by the driver before looking
  // at the tree; views that lay out their subviews override it.
  virtual void layoutSubviews() {}
  void layoutTree();

  // Drawing of the view's own content, in its bounds coordinates, after the
  // background and before the subviews.
  virtual void draw(cairo_t* cr) const;
  // Whether what the view draws moves with the clock now (a spinner, a
  // marquee); such views register with DisplayChanges.
  virtual bool drawsFromClock() const { return false; }

  // Name and shown text, for the driver and the tree dump.
  virtual std::string className() const { return "View"; }
  virtual std::string displayedText() const { return {}; }
  virtual bool isTextInput() const { return false; }

 protected:
  // Sets a field that the view draws, marking the display changed when the
  // value is new.
  template <class T>
  static void changeDrawn(T& field, const T& value) {
    if (field == value) return;
    field = value;
    DisplayChanges::markChanged();
  }

  static void stampAdded(View& view) { view.addedRevision_ = DisplayChanges::revision(); }

  // Hooks for subclasses when the tree changes around them.
  virtual void didMoveToSuperview() {}
  virtual void boundsDidChange() {}

 private:
  void detachFromSuperview();
  const View* root() const;
  Point pointInRoot(Point point) const;

  Rect frame_;
  Point boundsOrigin_;
  int tag_ = 0;
  bool hidden_ = false;
  double alpha_ = 1.0;
  Color backgroundColor_ = Color::clearColor();
  double cornerRadius_ = 0;
  bool clipsToBounds_ = false;
  Color borderColor_ = Color::clearColor();
  double borderWidth_ = 0;
  bool userInteractionEnabled_ = true;
  View* superview_ = nullptr;
  std::vector<std::shared_ptr<View>> subviews_;
  std::function<void()> tapAction_;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  std::uint64_t addedRevision_ = 0;
};

}  // namespace ui
