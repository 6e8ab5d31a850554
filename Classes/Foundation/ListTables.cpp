/*
 * Makes a bare table without separators or background; data source and delegate are set
 * separately.
 */
#include "ListTables.h"

std::shared_ptr<ui::TableView> ListTables::clear(ui::Rect frame, ui::TableView::Style style) {
  auto table = std::make_shared<ui::TableView>(frame, style);
  table->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
  table->setBackgroundColor(ui::Color::clearColor());
  return table;
}
