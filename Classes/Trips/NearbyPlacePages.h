#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Coordinate2D.h"
#include "mapkit/PoiSearch.h"
#include "mapkit/PoiSearchDelegate.h"

class SearchListFrame;
namespace ui {
class ViewController;
}

// The map kit's place pages behind a list of the list frame: one page of ten
// places around a centre at a time, each answer replacing the rows. Each
// request shows the overlay "请稍后..." over the page until its answer; a
// page that comes with no place, a search that has nothing more and a failed
// one only toast and keep the rows. The next request names the page after
// the last one asked, except after a failure, which is asked again.
class NearbyPlacePages : public mapkit::PoiSearchDelegate, public std::enable_shared_from_this<NearbyPlacePages> {
 public:
  static constexpr int kPageCapacity = 10;
  static constexpr const char* kEmptyPageToast = "请稍等或位置改变后重新定位!";
  static constexpr const char* kNoMoreToast = "无更多搜索信息!";
  static constexpr const char* kFailedToast = "网络连接不畅";
  static constexpr const char* kSentLine = "城市内检索发送成功";
  static constexpr const char* kRefusedLine = "城市内检索发送失败";
  static constexpr const char* kNoResultLine = "poiQueryNoResult";

  // `rowsChanged` runs when an answer replaced the rows.
  NearbyPlacePages(ui::ViewController& page, SearchListFrame& frame, std::function<void()> rowsChanged);

  void setKeyword(std::string keyword) { keyword_ = std::move(keyword); }
  // Around the centre, within the radius in metres (the map kit's own when not given).
  void setArea(Coordinate2D centre, std::optional<int> radius) {
    centre_ = centre;
    radius_ = radius;
  }
  void setRows(std::vector<mapkit::PoiInfo> rows) { rows_ = std::move(rows); }

  // Asks for the page curPage names.
  void loadMoreData();
  // The page hears answers only while it is shown.
  void listen(bool listening);

  const std::vector<mapkit::PoiInfo>& rows() const { return rows_; }
  int curPage() const { return curPage_; }

  // mapkit::PoiSearchDelegate
  void onGetPoiResult(mapkit::PoiSearch&, const mapkit::PoiResult& result, int error) override;

 private:
  void toast(const std::string& text);

  ui::ViewController& page_;
  SearchListFrame& frame_;
  std::function<void()> rowsChanged_;
  mapkit::PoiSearch search_;
  std::string keyword_;
  Coordinate2D centre_{};
  std::optional<int> radius_;
  std::vector<mapkit::PoiInfo> rows_;
  int curPage_ = 0;
  int askedPage_ = 0;
};
