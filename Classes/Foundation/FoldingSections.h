#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "QQList.h"
#include "ui/TableView.h"

// The sections of a folding table, and the table updates that follow the
// rider's taps on their headers. An open section shows one row; opening a
// section closes whichever was open and scrolls the new one to the top.
class FoldingSections {
 public:
  // `closing` animates the row of a section that closes because another opens.
  explicit FoldingSections(ui::TableView::RowAnimation closing) : closing_(closing) {}

  FoldingSections& operator=(std::vector<QQList> sections) {
    sections_ = std::move(sections);
    return *this;
  }
  const std::vector<QQList>& all() const { return sections_; }
  bool contains(int section) const { return section >= 0 && section < static_cast<int>(sections_.size()); }
  const QQList& operator[](int section) const { return sections_[static_cast<std::size_t>(section)]; }
  // The open section shows its one row, the others none.
  int rowsIn(int section) const { return contains(section) && (*this)[section].opened ? 1 : 0; }
  std::optional<int> openSection() const;

  // `fillRow` asks for what the newly open section's row shows before the
  // table is reloaded.
  void open(ui::TableView& table, int section, const std::function<void(int section)>& fillRow);
  void close(ui::TableView& table, int section);

 private:
  void closeAll(ui::TableView& table);

  std::vector<QQList> sections_;
  ui::TableView::RowAnimation closing_;
};
