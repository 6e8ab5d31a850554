#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Coordinate2D.h"
#include "NearbyEntry.h"
#include "NearbySearchKind.h"
#include "PageRequests.h"
#include "mapkit/PoiSearchDelegate.h"

namespace mapkit {
class PoiSearch;
}  // namespace mapkit
namespace ui {
class ViewController;
}  // namespace ui
class OtherNearByListPageDelegate;
class SearchListPageDelegate;
struct NearbyCategory;
struct NearbyServiceSearch;

// The nearby page's searches: a category of the category panel or its
// keyword around the panel's centre, or a name typed into the page's field
// around the rider's position. The own-server kinds are asked of the bus
// service, everything else of the map kit. Each search supersedes the one
// running, so only the newest is answered, with the kind it was asked for.
// The last answer is kept for its list page, built here on request.
class NearbySearchRunner : public mapkit::PoiSearchDelegate, public std::enable_shared_from_this<NearbySearchRunner> {
 public:
  enum class Answer {
    // The bus service's entries, possibly none.
    Entries,
    Places,
    NoPlaceFound,
  };
  enum class Failure {
    // Already said by the request, or never sent.
    Quiet,
    // The map kit answered without error and without a place.
    EmptyPlacePage,
    PlaceSearchError,
  };
  struct Events {
    std::function<void(Answer answer)> answered;
    std::function<void(Failure failure)> failed;
  };

  // The requests are the page's: they toast their failures on it.
  NearbySearchRunner(ui::ViewController& page, Events events);
  ~NearbySearchRunner() override;

  // Hears the map kit's answers from now on.
  void start();
  // Cancels everything running and hears nothing more.
  void stop();

  // The category panel's searches, around the point it was opened for.
  void searchCategory(const NearbyCategory& category, Coordinate2D point, long radius);
  void searchKeyword(const std::string& keyword, Coordinate2D point, long radius);
  // A name typed into the page's field: a category's name searches that
  // category, any other text is a keyword.
  void searchTyped(const std::string& typed, Coordinate2D position);

  // The list of the last answer, handing its chosen entry back to the
  // delegate of its kind; null when the answer has nothing to list.
  std::shared_ptr<ui::ViewController> resultList(const std::weak_ptr<OtherNearByListPageDelegate>& entryChosen,
                                                 const std::weak_ptr<SearchListPageDelegate>& placeChosen) const;

  NearbySearchKind::Kind kind() const { return kind_; }
  const std::string& keyword() const { return keyword_; }
  const std::vector<NearbyEntry>& entries() const { return entries_; }
  const std::vector<mapkit::PoiInfo>& places() const { return places_; }

  // mapkit::PoiSearchDelegate
  void onGetPoiResult(mapkit::PoiSearch&, const mapkit::PoiResult& result, int error) override;

 private:
  void searchPlaces(const std::string& keyword, Coordinate2D centre, std::optional<int> radius);
  void searchService(const NearbyServiceSearch& search);
  void cancel();

  Events events_;
  PageRequests requests_;
  std::shared_ptr<mapkit::PoiSearch> placeSearch_;
  NearbySearchKind::Kind kind_ = NearbySearchKind::kStations;
  std::string keyword_;
  // Where the last map-kit search looked, for the list's further pages.
  Coordinate2D placeSearchCentre_;
  std::optional<int> placeSearchRadius_;
  std::vector<NearbyEntry> entries_;
  std::vector<mapkit::PoiInfo> places_;
};
