#pragma once

namespace ui {
class View;
}

// Lists scroll their last row clear of what floats over a page's lower
// end: the popup menu's round button and the news ticker. Each list on the
// page's view (a table, however deep) that reaches below the top of one of
// them gets room below its last row down to the list's own bottom edge, so
// the rider can scroll every row above them. The room only ever grows: a
// ticker closed later leaves it, as a phone's list keeps its inset.
class ListEndRoom {
 public:
  static void giveRoom(ui::View& pageView);
};
