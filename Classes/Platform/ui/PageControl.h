#pragma once

#include "ui/View.h"

namespace ui {

// A row of dots, one per page, the current page's dot in its own colour.
// It can hide itself when there is only one page.
class PageControl : public View {
 public:
  static constexpr double kDotDiameter = 7;
  static constexpr double kDotSpacing = 9;

  using View::View;

  int numberOfPages() const { return numberOfPages_; }
  void setNumberOfPages(int pages);
  int currentPage() const { return currentPage_; }
  // Kept within 0 and the last page.
  void setCurrentPage(int page);
  bool hidesForSinglePage() const { return hidesForSinglePage_; }
  void setHidesForSinglePage(bool hides) { hidesForSinglePage_ = hides; DisplayChanges::markChanged(); }
  Color pageIndicatorTintColor() const { return dotColor_; }
  void setPageIndicatorTintColor(Color color) { dotColor_ = color; DisplayChanges::markChanged(); }
  Color currentPageIndicatorTintColor() const { return currentDotColor_; }
  void setCurrentPageIndicatorTintColor(Color color) { currentDotColor_ = color; DisplayChanges::markChanged(); }

  // Whether the dots are drawn: not with one page (or none) when told to hide then.
  bool showsDots() const;
  // The centre of a page's dot in the control's bounds.
  Point dotCenter(int page) const;

  void draw(cairo_t* cr) const override;
  std::string className() const override { return "PageControl"; }

 private:
  int numberOfPages_ = 0;
  int currentPage_ = 0;
  bool hidesForSinglePage_ = false;
  Color dotColor_ = Color::white(1.0, 0.5);
  Color currentDotColor_ = Color::whiteColor();
};

}  // namespace ui
