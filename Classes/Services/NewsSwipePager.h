#pragma once

#include <memory>

#include "ui/PagingView.h"

// The news detail pager's sideways pager: the toolkit's paging view, one
// news item a page.
class NewsSwipePager : public ui::PagingView {
 public:
  static std::shared_ptr<NewsSwipePager> make(ui::Rect frame, int pageCount, PageMaker maker, PageChanged changed);

  std::string className() const override { return "NewsSwipePager"; }

 private:
  using ui::PagingView::PagingView;
};
