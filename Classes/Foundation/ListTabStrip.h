#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ListTables.h"
#include "ui/Color.h"
#include "ui/Rect.h"

namespace ui {
class Button;
class TableView;
class View;
class ViewController;
}  // namespace ui

// The strip of tabs over the lists a query page keeps under its fields:
// the rider's favourites and history (clear lists of the page's own) and
// the city's merchant ads, loaded as the page opens but shown only through
// a tab of their own when the page has one. One list shows at a time; a
// tab slides the indicator under itself and shows its list, and the page
// hears that a list of its own came up (to load its rows).
class ListTabStrip {
 public:
  enum class List { Favourites, History, Advertise };
  struct Tab {
    int tag;
    const char* title;
    List list;
  };
  struct Layout {
    ui::Rect strip;
    double tabWidth;
    int indicatorTag;
    // The indicator's own colour under its picture, if any.
    std::optional<ui::Color> indicatorColour;
    // The lists' top edge on the page's view.
    double listsTop;
  };
  // A row's delete button carries its list and row in its tag, so that
  // one handler serves the rows of both lists.
  static constexpr int kFavouriteDeleteBase = 100000;
  static constexpr int kHistoryDeleteBase = 200000;
  struct ListRow {
    List list;
    int row;
  };
  // What the page does when its list comes up.
  struct Shown {
    std::function<void()> favourites;
    std::function<void()> history;
  };

  ListTabStrip(Layout layout, std::vector<Tab> tabs) : layout_(layout), tabs_(std::move(tabs)) {}

  // Builds the strip, the two lists and the ads on the page's view. The
  // owner is the lists' data source and delegate and hears the tabs' taps
  // (and hands them to select()).
  template <class Owner>
  void build(ui::ViewController& page, const std::weak_ptr<Owner>& owner, void (Owner::*tabPressed)(ui::Button&),
             Shown shown) {
    shown_ = std::move(shown);
    addStrip(page, [owner, tabPressed](ui::Button& tab) {
      if (auto alive = owner.lock()) ((*alive).*tabPressed)(tab);
    });
    favourites_ = addList(page);
    ListTables::wire(*favourites_, owner);
    history_ = addList(page);
    ListTables::wire(*history_, owner);
    addAdvertiseList(page);
  }

  static int deleteTag(List list, int row);
  // The row a delete button's tag names; nothing for any other tag.
  static std::optional<ListRow> deletedRow(int tag);
  // Which of the page's own lists the table is; nothing for another table.
  std::optional<List> listOf(const ui::TableView& table) const;

  // The tab with the tag was tapped.
  void select(int tag);
  // Shows the list (and tells the page, for its own lists).
  void show(List list);
  // Tells the page again that its list is up, for the one that shows (a
  // page coming back loads it afresh).
  void reloadShown();

  const std::shared_ptr<ui::View>& strip() const { return strip_; }
  const std::shared_ptr<ui::TableView>& favourites() const { return favourites_; }
  const std::shared_ptr<ui::TableView>& history() const { return history_; }
  // The ads' controller, null when no maker of it is registered.
  const std::shared_ptr<ui::ViewController>& advertiser() const { return advertiser_; }

 private:
  void addStrip(ui::ViewController& page, std::function<void(ui::Button&)> tabPressed);
  std::shared_ptr<ui::TableView> addList(ui::ViewController& page) const;
  void addAdvertiseList(ui::ViewController& page);
  void moveIndicator(double x);

  Layout layout_;
  std::vector<Tab> tabs_;
  Shown shown_;
  std::shared_ptr<ui::View> strip_;
  std::shared_ptr<ui::TableView> favourites_;
  std::shared_ptr<ui::TableView> history_;
  std::shared_ptr<ui::ViewController> advertiser_;
  std::shared_ptr<ui::View> advertiseView_;
};
