#pragma once

#include <gtest/gtest.h>

namespace ui {
class TableView;
class View;
}  // namespace ui

// Whether the table, scrolled as far as it goes, shows its last row (or
// the last section's header when it has no rows) wholly
// above what floats over the page's lower end: the popup menu's round
// button and the news ticker's strip, where the page has them.
::testing::AssertionResult lastRowScrollsClearOfMenuAndTicker(ui::TableView& table, ui::View& page);
