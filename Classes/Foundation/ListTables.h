#pragma once

#include <memory>

#include "ui/Rect.h"
#include "ui/TableView.h"

// The list most pages show: no separator lines on a clear background, so
// the page's backdrop shows between its rows.
namespace ListTables {

std::shared_ptr<ui::TableView> clear(ui::Rect frame, ui::TableView::Style style = ui::TableView::Style::Plain);

// The owner is the list's data source and delegate (held weakly).
template <class Owner>
void wire(ui::TableView& table, const std::weak_ptr<Owner>& owner) {
  table.setDataSource(std::weak_ptr<ui::TableViewDataSource>(owner));
  table.setDelegate(std::weak_ptr<ui::TableViewDelegate>(owner));
}

// A clear list wired to its owner:
//   table_ = ListTables::clearFor(frame, weakSelf(this));
template <class Owner>
std::shared_ptr<ui::TableView> clearFor(ui::Rect frame, const std::weak_ptr<Owner>& owner,
                                        ui::TableView::Style style = ui::TableView::Style::Plain) {
  auto table = clear(frame, style);
  wire(*table, owner);
  return table;
}

}  // namespace ListTables
