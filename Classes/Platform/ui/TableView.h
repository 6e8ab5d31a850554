#pragma once

#include "ui/IndexPath.h"
#include "ui/ScrollView.h"
#include "ui/TableViewCell.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// A scrolling list of sections, each with an optional header and footer and
// its rows. The data source builds a cell for every row when the table
// (re)loads; inserting or deleting rows builds only the new rows' cells.
// Data source and delegate are held weakly.
class TableView : public ScrollView {
 public:
  enum class Style { Plain, Grouped };
  enum class RowAnimation { None, Fade, Right, Left, Top, Bottom, Middle, Automatic };
  enum class ScrollPosition { None, Top, Middle, Bottom };
  enum class SeparatorStyle { None, SingleLine };
  static constexpr double kDefaultRowHeight = 44;
  static constexpr double kDefaultHeaderHeight = 22;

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
  std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& identifier);

  int numberOfSections() const { return static_cast<int>(sections_.size()); }
  int numberOfRows(int section) const;
  bool isValid(IndexPath indexPath) const;
  std::shared_ptr<TableViewCell> cellForRow(IndexPath indexPath) const;
  std::optional<IndexPath> indexPathForCell(const TableViewCell& cell) const;
  std::shared_ptr<View> headerView(int section) const;
  std::string headerTitle(int section) const;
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
  std::string className() const override { return "TableView"; }

 private:
  struct Section {
    std::shared_ptr<View> header;
    std::string headerTitle;
    double headerHeight = 0;
    std::shared_ptr<View> footer;
    double footerHeight = 0;
    std::vector<std::shared_ptr<TableViewCell>> cells;
    std::vector<double> rowHeights;
  };

  int askSectionCount();
  int askRowCount(int section);
  std::shared_ptr<TableViewCell> makeCell(IndexPath indexPath);
  Section makeSection(int section);
  void recycle(const std::shared_ptr<TableViewCell>& cell);
  void discardSection(Section& section);
  void askHeights();
  void measureAndPlace();
  bool countsMatch();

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
  std::map<std::string, std::vector<std::shared_ptr<TableViewCell>>> reusePool_;
  std::optional<IndexPath> selected_;
};

}  // namespace ui
