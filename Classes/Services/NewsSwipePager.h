#pragma once

#include <functional>
#include <map>
#include <memory>

#include "ui/ScrollViewDelegate.h"
#include "ui/View.h"

namespace ui {
class ScrollView;
class ViewController;
}  // namespace ui

// A sideways pager of pages as wide as itself, each page the view of a
// controller made on demand: a page is made as soon as any part of it comes
// into view (also halfway through a swipe) and dropped, controller and all,
// once it has left the view. So only the pages in view exist, and a page
// that comes back is made anew. The page shown is the one nearest to the
// view's left edge; a change is reported.
class NewsSwipePager : public ui::View, public ui::ScrollViewDelegate {
 public:
  using PageMaker = std::function<std::shared_ptr<ui::ViewController>(int index)>;
  using PageChanged = std::function<void(int index)>;

  static std::shared_ptr<NewsSwipePager> make(ui::Rect frame, int pageCount, PageMaker maker, PageChanged changed);

  // Moves to the page at once and makes the pages then in view; no change
  // is reported.
  void showPage(int index);
  int currentPage() const { return current_; }
  int pageCount() const { return pageCount_; }
  // The controller of a page in view, else null.
  std::shared_ptr<ui::ViewController> pageAt(int index) const;
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }

  // ui::ScrollViewDelegate
  void scrollViewDidScroll(ui::ScrollView& view) override;

  std::string className() const override { return "NewsSwipePager"; }

 private:
  NewsSwipePager(ui::Rect frame, int pageCount, PageMaker maker, PageChanged changed);

  void buildPagesInView();
  int nearestPage() const;

  std::shared_ptr<ui::ScrollView> scrollView_;
  int pageCount_;
  PageMaker maker_;
  PageChanged changed_;
  int current_ = 0;
  std::map<int, std::shared_ptr<ui::ViewController>> pages_;
};
