#pragma once

#include <string>

#include "FramedPage.h"
#include "TripEnds.h"
#include "ui/Rect.h"

// What the two tabs of the point search page share: the text to resolve and
// the field it is for, the place the page gives the tab's view before it
// loads, its own title and back button (seen only when a tab is pushed on
// its own), and the navigation bar shown whenever it is about to appear.
class SearchResultTab : public FramedPage {
 public:
  using End = TripEnds::End;

  void setStationName(std::string name) { StationName_ = std::move(name); }
  void setNumuber(int number) { numuber_ = number; }
  void setViewFrame(ui::Rect frame) { viewFrame_ = frame; }

  const std::string& StationName() const { return StationName_; }
  int numuber() const { return numuber_; }
  // The trip's end the chosen point is for: field 1 is the start, any other the end.
  End end() const { return TripEnds::endOf(numuber_ == 1); }

  void goBackBtnPressed();

 protected:
  void loadView() override;
  void viewWillAppear(bool animated) override;
  // Title and back button of a tab pushed on its own.
  void dressAsPage(const std::string& title);

 private:
  std::string StationName_;
  int numuber_ = 1;
  ui::Rect viewFrame_;
};
