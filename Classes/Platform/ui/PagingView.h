#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/ScrollViewDelegate.h"
#include "ui/View.h"

namespace ui {

class ScrollView;
class ViewController;

// A sideways pager of pages as wide as itself, each page the view of a
// controller made on demand: a page is made as soon as any part of it comes
// into view (also halfway through a swipe) and dropped, controller and all
// (released), once it has left the view. So only the pages in view exist,
// and a page that comes back is made anew. The page shown is the one
// nearest to the view's left edge; a change is reported.
class PagingView : public View, public ScrollViewDelegate {
 public:
  using PageMaker = std::function<std::shared_ptr<ViewController>(int index)>;
  using PageChanged = std::function<void(int index)>;

  static std::shared_ptr<PagingView> make(Rect frame, int pageCount, PageMaker maker, PageChanged changed);
  ~PagingView() override;

  // Moves to the page at once and makes the pages then in view; no change
  // is reported.
  void showPage(int index);
  // Drops every page it holds and makes the pages in view anew.
  void reloadPages();
  int currentPage() const { return current_; }
  int pageCount() const { return pageCount_; }
  // The controller of a page in view, else null.
  std::shared_ptr<ViewController> pageAt(int index) const;
  // The indexes of the pages that exist now, in order.
  std::vector<int> shownPages() const;
  std::vector<std::shared_ptr<ViewController>> pageControllers() const;
  const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }
  // Told each time the pager comes to rest with its pages in place: after
  // a swipe, a move to a page or a reload.
  void setCameToRest(std::function<void()> rested) { cameToRest_ = std::move(rested); }

  // ScrollViewDelegate
  void scrollViewDidScroll(ScrollView& view) override;
  void scrollViewDidEndDecelerating(ScrollView& view) override;

  std::string className() const override { return "PagingView"; }

 protected:
  PagingView(Rect frame, int pageCount, PageMaker maker, PageChanged changed);
  // Becomes its scroll view's delegate and shows it; once, by the maker.
  void attach(const std::shared_ptr<PagingView>& self);

 private:
  void buildPagesInView();
  void tellCameToRest();
  void dropPage(std::map<int, std::shared_ptr<ViewController>>::iterator page);
  int nearestPage() const;

  std::shared_ptr<ScrollView> scrollView_;
  int pageCount_;
  PageMaker maker_;
  PageChanged changed_;
  std::function<void()> cameToRest_;
  int current_ = 0;
  std::map<int, std::shared_ptr<ViewController>> pages_;
};

}  // namespace ui
