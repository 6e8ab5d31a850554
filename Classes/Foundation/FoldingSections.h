#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "QQList.h"
#include "Point.h"
#include "ui/TableView.h"

namespace ui {
class View;
}

// What every folding table does the same way, whatever its sections hold:
// how the row of a section that closes goes, and the section spinner.
class FoldingTable {
 public:
  struct Look {
    // How the row of a section that closes because another opens goes.
    ui::TableView::RowAnimation closing = ui::TableView::RowAnimation::None;
    // The section spinner's centre: x in the window, y below the top of
    // the tapped header (cut to whole points).
    ui::Point spinnerInHeader;
  };

  explicit FoldingTable(Look look) : look_(look) {}

  // The section spinner (tag 1987), put on the window beside the header
  // whose section opens; the view that shows the open row's answer takes it
  // off again. A table has one: the spinner of an opening that another
  // opening, a closing or new sections have overtaken goes.
  void addhud(const ui::View& header);

 protected:
  const Look& look() const { return look_; }
  void takeSpinnerOff();

 private:
  Look look_;
  std::weak_ptr<ui::View> spinner_;
};

// The sections of a folding table, and the table updates that follow the
// rider's taps on their headers. An open section shows one row; opening a
// section closes whichever was open and scrolls the new one to the top.
template <class Section>
class FoldingSections : public FoldingTable {
 public:
  using FoldingTable::FoldingTable;

  FoldingSections& operator=(std::vector<Section> sections) {
    takeSpinnerOff();
    sections_ = std::move(sections);
    return *this;
  }
  const std::vector<Section>& all() const { return sections_; }
  bool contains(int section) const { return section >= 0 && section < static_cast<int>(sections_.size()); }
  const Section& operator[](int section) const { return sections_[static_cast<std::size_t>(section)]; }
  Section& operator[](int section) { return sections_[static_cast<std::size_t>(section)]; }
  // The open section shows its one row, the others none.
  int rowsIn(int section) const { return contains(section) && (*this)[section].opened ? 1 : 0; }

  std::optional<int> openSection() const {
    for (const Section& section : sections_) {
      if (section.opened) return section.m_nID;
    }
    return std::nullopt;
  }

  // The spinner goes up beside the tapped header; `fillRow` asks for what
  // the newly open section's row shows before the table is reloaded.
  void open(ui::TableView& table, const ui::View& header, int section, const std::function<void(int)>& fillRow) {
    if (!contains(section)) return;
    addhud(header);
    closeAll(table);
    (*this)[section].opened = true;
    fillRow(section);
    table.reloadData();
    table.scrollToRow({section, 0}, ui::TableView::ScrollPosition::Top, false);
  }

  // A section that was not open has no row to take away.
  void close(ui::TableView& table, int section) {
    if (!contains(section)) return;
    takeSpinnerOff();
    Section& closing = (*this)[section];
    const bool showedRow = closing.opened;
    closing.opened = false;
    if (showedRow) table.reloadData();
  }

 private:
  void closeAll(ui::TableView& table) {
    for (Section& section : sections_) {
      if (!section.opened) continue;
      section.opened = false;
      table.deleteRows({ui::IndexPath{section.m_nID, 0}}, look().closing);
    }
  }

  std::vector<Section> sections_;
};
