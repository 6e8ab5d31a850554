#pragma once

#include "ui/IndexPath.h"
#include "ui/ReusePool.h"
#include "ui/ScrollView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewHeaderFooterView.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A scrolling list of sections, each with an optional header and footer and
// its rows. On a (re)load the table asks for every section's heights and
// footer, but the data source builds cells only for the rows on screen: as
// the content offset moves, rows that leave the screen give their cells back
// for reuse (dequeueReusableCellWithIdentifier) and rows that come on screen
// get theirs, so a frame costs what it shows whatever the length of the
// list. cellForRow is null for a row off screen. A header whose height the
// delegate gives is asked for likewise only when its section first comes on
// screen (or headerView asks for it), and kept until the section is loaded
// again; without a given height its height depends on whether there is a
// view, so it is asked for on the load. On a load the header and footer
// views of the sections before it are given back for reuse
// (dequeueReusableHeaderFooterViewWithIdentifier), as cells are.
// The header of a plain table's section stays at the top while the section
// scrolls under it, until the section's end pushes it up.
// Data source and delegate are held weakly.
class TableView : public ScrollView {
 public:
  enum class Style { Plain, Grouped };
  enum class RowAnimation { None, Fade, Right, Left, Top, Bottom, Middle, Automatic };
  enum class ScrollPosition { None, Top, Middle, Bottom };
  enum class SeparatorStyle { None, SingleLine };
  static constexpr double kDefaultRowHeight = 44;
  static constexpr double kDefaultHeaderHeight = 22;
  // The gap a grouped table keeps above a section without a header view.
  static constexpr double kGroupedHeaderHeight = 10;

  explicit TableView(Rect frame = {}, Style style = Style::Plain);

  Style style() const { return style_; }
  void setDataSource(std::weak_ptr<TableViewDataSource> dataSource) { dataSource_ = std::move(dataSource); }
  void setDelegate(std::weak_ptr<TableViewDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
  std::shared_ptr<TableViewDelegate> delegate() const { return delegate_.lock(); }

  double rowHeight() const { return rowHeight_; }
  void setRowHeight(double height) { rowHeight_ = height; }
  double sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(double height) { sectionHeaderHeight_ = height; }
  SeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(SeparatorStyle style) { separatorStyle_ = style; }
  Color separatorColor() const { return separatorColor_; }
  void setSeparatorColor(Color color) { separatorColor_ = color; }
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }
  const std::shared_ptr<View>& tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(std::shared_ptr<View> view);
  const std::shared_ptr<View>& tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(std::shared_ptr<View> view);

  // Asks the data source and delegate for everything again.
  void reloadData();
  // The data source has already changed; these bring the table in line.
  // When the counts it reports do not add up, the table reloads instead.
  void insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation = RowAnimation::None);
  void deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation = RowAnimation::None);
  void reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation animation = RowAnimation::None);
  void reloadSections(const std::vector<int>& sections, RowAnimation animation = RowAnimation::None);
  // A cell that left the screen with this reuse identifier, ready to be
  // filled again, or null when there is none.
  std::shared_ptr<TableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
  // The same as the cell class the identifier stands for: null when there is
  // none, or when the one that left is of another class.
  template <class Cell>
  std::shared_ptr<Cell> dequeue(const std::string& identifier) {
    return std::dynamic_pointer_cast<Cell>(dequeueReusableCellWithIdentifier(identifier));
  }
  // A section header or footer view given back by a load with this reuse
  // identifier, ready to be filled for its new section; null when there is none.
  std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterViewWithIdentifier(
      const std::string& identifier);
  // The same as the header class the identifier stands for.
  template <class HeaderFooter>
  std::shared_ptr<HeaderFooter> dequeueHeaderFooter(const std::string& identifier) {
    return std::dynamic_pointer_cast<HeaderFooter>(dequeueReusableHeaderFooterViewWithIdentifier(identifier));
  }

  int numberOfSections() const { return static_cast<int>(sections_.size()); }
  int numberOfRows(int section) const;
  bool isValid(IndexPath indexPath) const;
  // The cell of a row on screen; null for one off screen.
  std::shared_ptr<TableViewCell> cellForRow(IndexPath indexPath) const;
  std::vector<std::shared_ptr<TableViewCell>> visibleCells() const;
  std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
  // Built on the spot when its section has not yet come on screen.
  std::shared_ptr<View> headerView(int section);
  std::string headerTitle(int section) const;
  // Where rows and sections lie in the content; a floating header's view
  // may stand lower than its rectangle.
  Rect rectForRow(IndexPath indexPath) const;
  Rect rectForHeader(int section) const;
  Rect rectForSection(int section) const;

  // Selection. A selection by the user tells the delegate; one from code does not.
  std::optional<IndexPath> indexPathForSelectedRow() const { return selected_; }
  void selectRow(IndexPath indexPath, bool animated, ScrollPosition position = ScrollPosition::None);
  void deselectRow(IndexPath indexPath, bool animated);
  // A touch on a row, as the rider makes it.
  bool userSelectRow(IndexPath indexPath);

  void scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated);

  void setFrame(Rect frame) override;
  void layoutSubviews() override;
  std::string className() const override { return "TableView"; }

 protected:
  void boundsDidChange() override;

 private:
  struct Section {
    std::shared_ptr<View> header;
    std::string headerTitle;
    double headerHeight = 0;
    // The delegate gave the header's height, and its view is still to be
    // asked for: it is when the section first comes on screen.
    bool headerPending = false;
    std::shared_ptr<View> footer;
    double footerHeight = 0;
    // One entry per row; a cell only for the rows on screen.
    std::vector<std::shared_ptr<TableViewCell>> cells;
    std::vector<double> rowHeights;
    // Positions in the content, kept by measureAndPlace.
    std::vector<double> rowTops;
    double top = 0;
    double bottom = 0;
  };
  // The rows [firstRow, endRow) of one section that are on screen.
  struct ShownRows {
    int section;
    int firstRow;
    int endRow;
  };

  int askSectionCount();
  int askRowCount(int section);
  void showCell(IndexPath indexPath);
  Section makeSection(int section);
  std::shared_ptr<View> makeHeaderView(int section, const std::string& title);
  // A header or footer view the delegate handed out is in use, not waiting for reuse.
  void claim(const std::shared_ptr<View>& view);
  void giveBack(const std::shared_ptr<View>& view);
  void buildPendingHeader(int section);
  // Takes the cell by value: the caller may pass the very slot it clears.
  void recycle(std::shared_ptr<TableViewCell> cell);
  void discardSection(Section& section);
  void askHeights();
  void measureAndPlace();
  void renumberCells();
  bool countsMatch();
  std::vector<ShownRows> rowsOnScreen() const;
  void layoutVisibleRows();
  void recycleCellsOffScreen(const std::vector<ShownRows>& shown);
  void floatSectionHeaders(const std::vector<ShownRows>& shown);

  Style style_;
  std::weak_ptr<TableViewDataSource> dataSource_;
  std::weak_ptr<TableViewDelegate> delegate_;
  double rowHeight_ = kDefaultRowHeight;
  double sectionHeaderHeight_ = kDefaultHeaderHeight;
  SeparatorStyle separatorStyle_ = SeparatorStyle::SingleLine;
  Color separatorColor_ = Color::white(0.8);
  bool allowsSelection_ = true;
  std::shared_ptr<View> tableHeaderView_;
  std::shared_ptr<View> tableFooterView_;
  std::vector<Section> sections_;
  ReusePool<TableViewCell> reusePool_;
  ReusePool<TableViewHeaderFooterView> headerFooterPool_;
  std::optional<IndexPath> selected_;
  // Sections whose header view stands away from its own place, floating.
  std::vector<int> floatedHeaders_;
  bool layingOutRows_ = false;
};

}  // namespace ui
