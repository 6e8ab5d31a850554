#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "TripEnds.h"
#include "mapkit/PoiInfo.h"
#include "ui/RadialMenuDelegate.h"

class MoHuSouSuo;
class ZuVoMoHu;
struct StationRecord;
namespace ui {
class Button;
class ImageView;
}  // namespace ui

// The point search page "搜索结果": resolves a text of the trip page's
// start (number 1) or end (number 2) field in two tabs, the bus service's
// stations ("站点") and the map kit's places ("地图"). Each tab searches once,
// when it is first shown; the chosen station or place is reported, with the
// end it is for, and the page closes.
class SearchResult : public FramedPage, public ui::RadialMenuDelegate {
 public:
  using End = TripEnds::End;

  struct Events {
    std::function<void(End end, const StationRecord& station)> stationChosen;
    std::function<void(End end, const mapkit::PoiInfo& place)> placeChosen;
  };

  static constexpr const char* kTitle = "搜索结果";
  static constexpr const char* kShareIntro = "导乘站点查询：";
  static constexpr int kMarkerTag = 1;
  static constexpr int kStationButtonTag = 2;
  static constexpr int kMapButtonTag = 3;
  static constexpr int kStationTabTag = 11;
  static constexpr int kMapTabTag = 12;
  static constexpr double kTabStripHeight = 54;
  static constexpr double kMarkerSlide = 0.3;
  enum Tab { StationTab = 0, MapTab = 1 };

  static std::shared_ptr<SearchResult> make();
  static std::shared_ptr<ui::ViewController> make(const SearchResultLink& link);

  SearchResult() = default;

  // Inputs, set before the page is pushed.
  void setNumuber(int number) { numuber_ = number; }
  void setStationName(std::string name) { StationName_ = std::move(name); }
  void setEvents(Events events) { events_ = std::move(events); }

  int numuber() const { return numuber_; }
  const std::string& StationName() const { return StationName_; }
  int SelectTab() const { return SelectTab_; }
  const std::shared_ptr<MoHuSouSuo>& SouSuoView() const { return SouSuoView_; }
  const std::shared_ptr<ZuVoMoHu>& ZuVoView() const { return ZuVoView_; }
  const PageActions& actions() const { return actions_; }

  void tabBtnPressed(ui::Button& button);
  void initSouSuoView();
  void initZuVoView();
  // The text of a text share: the rows of the tab shown last.
  std::string shareText() const;

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

  std::vector<std::shared_ptr<ui::ViewController>> embeddedChildren() const override;

 protected:
  void viewDidLoad() override;

 private:
  void buildTabStrip();
  void StationS();
  void slideMarker(Tab tab);
  ui::Rect tabFrame() const;
  // Brings the tab's view to the front; false when it was not made yet.
  bool bringTabToFront(const std::shared_ptr<ui::ViewController>& tab);
  void placeTab(const std::shared_ptr<ui::ViewController>& tab, int tag);
  // A tab's choice: reported, then this page closes.
  void setPoiToField(End end, const StationRecord& station);
  void setPoinOnMap(End end, const mapkit::PoiInfo& place);
  void close();

  int numuber_ = 1;
  std::string StationName_;
  Events events_;
  std::shared_ptr<MoHuSouSuo> SouSuoView_;
  std::shared_ptr<ZuVoMoHu> ZuVoView_;
  std::shared_ptr<ui::ImageView> marker_;
  int SelectTab_ = StationTab;
  PageActions actions_{*this};
};
