#pragma once

namespace ui {
class View;
}

// Scrolling content scrolls its last line clear of what floats over a
// page's lower end: the popup menu's round button and the news ticker.
// Each scrolling view on the page's view, however deep (a table, a scroll
// view, a text view, a web view's document, a pager's page), that reaches
// below the top of one of them gets room below its content down to its
// own bottom edge, so the rider can scroll every line above them, also
// when the content is shorter than the view. A sideways pager gets none,
// nor does a scroll view around one that gets room: it only places that
// one, which scrolls the lines. Pages a pager makes later get their room
// as they come. The room only ever grows: a ticker closed later leaves it,
// as a phone's list keeps its inset.
class ListEndRoom {
 public:
  static void giveRoom(ui::View& pageView);
};
