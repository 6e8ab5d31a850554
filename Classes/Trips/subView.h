#pragma once

#include "PageRequests.h"
#include "PageTimer.h"
#include "mapkit/TransitRouteResult.h"
#include "subViewDelegate.h"
#include "ui/ViewController.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace ui {
class Label;
class ScrollView;
}  // namespace ui

// One transit plan step by step between its two ends, in a vertical
// scroll: a walk as one line, a ride as a block with the line, where to
// board, the next vehicles at the boarding stop, the stops passed and
// where to alight. Each bus ride asks the service for the line's next
// vehicles at its boarding stop at once and every refresh interval; each
// reply rewrites only its own ride's block. A failure toasts and keeps the
// block's last answer; a block that has had none says that the live buses
// could not be had, never that there are none. Let go, it stops asking and
// drops the replies still due.
class subView : public ui::ViewController {
 public:
  static constexpr double kRequestTimeout = 10;
  static constexpr double kTabHeaderHeight = 40;
  static constexpr const char* kNoVehicles = "暂无实时公交";
  static constexpr const char* kAsking = "正在查询实时公交...";
  static constexpr const char* kUnavailable = "实时公交获取失败";
  static constexpr const char* kNoVehicle = "--";

  subView() = default;

  void setPlan(std::optional<mapkit::TransitPlan> plan) { plan_ = std::move(plan); }
  const std::optional<mapkit::TransitPlan>& plan() const { return plan_; }
  void setBeginPointName(std::string name) { beginPointName_ = std::move(name); }
  void setOverPointName(std::string name) { overPointName_ = std::move(name); }
  void setIsShowTabHeader(bool shows) { isShowTabHeader_ = shows; }
  void setDelegate(std::weak_ptr<subViewDelegate> delegate) { delegate_ = std::move(delegate); }

  // Asks for the next vehicles of every bus ride (also the timer's tick).
  void refreshStationBusInfo();
  // The live-bus labels by key: "<block>Bus", "<block>Station0|1", "<block>Number0|1".
  std::shared_ptr<ui::Label> liveLabel(const std::string& key) const;
  // The key prefix of the block drawn for the step at `stepIndex`.
  static std::string blockPrefix(std::size_t stepIndex);
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const PageTimer& timer() const { return timer_; }

 protected:
  void viewDidLoad() override;

 private:
  // Each returns the top of the next row.
  double drawWalkStep(const mapkit::TransitStep& step, double top);
  double drawBusStep(const mapkit::TransitStep& step, const std::string& prefix, double top);
  void addLiveBusBlock(const std::string& prefix, double top, bool asked);
  std::shared_ptr<ui::Label> addLabel(ui::Rect frame, const std::string& text, double fontSize);
  // An instruction: 15 points, as many lines as it takes.
  void addWrappedLabel(ui::Rect frame, const std::string& text);
  void addImage(const std::string& name, ui::Rect frame, bool fits = false);
  void requestStationBusInfoFinished(const std::string& prefix, const Json& reply);
  void requestStationBusInfoFailed(const std::string& prefix);

  std::optional<mapkit::TransitPlan> plan_;
  std::string beginPointName_;
  std::string overPointName_;
  bool isShowTabHeader_ = false;
  std::weak_ptr<subViewDelegate> delegate_;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::map<std::string, std::shared_ptr<ui::Label>> dicLabelInfo_;
  // The blocks that have shown an answer of the service.
  std::set<std::string> answered_;
  PageRequests requests_{*this, PageRequests::OnFailure::Toast};
  // Follows the view's own appearances: an owner that forwards them pauses
  // the refresh while the view is away and refreshes at once on its return.
  PageTimer timer_{*this};
};
