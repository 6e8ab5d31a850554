/*
 * Keeps a list of sections as heights and positions, and attaches cells just for the rows within
 * the bounds. Loads and row edits change sections_ and then go through measureAndPlace, which
 * turns heights into positions and a content size; layoutVisibleRows then matches the cells to the
 * visible range, as it also does on each scroll. In a section, cells, rowHeights and rowTops run
 * in parallel, so an edit must change all three. A shown cell's table_ and row_ must agree with
 * the slot that holds it, since recycling and lookups go by them.
 */
#include "ui/TableView.h"

#include "Console.h"
#include "ui/Label.h"

#include <algorithm>

namespace ui {

TableView::TableView(Rect frame, Style style) : ScrollView(frame), style_(style) {
  setBackgroundColor(style == Style::Grouped ? Color::white(0.94) : Color::whiteColor());
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
  if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = std::move(view);
  if (tableHeaderView_) addSubview(tableHeaderView_);
  measureAndPlace();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = std::move(view);
  if (tableFooterView_) addSubview(tableFooterView_);
  measureAndPlace();
}

// A data source that is gone, or one that answers with a negative count, counts as having no
// sections.
int TableView::askSectionCount() {
  auto source = dataSource_.lock();
  return source ? std::max(0, source->numberOfSections(*this)) : 0;
}

int TableView::askRowCount(int section) {
  auto source = dataSource_.lock();
  return source ? std::max(0, source->numberOfRows(*this, section)) : 0;
}

// Asks the data source for the row's cell and puts it on the table, under
// the section headers so that a floating header covers the rows.
void TableView::showCell(IndexPath indexPath) {
  auto source = dataSource_.lock();
  std::shared_ptr<TableViewCell> cell = source ? source->cellForRow(*this, indexPath) : nullptr;
  // A data source that gives no cell gets an empty row rather than a crash.
  if (!cell) cell = std::make_shared<TableViewCell>();
  // A data source that keeps its own cells may hand out one still showing
  // another row, or one waiting in the pool: it must be in one place only.
  if (cell->table_ == this && cellForRow(cell->row_) == cell) {
    sections_[cell->row_.section].cells[cell->row_.row] = nullptr;
  }
  reusePool_.forget(cell);
  cell->table_ = this;
  cell->row_ = indexPath;
  // A reused cell may still look selected from its earlier row, and a selected row may be coming
  // back on screen, so the state is set both ways.
  cell->setSelected(selected_ == indexPath);
  insertSubview(cell, 0);
  sections_[indexPath.section].cells[indexPath.row] = cell;
}

// Builds a section that is not yet in sections_: its cells are sized by reloadData and its
// positions set by measureAndPlace. A height from the delegate lets the header view wait; without
// one the view is made now, because the height depends on it. With the default heights that is 22
// for a section with a view, and without one 10 in a grouped table and 0 in a plain one.
TableView::Section TableView::makeSection(int index) {
  Section section;
  auto delegate = delegate_.lock();
  auto source = dataSource_.lock();
  const int rows = askRowCount(index);
  const std::optional<double> givenHeaderHeight = delegate ? delegate->heightForHeader(*this, index) : std::nullopt;
  if (source) section.headerTitle = source->titleForHeader(*this, index);
  if (givenHeaderHeight) {
    section.headerHeight = *givenHeaderHeight;
    section.headerPending = true;
  } else {
    section.header = makeHeaderView(index, section.headerTitle);
    section.headerHeight =
        section.header ? sectionHeaderHeight_ : (style_ == Style::Grouped ? kGroupedHeaderHeight : 0);
  }
  if (delegate) section.footer = delegate->viewForFooter(*this, index);
  claim(section.footer);
  section.footerHeight = delegate ? delegate->heightForFooter(*this, index).value_or(0) : 0;
  for (int row = 0; row < rows; ++row) {
    section.rowHeights.push_back(delegate ? delegate->heightForRow(*this, {index, row}).value_or(rowHeight_) : rowHeight_);
  }
  // A pending header is still null here and is added later by buildPendingHeader. Cells go in at
  // index 0, so they end up beneath these views.
  if (section.header) addSubview(section.header);
  if (section.footer) addSubview(section.footer);
  return section;
}

// The delegate's view for the header, else a plain label of its title.
std::shared_ptr<View> TableView::makeHeaderView(int index, const std::string& title) {
  auto delegate = delegate_.lock();
  std::shared_ptr<View> header = delegate ? delegate->viewForHeader(*this, index) : nullptr;
  claim(header);
  if (header || title.empty()) return header;
  auto label = std::make_shared<Label>();
  label->setText("  " + title);
  label->setFont(Font::boldSystem(14));
  label->setBackgroundColor(Color::white(0.9));
  return label;
}

void TableView::claim(const std::shared_ptr<View>& view) {
  if (auto reusable = std::dynamic_pointer_cast<TableViewHeaderFooterView>(view)) headerFooterPool_.forget(reusable);
}

// Only a TableViewHeaderFooterView goes to the pool. Any other view is just taken off the table.
void TableView::giveBack(const std::shared_ptr<View>& view) {
  if (!view) return;
  view->removeFromSuperview();
  if (auto reusable = std::dynamic_pointer_cast<TableViewHeaderFooterView>(view)) {
    headerFooterPool_.give(std::move(reusable));
  }
}

// Asks for a header whose height was given and puts it at its own place,
// over the rows and under its section's footer, as a load would have.
void TableView::buildPendingHeader(int index) {
  if (index < 0 || index >= numberOfSections() || !sections_[index].headerPending) return;
  // Cleared before the delegate is asked, so a call back into headerView does not ask a second
  // time. A delegate that gives no view is not asked again on later scrolls either.
  sections_[index].headerPending = false;
  auto header = makeHeaderView(index, sections_[index].headerTitle);
  // The delegate may have reloaded the table meanwhile.
  if (!header || index >= numberOfSections() || sections_[index].header) return;
  // The reference is taken only now, because a reload during makeHeaderView would have replaced
  // the elements of sections_.
  Section& section = sections_[index];
  section.header = header;
  section.headerPending = false;
  header->setFrame({0, section.top, frame().width(), section.headerHeight});
  const auto& views = subviews();
  const auto footer = section.footer ? std::find(views.begin(), views.end(), section.footer) : views.end();
  // Inserting at the footer's index puts the header just under it. Without a footer the index
  // equals the number of subviews, so the header goes on top.
  insertSubview(header, static_cast<std::size_t>(footer - views.begin()));
}

void TableView::recycle(std::shared_ptr<TableViewCell> cell) {
  // Between an insert and renumberCells, row_ can name a slot that holds another cell. The
  // comparison keeps that cell's slot from being emptied by mistake.
  if (cellForRow(cell->row_) == cell) sections_[cell->row_.section].cells[cell->row_.row] = nullptr;
  cell->removeFromSuperview();
  // With table_ null, indexPathForCell no longer finds a row for the cell while it waits in the
  // pool.
  cell->table_ = nullptr;
  reusePool_.give(std::move(cell));
}

void TableView::discardSection(Section& section) {
  for (auto cell : section.cells) {
    if (cell) recycle(cell);
  }
  giveBack(section.header);
  giveBack(section.footer);
}

void TableView::reloadData() {
  // The old cells, headers and footers go to the pools before anything new is asked for, so the
  // data source and delegate can dequeue them during this same load.
  for (auto& section : sections_) discardSection(section);
  sections_.clear();
  selected_.reset();
  floatedHeaders_.clear();
  const int count = askSectionCount();
  // Heights of every section first, then the cells on screen, as the platform asks.
  for (int index = 0; index < count; ++index) sections_.push_back(makeSection(index));
  // numberOfRows counts cells, so until this line the new sections report no rows and cellForRow
  // gives null to a delegate that asks while heights are being collected.
  for (auto& section : sections_) section.cells.assign(section.rowHeights.size(), nullptr);
  measureAndPlace();
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
  return reusePool_.take(identifier);
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterViewWithIdentifier(
    const std::string& identifier) {
  return headerFooterPool_.take(identifier);
}

// Compares the data source's present counts with the table's own, so it is meaningful only after
// an edit has been applied to sections_.
bool TableView::countsMatch() {
  if (askSectionCount() != numberOfSections()) return false;
  for (int index = 0; index < numberOfSections(); ++index) {
    if (askRowCount(index) != numberOfRows(index)) return false;
  }
  return true;
}

void TableView::insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation) {
  std::vector<IndexPath> sorted = indexPaths;
  // Paths name rows as they stand after the insert, so they are applied in ascending order. With 3
  // rows, inserting 4 and 3 works as 3 first, making 4 rows, and then 4; the other way round, row
  // 4 would be refused as beyond the end.
  std::sort(sorted.begin(), sorted.end());
  selected_.reset();
  for (const IndexPath& path : sorted) {
    if (path.section < 0 || path.section >= numberOfSections() || path.row < 0 ||
        path.row > numberOfRows(path.section)) {
      platform::Console::error("TableView: insert at a row that does not exist; reloading");
      reloadData();
      return;
    }
    // The new rows get their cells when they come on screen.
    Section& section = sections_[path.section];
    section.cells.insert(section.cells.begin() + path.row, nullptr);
    // Both values are placeholders that keep the three vectors the same length. askHeights puts in
    // the delegate's height, if there is a delegate, and measureAndPlace sets the position.
    section.rowHeights.insert(section.rowHeights.begin() + path.row, rowHeight_);
    section.rowTops.insert(section.rowTops.begin() + path.row, 0);
  }
  if (!countsMatch()) {
    platform::Console::error("TableView: row counts after an insert do not add up; reloading");
    reloadData();
    return;
  }
  // Must come before the layout: after an insert at row 0, the cell of old row 2 sits in slot 3,
  // and recycleCellsOffScreen would judge it by the wrong row if row_ still said 2.
  renumberCells();
  askHeights();
  measureAndPlace();
}

void TableView::deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation) {
  std::vector<IndexPath> sorted = indexPaths;
  std::sort(sorted.begin(), sorted.end());
  // A path given twice would otherwise delete a neighbour too: after row 2 is erased, the old row
  // 3 stands in its place.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  selected_.reset();
  // Goes from the last row to the first, so that each path still names the row it named before the
  // delete. Deleting rows 1 and 3 erases 3 first, which leaves row 1 where it was.
  for (auto path = sorted.rbegin(); path != sorted.rend(); ++path) {
    if (!isValid(*path)) {
      platform::Console::error("TableView: delete of a row that does not exist; reloading");
      reloadData();
      return;
    }
    auto& section = sections_[path->section];
    // Recycled while row_ still matches the slot; erasing the entry alone would leave the cell
    // attached to the table.
    if (section.cells[path->row]) recycle(section.cells[path->row]);
    section.cells.erase(section.cells.begin() + path->row);
    section.rowHeights.erase(section.rowHeights.begin() + path->row);
    section.rowTops.erase(section.rowTops.begin() + path->row);
  }
  renumberCells();
  if (!countsMatch()) {
    platform::Console::error("TableView: row counts after a delete do not add up; reloading");
    reloadData();
    return;
  }
  askHeights();
  measureAndPlace();
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation) {
  // Rows on screen get new cells when the rows are laid out again.
  for (const IndexPath& path : indexPaths) {
    if (!isValid(path) || !sections_[path.section].cells[path.row]) continue;
    // Empties the slot, so layoutVisibleRows asks the data source for this row again. The row's
    // height is not asked for again, and the data source may dequeue this very cell.
    recycle(sections_[path.section].cells[path.row]);
  }
  measureAndPlace();
}

void TableView::reloadSections(const std::vector<int>&, RowAnimation) { reloadData(); }

void TableView::askHeights() {
  auto delegate = delegate_.lock();
  if (!delegate) return;
  for (std::size_t index = 0; index < sections_.size(); ++index) {
    Section& section = sections_[index];
    const int s = static_cast<int>(index);
    // Where the delegate gives no height, headers and footers keep the one they have, while rows
    // fall back to rowHeight_.
    section.headerHeight = delegate->heightForHeader(*this, s).value_or(section.headerHeight);
    section.footerHeight = delegate->heightForFooter(*this, s).value_or(section.footerHeight);
    for (std::size_t row = 0; row < section.rowHeights.size(); ++row) {
      section.rowHeights[row] = delegate->heightForRow(*this, {s, static_cast<int>(row)}).value_or(rowHeight_);
    }
  }
}

// Positions every section and row in the content (the rows' heights are
// known, their cells are not needed), then lays out what is on screen.
void TableView::measureAndPlace() {
  // One running y places everything from top to bottom. With a table header 50 high, a section
  // header of 22, three rows of 44 and no footer, the section's top is 50, its rowTops are 72, 116
  // and 160, and its bottom is 204.
  const double width = frame().width();
  double y = 0;
  if (tableHeaderView_) {
    tableHeaderView_->setFrame({0, 0, width, tableHeaderView_->frame().height()});
    y = tableHeaderView_->frame().height();
  }
  for (Section& section : sections_) {
    section.top = y;
    if (section.header) section.header->setFrame({0, y, width, section.headerHeight});
    y += section.headerHeight;
    section.rowTops.resize(section.rowHeights.size());
    for (std::size_t row = 0; row < section.rowHeights.size(); ++row) {
      section.rowTops[row] = y;
      // A negative height counts as 0, so rowTops never decrease; the binary searches in
      // rowsOnScreen rely on that order.
      y += std::max(0.0, section.rowHeights[row]);
    }
    if (section.footer) section.footer->setFrame({0, y, width, section.footerHeight});
    y += section.footerHeight;
    section.bottom = y;
  }
  // Every header view built so far has just been put at its own place, so none is floating now.
  floatedHeaders_.clear();
  if (tableFooterView_) {
    tableFooterView_->setFrame({0, y, width, tableFooterView_->frame().height()});
    y += tableFooterView_->frame().height();
  }
  setContentSize({width, y});
  // Called directly because rows can lack cells although neither offset nor content size changed,
  // as after reloadRows.
  layoutVisibleRows();
}

// The cells keep the row they show; rows moved by an insert or a delete.
void TableView::renumberCells() {
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    auto& cells = sections_[s].cells;
    for (std::size_t r = 0; r < cells.size(); ++r) {
      if (cells[r]) cells[r]->row_ = {static_cast<int>(s), static_cast<int>(r)};
    }
  }
}

std::vector<TableView::ShownRows> TableView::rowsOnScreen() const {
  std::vector<ShownRows> shown;
  const Rect visible = bounds();
  if (visible.isEmpty()) return shown;
  const double top = visible.minY();
  const double bottom = visible.maxY();
  // Skips the sections that end at or above the top edge by binary search. The loop then stops at
  // the first section that starts at or below the bottom edge.
  auto section = std::partition_point(sections_.begin(), sections_.end(),
                                      [top](const Section& s) { return s.bottom <= top; });
  for (; section != sections_.end() && section->top < bottom; ++section) {
    // Rows lie one under the other, so each row's end is the next one's top.
    const auto& tops = section->rowTops;
    const double rowsEnd = section->bottom - section->footerHeight;
    const auto endOfRow = [&](std::size_t row) { return row + 1 < tops.size() ? tops[row + 1] : rowsEnd; };
    // Finds the first row that starts below the top edge, then steps back one if the row before it
    // reaches past that edge. With tops 72, 116 and 160 and 100 to 150 visible, the search gives
    // row 1, row 0 ends at 116 and so counts too, and row 2 starts too low: the range is [0, 2).
    std::size_t first = static_cast<std::size_t>(
        std::upper_bound(tops.begin(), tops.end(), top) - tops.begin());
    if (first > 0 && endOfRow(first - 1) > top) --first;
    const auto end = std::lower_bound(tops.begin() + static_cast<std::ptrdiff_t>(first), tops.end(), bottom);
    // The range may be empty, as when only the section's header or footer shows. The section is
    // still listed, so that its header gets built and floated.
    shown.push_back({static_cast<int>(section - sections_.begin()), static_cast<int>(first),
                     static_cast<int>(end - tops.begin())});
  }
  return shown;
}

// Gives back the cells of rows that left the screen, builds those of rows
// that came on it, and floats the headers. Runs whenever the offset or the
// size changes, so it costs only the rows on screen.
void TableView::layoutVisibleRows() {
  // Attaching cells and asking the data source can lead back here through layoutSubviews or
  // boundsDidChange. The flag turns such nested calls into no-ops.
  if (layingOutRows_) return;
  layingOutRows_ = true;
  // Holds the table while data source and delegate run. For a table no shared_ptr owns, this is
  // simply null, where shared_from_this would throw.
  auto keep = weak_from_this().lock();
  const std::vector<ShownRows> shown = rowsOnScreen();
  // Comes before any cell is built, so cells that just left the screen can be dequeued for the
  // rows coming on it in the same pass.
  recycleCellsOffScreen(shown);
  const double width = frame().width();
  for (const ShownRows& rows : shown) {
    buildPendingHeader(rows.section);
    for (int row = rows.firstRow; row < rows.endRow; ++row) {
      // The data source may have been gone or changed the table meanwhile.
      if (!isValid({rows.section, row})) break;
      Section& section = sections_[rows.section];
      if (!section.cells[row]) showCell({rows.section, row});
      if (auto& cell = section.cells[row]) {
        // Cells that were already there are placed too, since an edit or a new width may have
        // moved their rows.
        cell->setFrame({0, section.rowTops[row], width, std::max(0.0, section.rowHeights[row])});
      }
    }
  }
  floatSectionHeaders(shown);
  layingOutRows_ = false;
}

void TableView::recycleCellsOffScreen(const std::vector<ShownRows>& shown) {
  const auto onScreen = [&shown](IndexPath path) {
    return std::any_of(shown.begin(), shown.end(), [path](const ShownRows& rows) {
      return rows.section == path.section && path.row >= rows.firstRow && path.row < rows.endRow;
    });
  };
  std::vector<std::shared_ptr<TableViewCell>> leaving;
  // Goes through the attached views instead of the slots, so the cost follows the cells on the
  // table and not the length of the list. The leaving cells are collected first because recycle
  // changes the list of subviews.
  for (const auto& view : subviews()) {
    auto cell = std::dynamic_pointer_cast<TableViewCell>(view);
    if (cell && cell->table_ == this && !onScreen(cell->row_)) leaving.push_back(std::move(cell));
  }
  for (const auto& cell : leaving) recycle(cell);
}

// A plain table's header stays at the top edge while its section passes
// under it, and is pushed up by the section's end.
void TableView::floatSectionHeaders(const std::vector<ShownRows>& shown) {
  const double width = frame().width();
  // Headers floated by the last pass go back to their own place first; their section may have left
  // the screen or no longer reach above the edge.
  for (int index : floatedHeaders_) {
    if (index >= numberOfSections()) continue;
    const Section& section = sections_[index];
    if (section.header) section.header->setFrame({0, section.top, width, section.headerHeight});
  }
  floatedHeaders_.clear();
  if (style_ != Style::Plain) return;
  const double edge = contentOffset().y + contentInset().top;
  for (const ShownRows& rows : shown) {
    if (rows.section >= numberOfSections()) break;
    const Section& section = sections_[rows.section];
    if (!section.header || section.top >= edge) continue;
    // The lowest place lets the header end where its section ends. For a section from 50 to 204
    // with a header of 22 that is 182: with the edge at 100 the header sits at 100, with the edge
    // at 190 it stays at 182 and is partly pushed out.
    const double lowest = std::max(section.top, section.bottom - section.headerHeight);
    section.header->setFrame({0, std::min(edge, lowest), width, section.headerHeight});
    floatedHeaders_.push_back(rows.section);
  }
}

void TableView::setFrame(Rect frame) {
  // Compared before the base class takes the new frame. Only the width enters the placement of
  // rows, and their heights are not asked for again.
  const bool widthChanged = frame.width() != this->frame().width();
  ScrollView::setFrame(frame);
  if (widthChanged) measureAndPlace();
}

void TableView::boundsDidChange() {
  ScrollView::boundsDidChange();
  layoutVisibleRows();
}

void TableView::layoutSubviews() {
  ScrollView::layoutSubviews();
  layoutVisibleRows();
}

int TableView::numberOfRows(int section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return static_cast<int>(sections_[section].cells.size());
}

bool TableView::isValid(IndexPath indexPath) const {
  // A section out of range has 0 rows, so this one test covers bad sections as well.
  return indexPath.row >= 0 && indexPath.row < numberOfRows(indexPath.section);
}

std::shared_ptr<TableViewCell> TableView::cellForRow(IndexPath indexPath) const {
  return isValid(indexPath) ? sections_[indexPath.section].cells[indexPath.row] : nullptr;
}

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() const {
  std::vector<std::shared_ptr<TableViewCell>> cells;
  for (const ShownRows& rows : rowsOnScreen()) {
    for (int row = rows.firstRow; row < rows.endRow; ++row) {
      if (auto cell = cellForRow({rows.section, row})) cells.push_back(std::move(cell));
    }
  }
  return cells;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
  // A cell in the pool has no table, and one whose row_ is out of date is not in the slot it
  // names; neither has a path.
  if (cell.table_ != this || cellForRow(cell.row_).get() != &cell) return std::nullopt;
  return cell.row_;
}

std::shared_ptr<View> TableView::headerView(int section) {
  // Runs before the range check, because the delegate may reload the table while it is asked for
  // the view.
  buildPendingHeader(section);
  if (section < 0 || section >= numberOfSections()) return nullptr;
  return sections_[section].header;
}

std::string TableView::headerTitle(int section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  return sections_[section].headerTitle;
}

Rect TableView::rectForSection(int section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  const Section& found = sections_[section];
  return {0, found.top, frame().width(), found.bottom - found.top};
}

Rect TableView::rectForHeader(int section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  return {0, sections_[section].top, frame().width(), sections_[section].headerHeight};
}

Rect TableView::rectForRow(IndexPath indexPath) const {
  if (!isValid(indexPath)) return {};
  const Section& section = sections_[indexPath.section];
  return {0, section.rowTops[indexPath.row], frame().width(), section.rowHeights[indexPath.row]};
}

void TableView::selectRow(IndexPath indexPath, bool animated, ScrollPosition position) {
  if (!isValid(indexPath)) return;
  if (selected_ && *selected_ != indexPath) {
    if (auto previous = cellForRow(*selected_)) previous->setSelected(false);
  }
  // Remembered even when the row has no cell; showCell marks the cell as selected once the row
  // comes on screen.
  selected_ = indexPath;
  if (auto cell = cellForRow(indexPath)) cell->setSelected(true);
  if (position != ScrollPosition::None) scrollToRow(indexPath, position, animated);
}

void TableView::deselectRow(IndexPath indexPath, bool) {
  if (auto cell = cellForRow(indexPath)) cell->setSelected(false);
  if (selected_ == indexPath) selected_.reset();
}

bool TableView::userSelectRow(IndexPath indexPath) {
  if (!allowsSelection_ || !isValid(indexPath)) return false;
  // The delegate may drop the last owner of the table from inside its calls. The table must be
  // owned by a shared_ptr here, or shared_from_this throws.
  auto keep = shared_from_this();
  auto delegate = delegate_.lock();
  if (selected_ && *selected_ != indexPath) {
    // A copy, because deselectRow empties selected_ and the delegate still needs the path
    // afterwards. Touching the row already selected skips this block but still reports
    // didSelectRow.
    const IndexPath previous = *selected_;
    deselectRow(previous, false);
    if (delegate) delegate->didDeselectRow(*this, previous);
  }
  selectRow(indexPath, false);
  if (delegate) delegate->didSelectRow(*this, indexPath);
  return true;
}

void TableView::scrollToRow(IndexPath indexPath, ScrollPosition position, bool animated) {
  if (!isValid(indexPath)) return;
  const Rect row = rectForRow(indexPath);
  if (position == ScrollPosition::None) {
    scrollRectToVisible(row, animated);
    return;
  }
  // A plain table's header floats over the top of its section, so a row
  // scrolled to the top goes just below it rather than under it.
  const double floatingHeader = style_ == Style::Plain ? sections_[indexPath.section].headerHeight : 0;
  // For a row from 116 to 160 under a plain header of 22, Top gives 94. In a frame 100 high,
  // Middle gives 138 - 50 = 88 and Bottom gives 160 - 100 = 60.
  double y = row.minY() - floatingHeader;
  if (position == ScrollPosition::Middle) y = row.midY() - frame().height() / 2;
  if (position == ScrollPosition::Bottom) y = row.maxY() - frame().height();
  const double most = maximumContentOffset().y;
  // std::clamp needs its lower limit not to exceed the upper one. When the largest offset lies
  // below -contentInset().top, the inner min makes both limits equal to it.
  y = std::clamp(y, std::min(-contentInset().top, most), most);
  setContentOffset({contentOffset().x, y}, animated);
}

}  // namespace ui
