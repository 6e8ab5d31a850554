#pragma once

#include "ui/EdgeInsets.h"
#include "ui/ScrollDrag.h"
#include "ui/ScrollViewDelegate.h"
#include "ui/View.h"

#include <memory>

namespace ui {

class PanGestureRecognizer;

// A view that shows a window onto a larger content: the content offset is
// the bounds origin, and the view clips its subviews. Its own pan
// recogniser drags the content (see ScrollDrag); the pan begins only in a
// direction the view can scroll, so that a pan the other way goes on to a
// scroll view around it.
class ScrollView : public View {
 public:
  static constexpr double kScrollAnimationDuration = 0.3;

  ScrollView();
  explicit ScrollView(Rect frame);

  Size contentSize() const { return contentSize_; }
  // Content that shrinks under the offset pulls the offset back to the end
  // of the content, as a phone's list does, so that no blank stands below
  // the last line; not while a finger drags it.
  void setContentSize(Size size);
  Point contentOffset() const { return bounds().origin; }
  void setContentOffset(Point offset);
  // Animated, the offset is set at once and the end of the animation is
  // reported to the delegate after the scroll duration.
  void setContentOffset(Point offset, bool animated);
  // The offset that shows the rectangle of the content, moving as little
  // as needed; the result stays within the content.
  void scrollRectToVisible(Rect rect, bool animated);
  Point maximumContentOffset() const;
  // A dragged scroll: the offset changes and the delegate is told the view
  // scrolled and came to rest, as after a finger's flick.
  void dragTo(Point offset);

  // Whether a finger can move the content along the axis: a view scrolls
  // sideways only when its content is wider than it; a bouncing one gives
  // way up and down even when its content is short, as lists on a phone do.
  bool canScrollHorizontally() const;
  bool canScrollVertically() const;
  const std::shared_ptr<PanGestureRecognizer>& panGestureRecognizer() const { return pan_; }
  bool isDragging() const { return drag_.isDragging(); }

  EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(EdgeInsets insets) { contentInset_ = insets; DisplayChanges::markChanged(); }
  bool isPagingEnabled() const { return pagingEnabled_; }
  void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
  bool isScrollEnabled() const { return scrollEnabled_; }
  void setScrollEnabled(bool enabled) { scrollEnabled_ = enabled; }
  bool bounces() const { return bounces_; }
  void setBounces(bool bounces) { bounces_ = bounces; }
  bool showsVerticalScrollIndicator() const { return showsVertical_; }
  void setShowsVerticalScrollIndicator(bool shows) { showsVertical_ = shows; DisplayChanges::markChanged(); }
  bool showsHorizontalScrollIndicator() const { return showsHorizontal_; }
  void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontal_ = shows; DisplayChanges::markChanged(); }
  void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) { scrollDelegate_ = std::move(delegate); }
  std::shared_ptr<ScrollViewDelegate> scrollDelegate() const { return scrollDelegate_.lock(); }

  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;
  std::string className() const override { return "ScrollView"; }

 private:
  void installPan();
  void keepOffsetWithinContent();
  void followPan(PanGestureRecognizer& pan);

  Size contentSize_;
  EdgeInsets contentInset_;
  bool pagingEnabled_ = false;
  bool scrollEnabled_ = true;
  bool bounces_ = true;
  bool showsVertical_ = true;
  bool showsHorizontal_ = true;
  std::weak_ptr<ScrollViewDelegate> scrollDelegate_;
  std::shared_ptr<PanGestureRecognizer> pan_;
  ScrollDrag drag_;
  // The pan's translation that the content has followed so far.
  Point followed_;
};

}  // namespace ui
