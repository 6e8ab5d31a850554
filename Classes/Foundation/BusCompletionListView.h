#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/ScrollView.h"

namespace ui {
class Button;
}

// The completion list under a search field (the query home's, the trip page's): one grey, left-aligned
// button row per title (tag kFirstRowTag + index), up to four rows on
// screen and the rest reached by scrolling. Rebuilt in place for each new
// result.
class BusCompletionListView : public ui::ScrollView {
 public:
  static constexpr int kTag = 101;
  static constexpr int kFirstRowTag = 4000;
  static constexpr double kWidth = 300;
  static constexpr double kRowWidth = 302;
  // A row's title stands in from the list's edges as a table cell's text does.
  static constexpr double kTitleInset = 15;
  static constexpr double kRowHeight = 40;
  static constexpr int kVisibleRows = 4;

  // The row's index when it is tapped.
  using RowTapped = std::function<void(int index)>;

  BusCompletionListView();

  // Replaces the rows and sizes the list, its top left corner at the origin;
  // the rows stand out of a list of `width` by as much as they do of the
  // standard one, so that a narrower list never cuts them.
  void showRows(const std::vector<std::string>& titles, ui::Point origin, const RowTapped& tapped,
                double width = kWidth);
  std::vector<std::string> rowTitles() const;
  // The list shows up to four rows; further rows scroll.
  static double visibleHeight(std::size_t rowsShown);
  std::string className() const override { return "BusCompletionListView"; }

 private:
  std::vector<std::shared_ptr<ui::Button>> rows_;
};
