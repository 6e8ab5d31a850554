/*
 * Runs a paged place search and feeds its answers to a list. A load sends the request and moves
 * the page number on; the answer later replaces the rows and calls the owner, or shows a toast.
 * Answers arrive only while listening is on.
 */
#include "NearbyPlacePages.h"

#include "Console.h"
#include "ProgressHud.h"
#include "PublicMethodViews.h"
#include "SearchListFrame.h"
#include "mapkit/SearchErrorCode.h"
#include "ui/ViewController.h"

// The page and the frame are held by reference, so both must outlive this object.
NearbyPlacePages::NearbyPlacePages(ui::ViewController& page, SearchListFrame& frame, std::function<void()> rowsChanged)
    : page_(page), frame_(frame), rowsChanged_(std::move(rowsChanged)) {}

void NearbyPlacePages::loadMoreData() {
  const auto overlay = ProgressHud::show(page_.view(), ProgressHud::kWaitLabel);
  // Remembered before the number moves on: asking for page 3 leaves askedPage_ 3 and curPage_ 4,
  // and a failed answer sets curPage_ back to 3.
  askedPage_ = curPage_;
  const bool sent = search_.poiSearchNearBy(mapkit::NearbySearchOption{
      .keyword = keyword_,
      .pageIndex = curPage_,
      .pageCapacity = kPageCapacity,
      .location = centre_,
      .radius = radius_.value_or(mapkit::NearbySearchOption::kDefaultRadius)});
  if (sent) {
    frame_.setCanLoadMore(true);
    platform::Console::log(kSentLine);
  } else {
    platform::Console::log(kRefusedLine);
    // A refused request brings no answer to take the overlay down, so it is removed here.
    ProgressHud::remove(*page_.view());
    frame_.setCanLoadMore(false);
  }
  ++curPage_;
}

void NearbyPlacePages::listen(bool listening) {
  if (listening)
    search_.setDelegate(weak_from_this());
  else
    search_.setDelegate({});
}

void NearbyPlacePages::onGetPoiResult(mapkit::PoiSearch&, const mapkit::PoiResult& result, int error) {
  ProgressHud::remove(*page_.view());
  if (error == static_cast<int>(mapkit::SearchErrorCode::NoError)) {
    if (result.poiInfoList.empty()) {
      toast(kEmptyPageToast);
      return;
    }
    rows_ = result.poiInfoList;
    if (rowsChanged_) rowsChanged_();
  } else if (error == static_cast<int>(mapkit::SearchErrorCode::ResultNotFound)) {
    toast(kNoMoreToast);
    frame_.setCanLoadMore(false);
    frame_.stopFooter();
    platform::Console::log(kNoResultLine);
  } else {
    toast(kFailedToast);
    // Nothing of that page came: the next load asks for it again.
    curPage_ = askedPage_;
  }
}

void NearbyPlacePages::toast(const std::string& text) { PublicMethod::setAlertInfo(text, *page_.view()); }
