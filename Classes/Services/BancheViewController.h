#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BusTypeRecord.h"
#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"

class ADView;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui

// "定制班车": the entry to the charter-bus service. A carousel of the vehicle
// types' pictures (a tap opens the request form on that type) above five
// buttons: the vehicle types (tag 10), the request form (11) and the three
// documents (12 to 14). Without pictures the page simply has no carousel.
class BancheViewController : public FramedPage {
 public:
  static constexpr const char* kTitle = "定制班车";
  static constexpr double kTimeout = 20;
  static constexpr double kContentHeight = 568;
  static constexpr int kFirstButtonTag = 10;

  static std::shared_ptr<ui::ViewController> make(const BancheViewControllerLink& link);

  const std::vector<BusTypeRecord>& dataArr() const { return dataArr_; }
  const std::vector<std::string>& adArr() const { return adArr_; }
  const std::shared_ptr<ADView>& carousel() const { return carousel_; }
  const std::shared_ptr<ui::ScrollView>& sc() const { return sc_; }

  void btnAction(ui::Button& sender);

 protected:
  void viewDidLoad() override;
  void viewControllerWillBeReleased() override;

 private:
  void addButtons();
  void getInfoList();
  void picturesArrived(const Json& reply);
  void pictureTapped(int index);

  std::vector<BusTypeRecord> dataArr_;
  std::vector<std::string> adArr_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  PageActions actions_{*this};
  std::shared_ptr<ui::ScrollView> sc_;
  std::shared_ptr<ADView> carousel_;
};
