#pragma once

#include <gtest/gtest.h>

#include "ui/Rect.h"

namespace ui {
class Driver;
class ScrollView;
class TableView;
class View;
}  // namespace ui

// Whether the table, scrolled as far as it goes, shows its last row (or
// the last section's header when it has no rows) wholly
// above what floats over the page's lower end: the popup menu's round
// button and the news ticker's strip, where the page has them.
::testing::AssertionResult lastRowScrollsClearOfMenuAndTicker(ui::TableView& table, ui::View& page);

// Whether the rectangle (window coordinates) lies wholly above what floats
// over the page's lower end, as above.
::testing::AssertionResult clearOfMenuAndTicker(ui::Rect inWindow, ui::View& page);

// Drags the content up with the finger, from the middle of the scrolling
// view, until it moves no further; whether the finger moved it at all.
bool fingerScrollsToTheEnd(ui::Driver& driver, ui::ScrollView& scrolling);
