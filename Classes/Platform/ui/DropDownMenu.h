#pragma once

#include "ui/DropDownMenuItem.h"
#include "ui/DropDownMenuStyle.h"
#include "ui/Rect.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class View;

// A list of entries that drops down over a view from a rectangle's top edge
// and rolls up again. While it opens or closes it ignores requests to show
// or to close it. A tap on an entry runs the entry's action (before or
// after the menu has closed, as the style says); a tap elsewhere in the
// rectangle closes the menu without a choice. The close completion runs
// whenever a close has finished, chosen or not.
class DropDownMenu : public std::enable_shared_from_this<DropDownMenu> {
 public:
  enum class State { Closed, Opening, Open, Closing };
  using Handler = std::function<void(DropDownMenu&)>;

  static std::shared_ptr<DropDownMenu> make(std::vector<DropDownMenuItem> items);
  explicit DropDownMenu(std::vector<DropDownMenuItem> items);
  ~DropDownMenu();
  DropDownMenu(const DropDownMenu&) = delete;
  DropDownMenu& operator=(const DropDownMenu&) = delete;

  DropDownMenuStyle& style() { return style_; }
  const std::vector<DropDownMenuItem>& items() const { return items_; }
  void setClosePreparationBlock(Handler handler) { closePreparation_ = std::move(handler); }
  void setCloseCompletionHandler(Handler handler) { closeCompletion_ = std::move(handler); }

  // Drops the menu down inside the view, from the rectangle's top edge and
  // as wide as the rectangle; the rectangle also takes the taps that close it.
  void showFromRect(Rect rect, const std::shared_ptr<View>& view);
  void close();
  bool isOpen() const { return state_ == State::Open; }
  bool isAnimating() const { return state_ == State::Opening || state_ == State::Closing; }
  State state() const { return state_; }
  // The rectangle it was last shown from, and the height of its entries.
  Rect shownRect() const { return shownRect_; }
  double menuHeight() const;
  // The view that holds the menu while it is shown.
  const std::shared_ptr<View>& containerView() const { return container_; }

  // A tap on the entry at the index, as the rider makes it.
  void selectItem(std::size_t index);

 private:
  double transitionDuration() const;
  std::shared_ptr<View> buildContainer(Rect rect);
  std::shared_ptr<View> buildRow(std::size_t index, double width);
  void finishClose();

  std::vector<DropDownMenuItem> items_;
  DropDownMenuStyle style_;
  Handler closePreparation_;
  Handler closeCompletion_;
  State state_ = State::Closed;
  Rect shownRect_;
  std::shared_ptr<View> container_;
  // The action of a chosen entry that waits for the end of the close.
  std::function<void()> pendingAction_;
};

}  // namespace ui
