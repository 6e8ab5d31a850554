#pragma once

#include <string>

#include "PageLinks.h"

// What a news list shows, from the inputs its opener gave: the general news,
// the festival news, one line's notices or one station's notices. It names
// the request of each page, the title, the bar and whether the list pages
// on, without touching a view.
class ZiXunListSource {
 public:
  enum class Kind { News, Festival, LineNotices, StationNotices };
  static constexpr const char* kNewsTitle = "资讯消息";
  static constexpr const char* kFestivalTitle = "Reravezuziz";
  static constexpr const char* kLineNoticesTitle = "线路公告";

  explicit ZiXunListSource(const ZiXunXinXiLink& link);

  Kind kind() const { return kind_; }
  // The URL of the page (notices come in one piece: the page is ignored).
  std::string url(int page) const;
  std::string title() const;
  // Line notices wear a pushed page's bar (back and home); the others the
  // top-level bar (back and right menu).
  bool hasHomeButton() const { return kind_ == Kind::LineNotices; }
  // Only the news lists come in pages; notices never load more.
  bool isPaged() const { return kind_ == Kind::News || kind_ == Kind::Festival; }
  // Every list but a line's notices shows the news ticker.
  bool showsTicker() const { return kind_ != Kind::LineNotices; }
  // The title the detail pager carries, empty for its own.
  std::string pagerTitle() const;

 private:
  Kind kind_;
  std::string routeId_;
  std::string stationId_;
};
