#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "Value.h"
#include "mapkit/TransitRouteResult.h"
#include "subViewDelegate.h"
#include "ui/RadialMenuDelegate.h"

namespace ui {
class Button;
class PagingView;
}  // namespace ui

// The plans of one search, one to a page, swiped sideways: each page is
// the step view of its plan with the live buses at its boarding stops,
// made when the page comes into view and let go (its refresh ending) when
// it leaves. With two plans or more a strip of tabs "方案N" above the pages
// shows and picks the page. The popup menu draws the plan on screen on the
// map and opens feedback about the trip.
class BusroutesPageDetail : public FramedPage,
                            public ui::RadialMenuDelegate,
                            public subViewDelegate {
 public:
  static constexpr double kBarsHeight = 64;
  static constexpr double kTabStripHeight = 40;
  static constexpr int kTabTagBase = 2000;
  // The popup menu's items, in order.
  enum MenuItem { kMap = 0, kAdvice = 1 };

  static std::shared_ptr<ui::ViewController> make(const BusroutesPageDetailLink& link);

  // The inputs, set before the view loads. An entry without a plan shows
  // only the two ends.
  void setItemDict(std::vector<std::optional<mapkit::TransitPlan>> plans) { items_ = std::move(plans); }
  void setCurrentIndex(int index) { currentIndex_ = index; }
  void setBeginPointName(std::string name) { beginPointName_ = std::move(name); }
  void setOverPointName(std::string name) { overPointName_ = std::move(name); }

  int planCount() const { return static_cast<int>(items_.size()); }
  const std::shared_ptr<ui::PagingView>& pager() const { return pager_; }
  std::shared_ptr<ui::Button> tab(int index) const;
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  // A tab of the strip: shows its plan.
  void fangan(ui::Button& tapped);
  // The plan map of the plan on screen.
  RouteSearchDemoViewControllerLink mapLink() const;

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }

 protected:
  void viewDidLoad() override;
  std::vector<std::shared_ptr<ui::ViewController>> allChildren() const override;

 private:
  void addTabStrip();
  std::shared_ptr<ui::ViewController> makePage(int index);
  void colourTabs(int current);
  void goSet();

  std::vector<std::optional<mapkit::TransitPlan>> items_;
  int currentIndex_ = 0;
  std::string beginPointName_;
  std::string overPointName_;
  std::vector<std::shared_ptr<ui::Button>> tabs_;
  std::shared_ptr<ui::PagingView> pager_;
  PageActions actions_{*this};
};
