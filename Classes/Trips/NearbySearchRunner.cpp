/*
 * Runs one search at a time, through either the bus service or the map kit. Each search records
 * its kind, cancels what is running and sends; the answer is stored in entries_ or places_ before
 * events_ reports it. resultList() later uses the recorded kind to choose which of the two to
 * show. start() has to be called before a map-kit search, or its answer reaches no delegate.
 */
#include "NearbySearchRunner.h"

#include <cstdlib>

#include "Console.h"
#include "CoordinateText.h"
#include "NearbyCategory.h"
#include "NearbyServiceSearch.h"
#include "OtherNearByListPage.h"
#include "SearchListPage.h"
#include "mapkit/PoiSearch.h"
#include "mapkit/SearchErrorCode.h"

namespace {

// A float near 120 degrees has steps of about 0.0000076 degrees, less than a metre on the ground.
double singlePrecision(double degrees) { return std::strtof(CoordinateText::degrees(degrees).c_str(), nullptr); }

// The category panel's searches have always been sent around its point to
// six decimals and then in single precision.
Coordinate2D panelCentre(Coordinate2D point) {
  return {singlePrecision(point.latitude), singlePrecision(point.longitude)};
}

}  // namespace

NearbySearchRunner::NearbySearchRunner(ui::ViewController& page, Events events)
    : events_(std::move(events)),
      requests_(page, PageRequests::OnFailure::Toast),
      placeSearch_(std::make_shared<mapkit::PoiSearch>()) {}

NearbySearchRunner::~NearbySearchRunner() = default;

// weak_from_this() is empty until a shared_ptr owns the runner, so the constructor could not set
// the delegate itself.
void NearbySearchRunner::start() { placeSearch_->setDelegate(weak_from_this()); }

void NearbySearchRunner::stop() {
  cancel();
  placeSearch_->setDelegate({});
}

// Both channels are cancelled whichever one the next search uses. They share kind_ and events_, so
// a late answer from the other one would be taken for the new search's.
void NearbySearchRunner::cancel() {
  requests_.cancelAll();
  placeSearch_->cancel();
}

// The panel's searches keep within the radius the rider chose there.
void NearbySearchRunner::searchCategory(const NearbyCategory& category, Coordinate2D point, long radius) {
  if (NearbySearchKind::isOwnServer(category.kind)) {
    searchService(NearbyServiceSearch::category(category.kind, panelCentre(point), radius));
    return;
  }
  kind_ = category.kind;
  keyword_ = category.title();
  searchPlaces(keyword_, panelCentre(point), static_cast<int>(radius));
}

void NearbySearchRunner::searchKeyword(const std::string& keyword, Coordinate2D point, long radius) {
  kind_ = NearbySearchKind::kKeyword;
  keyword_ = keyword;
  searchPlaces(keyword, panelCentre(point), static_cast<int>(radius));
}

// The typed search has no radius of its own.
void NearbySearchRunner::searchTyped(const std::string& typed, Coordinate2D position) {
  kind_ = NearbySearchKind::kKeyword;
  // Old results go first, so resultList() returns null until this search is answered.
  entries_.clear();
  places_.clear();
  keyword_ = typed;
  // A category name changes the kind: "公交站点" goes to the bus service as kStations, "美食" goes to
  // the map kit as kFood, and other text stays kKeyword.
  const auto kind = NearbySearchKind::ofCategory(typed);
  if (kind && NearbySearchKind::isOwnServer(*kind)) {
    searchService(NearbyServiceSearch::typed(*kind, typed, position));
    return;
  }
  if (kind) kind_ = *kind;
  searchPlaces(typed, position, std::nullopt);
}

void NearbySearchRunner::searchPlaces(const std::string& keyword, Coordinate2D centre, std::optional<int> radius) {
  cancel();
  // Centre and radius are kept for resultList(), which hands them to the list page. The radius
  // stays optional there: a typed search sends the kit's default but records none.
  placeSearchCentre_ = centre;
  placeSearchRadius_ = radius;
  if (placeSearch_->poiSearchNearBy(
          mapkit::NearbySearchOption{.keyword = keyword,
                                     .location = centre,
                                     .radius = radius.value_or(mapkit::NearbySearchOption::kDefaultRadius)})) {
    platform::Console::log("城市内检索发送成功");
    return;
  }
  platform::Console::log("城市内检索发送失败");
  // This runs before the search method returns, so a caller must be ready for failed() during its
  // own call.
  events_.failed(Failure::Quiet);
}

void NearbySearchRunner::searchService(const NearbyServiceSearch& search) {
  cancel();
  // The kind comes from the search, not from the caller, because NearbyServiceSearch::category()
  // may settle on another one.
  kind_ = search.kind;
  platform::Console::log(std::string("－－－") + search.url);
  // The requests end with their page, which owns this runner.
  requests_.send(
      PageRequests::Request(search.url).timeout(NearbyServiceSearch::kTimeout),
      [this](const Json& reply) {
        // kind_ is read when the reply arrives. It is still the kind asked for, since a later
        // search cancels this request.
        entries_ = NearbyEntry::listFrom(reply, static_cast<int>(kind_));
        events_.answered(Answer::Entries);
      },
      [this] {
        entries_.clear();
        events_.failed(Failure::Quiet);
      });
}

void NearbySearchRunner::onGetPoiResult(mapkit::PoiSearch&, const mapkit::PoiResult& result, int error) {
  using mapkit::SearchErrorCode;
  if (error == static_cast<int>(SearchErrorCode::NoError) && !result.poiInfoList.empty()) {
    // Stored before the event, so a handler that calls resultList() at once finds the new places.
    places_ = result.poiInfoList;
    platform::Console::log("places found: " + std::to_string(places_.size()));
    events_.answered(Answer::Places);
  } else if (error == static_cast<int>(SearchErrorCode::NoError)) {
    events_.failed(Failure::EmptyPlacePage);
  } else if (error == static_cast<int>(SearchErrorCode::ResultNotFound)) {
    places_.clear();
    events_.answered(Answer::NoPlaceFound);
    platform::Console::log("poiQueryNoResult");
  } else {
    places_.clear();
    events_.failed(Failure::PlaceSearchError);
    platform::Console::log("poiQueryFailed");
  }
}

std::shared_ptr<ui::ViewController> NearbySearchRunner::resultList(
    const std::weak_ptr<OtherNearByListPageDelegate>& entryChosen,
    const std::weak_ptr<SearchListPageDelegate>& placeChosen) const {
  // Only the store of the current kind is looked at, as the other may still hold an earlier
  // search's results. Each call builds a new page and leaves showing it to the caller.
  if (NearbySearchKind::isOwnServer(kind_)) {
    if (entries_.empty()) return nullptr;
    auto page = std::make_shared<OtherNearByListPage>();
    page->setDelegate(entryChosen);
    page->setPoiList(entries_);
    page->setBusOrICOrCycle(static_cast<int>(kind_));
    return page;
  }
  if (places_.empty()) return nullptr;
  auto page = std::make_shared<SearchListPage>();
  page->setSearchKeyword(keyword_);
  page->setDelegate(placeChosen);
  page->setPoiList(places_);
  page->setSearchArea(placeSearchCentre_, placeSearchRadius_);
  return page;
}
