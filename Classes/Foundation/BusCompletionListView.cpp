/*
 * Fills a scroll view with one button per title, stacked from the top, and reports taps by row
 * index. Each call to showRows discards the old buttons and then sets content size, frame and
 * scroll position to suit the new titles.
 */
#include "BusCompletionListView.h"

#include <algorithm>

#include "ui/Button.h"
#include "ui/Image.h"

namespace {

const ui::Color kRowTitleColor = ui::Color::rgb(117, 117, 117);

}  // namespace

BusCompletionListView::BusCompletionListView() {
  setTag(kTag);
  setBackgroundColor(ui::Color::whiteColor());
}

void BusCompletionListView::showRows(const std::vector<std::string>& titles, ui::Point origin, const RowTapped& tapped,
                                     double width) {
  removeAllSubviews();
  rows_.clear();
  for (std::size_t index = 0; index < titles.size(); ++index) {
    const int row = static_cast<int>(index);
    // Two points wider than the list: a width of 300 gives rows of 302, and 200 gives 202.
    auto button = std::make_shared<ui::Button>(ui::Rect{0, kRowHeight * row, width + (kRowWidth - kWidth), kRowHeight});
    button->setTag(kFirstRowTag + row);
    button->setBackgroundImage(ui::Image::named("map_list_bg_h.png"));
    button->setTitle(titles[index]);
    button->setTitleColor(kRowTitleColor);
    button->setTitleFont(ui::Font::system(14));
    button->setContentAlignment(ui::TextAlignment::Left);
    // The row stands out of the list on the right, where the list clips it.
    button->setTitleEdgeInsets({0, kTitleInset, 0, kTitleInset + (kRowWidth - kWidth)});
    // The callback and index are captured by copy, because the button outlives this call.
    button->addAction([tapped, row](ui::Control&) {
      if (tapped) tapped(row);
    });
    addSubview(button);
    rows_.push_back(button);
  }
  // Seven titles give 280 points of content in a frame 160 high; no titles give a height of 0.
  const double contentHeight = kRowHeight * static_cast<double>(titles.size());
  setContentSize({width, contentHeight});
  setFrame({origin.x, origin.y, width, visibleHeight(titles.size())});
  // An offset left from a longer list could lie beyond the new rows.
  setContentOffset({0, 0});
}

std::vector<std::string> BusCompletionListView::rowTitles() const {
  std::vector<std::string> titles;
  for (const auto& row : rows_) titles.push_back(row->title());
  return titles;
}

double BusCompletionListView::visibleHeight(std::size_t rowsShown) {
  return kRowHeight * static_cast<double>(std::min<std::size_t>(rowsShown, kVisibleRows));
}
