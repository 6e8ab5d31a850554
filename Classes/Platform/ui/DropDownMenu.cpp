/*
 * Builds a menu's views from its items and style when it is shown, and takes them down when it
 * closes. State runs Closed, Opening, Open, Closing and back to Closed, and the two middle steps
 * end in delayed main run loop callbacks that wait out the transition time. Taps on rows lead to
 * selectItem() and taps beside them to close(), and both do nothing unless the state is Open. The
 * callbacks hold the menu weakly, so it must be owned by a shared_ptr, as make() arranges;
 * dropping the last owner cancels whatever was still waiting.
 */
#include "ui/DropDownMenu.h"

#include "RunLoop.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kDefaultImageSide = 22;
constexpr double kImageLeftMargin = 10;

}  // namespace

std::shared_ptr<DropDownMenu> DropDownMenu::make(std::vector<DropDownMenuItem> items) {
  return std::make_shared<DropDownMenu>(std::move(items));
}

DropDownMenu::DropDownMenu(std::vector<DropDownMenuItem> items) : items_(std::move(items)) {}

DropDownMenu::~DropDownMenu() {
  if (container_) container_->removeFromSuperview();
}

// Separators lie between entries, so three entries at the default style give 3 * 32 + 2 * 1 = 98.
// The max keeps an empty menu at 0 instead of minus one separator.
double DropDownMenu::menuHeight() const {
  const double count = static_cast<double>(items_.size());
  return count * style_.itemHeight + std::max(0.0, count - 1) * style_.separatorHeight;
}

// With the default style this is 0.3 + 0.2 = 0.5 seconds, for opening and closing alike.
double DropDownMenu::transitionDuration() const {
  return style_.animationDuration + (style_.bounce ? style_.bounceAnimationDuration : 0);
}

std::shared_ptr<View> DropDownMenu::buildRow(std::size_t index, double width) {
  const DropDownMenuItem& item = items_[index];
  const double y = static_cast<double>(index) * (style_.itemHeight + style_.separatorHeight);
  auto row = std::make_shared<View>(Rect{0, y, width, style_.itemHeight});
  row->setTag(item.tag);
  // The menu owns the container and through it the row, so a strong capture here would be a cycle
  // that keeps the menu alive.
  std::weak_ptr<DropDownMenu> weak = weak_from_this();
  row->setTapAction([weak, index] {
    if (auto menu = weak.lock()) menu->selectItem(index);
  });

  // An entry without a picture still gets an image view, 22 points square; at the default height
  // of 32 it sits (32 - 22) / 2 = 5 points down.
  const Size side = item.image.isEmpty() ? Size{kDefaultImageSide, kDefaultImageSide} : item.image.size();
  auto image = std::make_shared<ImageView>(item.image);
  image->setFrame({kImageLeftMargin + style_.imageOffset.x,
                   (style_.itemHeight - side.height) / 2 + style_.imageOffset.y, side.width, side.height});
  row->addSubview(image);

  // A subtitle splits the row into two equal halves, 16 points each by default; without one the
  // title takes the full height.
  const bool twoLines = !item.subtitle.empty();
  const double titleHeight = twoLines ? style_.itemHeight / 2 : style_.itemHeight;
  auto title = std::make_shared<Label>(Rect{style_.textOffset.x, style_.textOffset.y,
                                            width - style_.textOffset.x, titleHeight});
  title->setText(item.title);
  title->setFont(style_.font);
  title->setTextColor(style_.textColor);
  title->setHighlightedTextColor(style_.highlightedTextColor);
  title->setTextAlignment(style_.textAlignment);
  row->addSubview(title);
  if (twoLines) {
    auto subtitle = std::make_shared<Label>(Rect{style_.subtitleTextOffset.x,
                                                 titleHeight + style_.subtitleTextOffset.y,
                                                 width - style_.subtitleTextOffset.x, titleHeight});
    subtitle->setText(item.subtitle);
    subtitle->setFont(style_.subtitleFont);
    subtitle->setTextColor(style_.subtitleTextColor);
    subtitle->setTextAlignment(style_.subtitleTextAlignment);
    row->addSubview(subtitle);
  }
  return row;
}

std::shared_ptr<View> DropDownMenu::buildContainer(Rect rect) {
  // The container takes the taps beside the entries, which close the menu.
  auto container = std::make_shared<View>(rect);
  std::weak_ptr<DropDownMenu> weak = weak_from_this();
  container->setTapAction([weak] {
    if (auto menu = weak.lock()) menu->close();
  });
  auto panel = std::make_shared<View>(Rect{0, 0, rect.width(), menuHeight()});
  panel->setBackgroundColor(style_.backgroundColor);
  panel->setBorder(style_.borderColor, style_.borderWidth);
  for (std::size_t index = 0; index < items_.size(); ++index) {
    panel->addSubview(buildRow(index, rect.width()));
    if (index + 1 < items_.size()) {
      // Matches the row positions in buildRow(): by default the separator after entry 1 is at 2 *
      // 32 + 1 = 65, and row 2 starts at 66.
      const double y = static_cast<double>(index + 1) * style_.itemHeight +
                       static_cast<double>(index) * style_.separatorHeight;
      auto separator = std::make_shared<ImageView>(Rect{0, y, rect.width(), style_.separatorHeight});
      separator->setImage(style_.separatorImage);
      separator->setBackgroundColor(style_.highlightedSeparatorColor);
      panel->addSubview(separator);
    }
  }
  container->addSubview(panel);
  return container;
}

void DropDownMenu::showFromRect(Rect rect, const std::shared_ptr<View>& view) {
  if (state_ != State::Closed || !view) return;
  shownRect_ = rect;
  container_ = buildContainer(rect);
  view->addSubview(container_);
  state_ = State::Opening;
  std::weak_ptr<DropDownMenu> weak = weak_from_this();
  platform::RunLoop::main().after(transitionDuration(), [weak] {
    auto menu = weak.lock();
    if (menu && menu->state_ == State::Opening) menu->state_ = State::Open;
  });
}

void DropDownMenu::close() {
  if (state_ != State::Open) return;
  if (closePreparation_) {
    // Runs a copy, so the handler may replace the block while it is running. The state is still
    // Open at this point.
    auto prepare = closePreparation_;
    prepare(*this);
  }
  state_ = State::Closing;
  std::weak_ptr<DropDownMenu> weak = weak_from_this();
  platform::RunLoop::main().after(transitionDuration(), [weak] {
    if (auto menu = weak.lock()) menu->finishClose();
  });
}

void DropDownMenu::finishClose() {
  if (state_ != State::Closing) return;
  if (container_) container_->removeFromSuperview();
  container_.reset();
  // Closed is set before the action and the completion run, so either of them can show the menu
  // again.
  state_ = State::Closed;
  auto action = std::move(pendingAction_);
  pendingAction_ = nullptr;
  if (action) action();
  if (closeCompletion_) {
    auto completion = closeCompletion_;
    completion(*this);
  }
}

void DropDownMenu::selectItem(std::size_t index) {
  if (state_ != State::Open || index >= items_.size()) return;
  // The action gets its own copy of the entry, which stays valid even if the menu is gone by the
  // time it runs.
  const DropDownMenuItem item = items_[index];
  auto run = [item] {
    if (item.action) item.action(item);
  };
  if (!style_.closeOnSelection) {
    run();
    return;
  }
  if (style_.waitUntilAnimationIsComplete) {
    // Stored before close(), for finishClose() to run ahead of the close completion.
    pendingAction_ = run;
    close();
    return;
  }
  // This starts the close and returns, so the action runs while the menu is still Closing and its
  // views are in place.
  close();
  run();
}

}  // namespace ui
