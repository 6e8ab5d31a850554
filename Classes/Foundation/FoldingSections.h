#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Point.h"
#include "QQList.h"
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
    // The section spinner's centre: x in the window (the header's own x,
    // for a table as wide as the screen), y below the top of the tapped
    // header (cut to whole points).
    ui::Point spinnerInHeader;
  };

  explicit FoldingTable(Look look) : look_(look) {}

  // The section spinner (tag 1987), put on the window beside the header
  // whose section opens; the view that shows the open row's answer takes it
  // off again. A table has one: the spinner of an opening that another
  // opening, a closing or new sections have overtaken goes. It serves an
  // opening whose answer comes before the table moves (a blocking request).
  void addhud(const ui::View& header);

  // The section that waits in the background for the answer that opens it.
  std::optional<int> waitingSection() const { return waiting_; }
  // A header the table shows for a section carries the spinner while that
  // section waits, wherever the table scrolls or floats it, and none
  // otherwise (the table reuses headers for other sections). The spinner
  // is the header's own, untagged: it is no overlay, and a page's overlay
  // that goes must not take it.
  void showWaitOn(ui::View& header, int section);

 protected:
  const Look& look() const { return look_; }
  void takeSpinnerOff();
  void startWaiting(int section) {
    stopWaiting();
    waiting_ = section;
  }
  void stopWaiting();

 private:
  void stopWaitingSpinner();

  Look look_;
  std::weak_ptr<ui::View> spinner_;
  std::optional<int> waiting_;
  std::weak_ptr<ui::View> waitSpinner_;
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
    stopWaiting();
    sections_ = std::move(sections);
    return *this;
  }
  const std::vector<Section>& all() const { return sections_; }
  bool contains(int section) const { return section >= 0 && section < static_cast<int>(sections_.size()); }
  const Section& operator[](int section) const { return sections_[static_cast<std::size_t>(section)]; }
  Section& operator[](int section) { return sections_[static_cast<std::size_t>(section)]; }
  // The open section shows its one row, the others none.
  int rowsIn(int section) const { return contains(section) && (*this)[section].opened ? 1 : 0; }
  // The header's arrow: open, or on its way to open.
  bool showsOpen(int section) const { return rowsIn(section) == 1 || waitingSection() == section; }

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
    stopWaiting();
    showOpen(table, section, fillRow);
  }

  // An opening whose answer comes in the background: the table stays as it
  // is, the section's header turns its arrow and carries the spinner (see
  // showWaitOn), and its header comes to the top when `scroll` says so.
  // Another opening moves the wait; a closing of the section ends it.
  void waitToOpen(ui::TableView& table, int section, bool scroll) {
    if (!contains(section)) return;
    takeSpinnerOff();
    startWaiting(section);
    table.reloadData();
    if (scroll) scrollHeaderToTop(table, section);
  }

  // The waiting section's answer (or failure) has come: `fillRow` gives
  // its row what to show, and it opens as a tapped section does.
  void openWaiting(ui::TableView& table, const std::function<void(int)>& fillRow) {
    const auto section = waitingSection();
    if (!section) return;
    stopWaiting();
    showOpen(table, *section, fillRow);
  }

  // A section that was not open has no row to take away; one that waited
  // to open waits no more.
  void close(ui::TableView& table, int section) {
    if (!contains(section)) return;
    takeSpinnerOff();
    const bool waited = waitingSection() == section;
    if (waited) stopWaiting();
    Section& closing = (*this)[section];
    const bool showedRow = closing.opened;
    closing.opened = false;
    if (showedRow || waited) table.reloadData();
  }

 private:
  void showOpen(ui::TableView& table, int section, const std::function<void(int)>& fillRow) {
    closeAll(table);
    (*this)[section].opened = true;
    fillRow(section);
    table.reloadData();
    table.scrollToRow({section, 0}, ui::TableView::ScrollPosition::Top, false);
  }

  void closeAll(ui::TableView& table) {
    for (Section& section : sections_) {
      if (!section.opened) continue;
      section.opened = false;
      table.deleteRows({ui::IndexPath{section.m_nID, 0}}, look().closing);
    }
  }

  // A closed section has no row to scroll to: its header goes to the top,
  // as far as the list scrolls.
  static void scrollHeaderToTop(ui::TableView& table, int section) {
    const double most = table.maximumContentOffset().y;
    const double y = std::min(table.rectForHeader(section).y(), most);
    table.setContentOffset({table.contentOffset().x, std::max(y, std::min(-table.contentInset().top, most))});
  }

  std::vector<Section> sections_;
};
