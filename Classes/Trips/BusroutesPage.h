#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CollapseClickDelegate.h"
#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "Value.h"
#include "mapkit/RouteSearch.h"
#include "ui/RadialMenuDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

class CollapseClick;
namespace ui {
class Button;
class ImageView;
class Label;
class TableView;
}  // namespace ui

// The transit plan list between two trip ends: the map kit's plans under
// the policy of the tab chosen ("较快捷", "少换乘", "少步行"), one row per plan;
// a row opens the detail pager on all plans. The popup menu shares the plans
// or opens feedback about this trip. An empty list says why it is empty: the
// search failed, or no journey joins the two ends.
class BusroutesPage : public FramedPage,
                      public mapkit::RouteSearchDelegate,
                      public ui::TableViewDataSource,
                      public ui::TableViewDelegate,
                      public ui::RadialMenuDelegate,
                      public CollapseClickDelegate {
 public:
  struct PolicyTab {
    int tag;
    const char* title;
    const char* sortType;
    mapkit::TransitPolicy policy;
    double x;
  };
  static constexpr std::array<PolicyTab, 3> kTabs{{
      {2, "较快捷", "subway", mapkit::TransitPolicy::LeastTime, 10},
      {3, "少换乘", "nonstop", mapkit::TransitPolicy::LeastTransfer, 110},
      {4, "少步行", "shortWalk", mapkit::TransitPolicy::LeastWalking, 210},
  }};
  static constexpr int kFocusBarTag = 1;
  static constexpr double kListTop = 75;
  static constexpr double kRowHeight = 50;
  static constexpr const char* kNotice = "请注意线路运营时刻";
  static constexpr const char* kTooClose = "距离太近！";
  static constexpr const char* kNoPlan = "未找到合适的换乘方案";
  static constexpr int kEmptyNoteTag = 5;
  static constexpr const char* kTipsTopic = "tipsroudplan";

  static std::shared_ptr<ui::ViewController> make(const BusroutesPageLink& link);

  // Inputs, read when the view loads.
  void setBeginPoint(const std::optional<Coordinate2D>& point) { beginPoint_ = point; }
  void setOverPoint(const std::optional<Coordinate2D>& point) { overPoint_ = point; }
  void setBeginPointName(const std::string& name) { beginPointName_ = name; }
  void setOverPointName(const std::string& name) { overPointName_ = name; }
  const std::optional<Coordinate2D>& beginPoint() const { return beginPoint_; }
  const std::optional<Coordinate2D>& overPoint() const { return overPoint_; }
  const std::string& beginPointName() const { return beginPointName_; }
  const std::string& overPointName() const { return overPointName_; }

  const std::string& sortType() const { return sortType_; }
  const std::vector<mapkit::TransitPlan>& itemDict() const { return itemDict_; }
  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  // The line over an empty list: hidden, or why there are no plans.
  const std::shared_ptr<ui::Label>& emptyNote() const { return emptyNote_; }
  const std::shared_ptr<CollapseClick>& myCollapseClick() const { return myCollapseClick_; }
  // The per-plan walking lists the accordion's titles read (nothing fills them).
  Json& walkArray() { return walkArray_; }

  void tabBtnPressed(ui::Button& tab);
  void getCountiesFromUrlByProvinceId();
  void goSet();
  void goShare();
  void goShare(bool isText);
  void goAdvice();
  void goTips();
  void goBackBtnPressed();
  void goClose();
  void changeForward();
  // The text "文字分享" shares.
  std::string shareText() const;

  // mapkit::RouteSearchDelegate
  void onGetTransitRouteResult(mapkit::RouteSearch&, const mapkit::TransitRouteResult& result, int error) override;

  // ui::TableViewDataSource / ui::TableViewDelegate
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(itemDict_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return kRowHeight; }
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

  // CollapseClickDelegate
  int numberOfCellsForCollapseClick() override { return static_cast<int>(itemDict_.size()); }
  std::string titleForCollapseClickAtIndex(int index) override;
  std::shared_ptr<ui::View> viewForCollapseClickContentViewAtIndex(int index) override;
  std::optional<ui::Image> colorForCollapseClickTitleViewAtIndex(int) override;
  std::optional<ui::Color> colorForTitleLabelAtIndex(int) override { return ui::Color::blackColor(); }
  std::optional<ui::Color> colorForTitleArrowAtIndex(int) override { return ui::Color::white(0, 0.25); }
  void didClickCollapseClickCellAtIndex(int index, bool isNowOpen) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  void addTabs();
  void emptyLists();
  void addEmptyNote();
  void showEmptyNote(const std::string& text);

  std::optional<Coordinate2D> beginPoint_;
  std::optional<Coordinate2D> overPoint_;
  std::string beginPointName_;
  std::string overPointName_;
  std::string sortType_;
  std::vector<mapkit::TransitPlan> itemDict_;
  Json BusDict_ = Json::object();
  Json walkArray_ = Json::array();
  Json lineArray_ = Json::array();
  Json linePointArray_ = Json::array();

  std::unique_ptr<mapkit::RouteSearch> routesearch_;
  std::shared_ptr<ui::ImageView> focusBar_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Label> emptyNote_;
  std::shared_ptr<CollapseClick> myCollapseClick_;
  PageActions actions_{*this};
};
