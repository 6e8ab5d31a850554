#include "FoldingSections.h"

std::optional<int> FoldingSections::openSection() const {
  for (const QQList& section : sections_) {
    if (section.opened) return section.m_nID;
  }
  return std::nullopt;
}

void FoldingSections::open(ui::TableView& table, int section, const std::function<void(int section)>& fillRow) {
  if (!contains(section)) return;
  closeAll(table);
  sections_[static_cast<std::size_t>(section)].opened = true;
  fillRow(section);
  table.reloadData();
  table.scrollToRow({section, 0}, ui::TableView::ScrollPosition::Top, false);
}

// A section that was not open has no row to take away.
void FoldingSections::close(ui::TableView& table, int section) {
  if (!contains(section)) return;
  QQList& closing = sections_[static_cast<std::size_t>(section)];
  const bool showedRow = closing.opened;
  closing.opened = false;
  if (showedRow) table.reloadData();
}

void FoldingSections::closeAll(ui::TableView& table) {
  for (QQList& section : sections_) {
    if (!section.opened) continue;
    section.opened = false;
    table.deleteRows({ui::IndexPath{section.m_nID, 0}}, closing_);
  }
}
