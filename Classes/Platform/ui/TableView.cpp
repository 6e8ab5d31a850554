#include "ui/TableView.h"

#include "Console.h"
#include "ui/Label.h"

#include <algorithm>

namespace ui {

namespace {

constexpr double kGroupedHeaderHeight = 10;
// Cells kept for reuse per identifier; a data source that never dequeues
// must not make a table that reloads on a timer grow without end.
constexpr std::size_t kReusePoolLimit = 32;

}  // namespace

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

int TableView::askSectionCount() {
  auto source = dataSource_.lock();
  return source ? std::max(0, source->numberOfSections(*this)) : 0;
}

int TableView::askRowCount(int section) {
  auto source = dataSource_.lock();
  return source ? std::max(0, source->numberOfRows(*this, section)) : 0;
}

std::shared_ptr<TableViewCell> TableView::makeCell(IndexPath indexPath) {
  auto source = dataSource_.lock();
  std::shared_ptr<TableViewCell> cell = source ? source->cellForRow(*this, indexPath) : nullptr;
  // A data source that gives no cell gets an empty row rather than a crash.
  if (!cell) cell = std::make_shared<TableViewCell>();
  cell->table_ = this;
  addSubview(cell);
  return cell;
}

TableView::Section TableView::makeSection(int index) {
  Section section;
  auto delegate = delegate_.lock();
  auto source = dataSource_.lock();
  const int rows = askRowCount(index);
  if (delegate) section.header = delegate->viewForHeader(*this, index);
  if (source) section.headerTitle = source->titleForHeader(*this, index);
  if (!section.header && !section.headerTitle.empty()) {
    auto label = std::make_shared<Label>();
    label->setText("  " + section.headerTitle);
    label->setFont(Font::boldSystem(14));
    label->setBackgroundColor(Color::white(0.9));
    section.header = label;
  }
  if (delegate) section.footer = delegate->viewForFooter(*this, index);
  const double fallbackHeader = section.header ? sectionHeaderHeight_ : (style_ == Style::Grouped ? kGroupedHeaderHeight : 0);
  section.headerHeight = delegate ? delegate->heightForHeader(*this, index).value_or(fallbackHeader) : fallbackHeader;
  section.footerHeight = delegate ? delegate->heightForFooter(*this, index).value_or(0) : 0;
  for (int row = 0; row < rows; ++row) {
    section.rowHeights.push_back(delegate ? delegate->heightForRow(*this, {index, row}).value_or(rowHeight_) : rowHeight_);
  }
  if (section.header) addSubview(section.header);
  if (section.footer) addSubview(section.footer);
  return section;
}

void TableView::recycle(const std::shared_ptr<TableViewCell>& cell) {
  cell->removeFromSuperview();
  cell->table_ = nullptr;
  if (cell->reuseIdentifier().empty()) return;
  auto& pool = reusePool_[cell->reuseIdentifier()];
  if (pool.size() < kReusePoolLimit) pool.push_back(cell);
}

void TableView::discardSection(Section& section) {
  for (auto& cell : section.cells) recycle(cell);
  if (section.header) section.header->removeFromSuperview();
  if (section.footer) section.footer->removeFromSuperview();
}

void TableView::reloadData() {
  for (auto& section : sections_) discardSection(section);
  sections_.clear();
  selected_.reset();
  const int count = askSectionCount();
  // Heights of every section first, then the cells, as the platform asks.
  for (int index = 0; index < count; ++index) sections_.push_back(makeSection(index));
  for (int index = 0; index < count; ++index) {
    for (std::size_t row = 0; row < sections_[index].rowHeights.size(); ++row) {
      sections_[index].cells.push_back(makeCell({index, static_cast<int>(row)}));
    }
  }
  measureAndPlace();
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& identifier) {
  auto found = reusePool_.find(identifier);
  if (found == reusePool_.end() || found->second.empty()) return nullptr;
  auto cell = found->second.back();
  found->second.pop_back();
  cell->prepareForReuse();
  return cell;
}

bool TableView::countsMatch() {
  if (askSectionCount() != numberOfSections()) return false;
  for (int index = 0; index < numberOfSections(); ++index) {
    if (askRowCount(index) != numberOfRows(index)) return false;
  }
  return true;
}

void TableView::insertRows(const std::vector<IndexPath>& indexPaths, RowAnimation) {
  std::vector<IndexPath> sorted = indexPaths;
  std::sort(sorted.begin(), sorted.end());
  selected_.reset();
  std::vector<std::pair<IndexPath, std::size_t>> inserted;
  for (const IndexPath& path : sorted) {
    if (path.section < 0 || path.section >= numberOfSections() || path.row < 0 ||
        path.row > numberOfRows(path.section)) {
      platform::Console::error("TableView: insert at a row that does not exist; reloading");
      reloadData();
      return;
    }
    auto& cells = sections_[path.section].cells;
    cells.insert(cells.begin() + path.row, nullptr);
  }
  for (int index = 0; index < numberOfSections(); ++index) {
    sections_[index].rowHeights.resize(sections_[index].cells.size(), rowHeight_);
  }
  if (!countsMatch()) {
    platform::Console::error("TableView: row counts after an insert do not add up; reloading");
    for (auto& section : sections_) std::erase(section.cells, nullptr);
    reloadData();
    return;
  }
  for (const IndexPath& path : sorted) sections_[path.section].cells[path.row] = makeCell(path);
  askHeights();
  measureAndPlace();
}

void TableView::deleteRows(const std::vector<IndexPath>& indexPaths, RowAnimation) {
  std::vector<IndexPath> sorted = indexPaths;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  selected_.reset();
  for (auto path = sorted.rbegin(); path != sorted.rend(); ++path) {
    if (!isValid(*path)) {
      platform::Console::error("TableView: delete of a row that does not exist; reloading");
      reloadData();
      return;
    }
    auto& section = sections_[path->section];
    recycle(section.cells[path->row]);
    section.cells.erase(section.cells.begin() + path->row);
    section.rowHeights.erase(section.rowHeights.begin() + path->row);
  }
  if (!countsMatch()) {
    platform::Console::error("TableView: row counts after a delete do not add up; reloading");
    reloadData();
    return;
  }
  askHeights();
  measureAndPlace();
}

void TableView::reloadRows(const std::vector<IndexPath>& indexPaths, RowAnimation) {
  for (const IndexPath& path : indexPaths) {
    if (!isValid(path)) continue;
    recycle(sections_[path.section].cells[path.row]);
    sections_[path.section].cells[path.row] = makeCell(path);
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
    section.headerHeight = delegate->heightForHeader(*this, s).value_or(section.headerHeight);
    section.footerHeight = delegate->heightForFooter(*this, s).value_or(section.footerHeight);
    for (std::size_t row = 0; row < section.rowHeights.size(); ++row) {
      section.rowHeights[row] = delegate->heightForRow(*this, {s, static_cast<int>(row)}).value_or(rowHeight_);
    }
  }
}

void TableView::measureAndPlace() {
  const double width = frame().width();
  double y = 0;
  if (tableHeaderView_) {
    tableHeaderView_->setFrame({0, 0, width, tableHeaderView_->frame().height()});
    y = tableHeaderView_->frame().height();
  }
  for (std::size_t index = 0; index < sections_.size(); ++index) {
    Section& section = sections_[index];
    if (section.header) section.header->setFrame({0, y, width, section.headerHeight});
    y += section.headerHeight;
    for (std::size_t row = 0; row < section.cells.size(); ++row) {
      const double height = std::max(0.0, section.rowHeights[row]);
      if (section.cells[row]) section.cells[row]->setFrame({0, y, width, height});
      y += height;
    }
    if (section.footer) section.footer->setFrame({0, y, width, section.footerHeight});
    y += section.footerHeight;
  }
  if (tableFooterView_) {
    tableFooterView_->setFrame({0, y, width, tableFooterView_->frame().height()});
    y += tableFooterView_->frame().height();
  }
  setContentSize({width, y});
}

void TableView::setFrame(Rect frame) {
  const bool widthChanged = frame.width() != this->frame().width();
  ScrollView::setFrame(frame);
  if (widthChanged) measureAndPlace();
}

int TableView::numberOfRows(int section) const {
  if (section < 0 || section >= numberOfSections()) return 0;
  return static_cast<int>(sections_[section].cells.size());
}

bool TableView::isValid(IndexPath indexPath) const {
  return indexPath.row >= 0 && indexPath.row < numberOfRows(indexPath.section);
}

std::shared_ptr<TableViewCell> TableView::cellForRow(IndexPath indexPath) const {
  return isValid(indexPath) ? sections_[indexPath.section].cells[indexPath.row] : nullptr;
}

std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) const {
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const auto& cells = sections_[s].cells;
    for (std::size_t r = 0; r < cells.size(); ++r) {
      if (cells[r].get() == &cell) return IndexPath{static_cast<int>(s), static_cast<int>(r)};
    }
  }
  return std::nullopt;
}

std::shared_ptr<View> TableView::headerView(int section) const {
  if (section < 0 || section >= numberOfSections()) return nullptr;
  return sections_[section].header;
}

std::string TableView::headerTitle(int section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  return sections_[section].headerTitle;
}

Rect TableView::rectForSection(int section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  const Rect header = rectForHeader(section);
  double height = header.height() + sections_[section].footerHeight;
  for (double row : sections_[section].rowHeights) height += row;
  return {0, header.y(), frame().width(), height};
}

Rect TableView::rectForHeader(int section) const {
  if (section < 0 || section >= numberOfSections()) return {};
  double y = tableHeaderView_ ? tableHeaderView_->frame().height() : 0;
  for (int index = 0; index < section; ++index) {
    y += sections_[index].headerHeight + sections_[index].footerHeight;
    for (double row : sections_[index].rowHeights) y += row;
  }
  return {0, y, frame().width(), sections_[section].headerHeight};
}

Rect TableView::rectForRow(IndexPath indexPath) const {
  if (!isValid(indexPath)) return {};
  const Rect header = rectForHeader(indexPath.section);
  double y = header.maxY();
  const auto& heights = sections_[indexPath.section].rowHeights;
  for (int row = 0; row < indexPath.row; ++row) y += heights[row];
  return {0, y, frame().width(), heights[indexPath.row]};
}

void TableView::selectRow(IndexPath indexPath, bool animated, ScrollPosition position) {
  if (!isValid(indexPath)) return;
  if (selected_ && *selected_ != indexPath) {
    if (auto previous = cellForRow(*selected_)) previous->setSelected(false);
  }
  selected_ = indexPath;
  cellForRow(indexPath)->setSelected(true);
  if (position != ScrollPosition::None) scrollToRow(indexPath, position, animated);
}

void TableView::deselectRow(IndexPath indexPath, bool) {
  if (auto cell = cellForRow(indexPath)) cell->setSelected(false);
  if (selected_ == indexPath) selected_.reset();
}

bool TableView::userSelectRow(IndexPath indexPath) {
  if (!allowsSelection_ || !isValid(indexPath)) return false;
  auto keep = shared_from_this();
  auto delegate = delegate_.lock();
  if (selected_ && *selected_ != indexPath) {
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
  double y = row.minY();
  if (position == ScrollPosition::Middle) y = row.midY() - frame().height() / 2;
  if (position == ScrollPosition::Bottom) y = row.maxY() - frame().height();
  const double most = maximumContentOffset().y;
  y = std::clamp(y, std::min(-contentInset().top, most), most);
  setContentOffset({contentOffset().x, y}, animated);
}

}  // namespace ui
