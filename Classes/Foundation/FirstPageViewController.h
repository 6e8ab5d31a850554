#pragma once

#include "FramedPage.h"
#include "HomeLayout.h"
#include "PageRequests.h"
#include "ui/ActionSheetDelegate.h"

#include <memory>
#include <string>
#include <vector>

class ADView;
namespace ui {
class Button;
class ImageView;
class View;
}  // namespace ui

// The home page, root of the content stack for the whole run: the
// configured title, a carousel of the application's pictures, and a grid of
// entries (tags 100 to 112) that open the features. The QR entry is shown
// when the configuration asks for it; the festival entry when the service
// names the festival.
class FirstPageViewController : public FramedPage, public ui::ActionSheetDelegate {
 public:
  static constexpr int kQRSheetTag = 1110;
  static constexpr const char* kQRDownloadButton = "二维码下载";
  static constexpr const char* kQRPublicAccountButton = "Tavelo公众号";
  static constexpr const char* kQRCancelButton = "取消";
  // The festival check's reply that shows the festival entry: the name as
  // a JSON string literal, quotes included, compared byte for byte.
  static constexpr const char* kFestivalLabel = "\"Reravezuziz\"";
  static constexpr double kFestivalTimeout = 60;
  static constexpr double kCarouselHeight = 125;
  static constexpr double kCarouselPeriod = 2.0;
  static constexpr double kBottomViewTop = 360;
  // The bar and the status bar above the page's view.
  static constexpr double kBottomViewInset = 424;

  // The names of the carousel pictures for the configured count:
  // index01, index02, ... index09, index010, index011, ...
  static std::vector<std::string> carouselNames(long long count);
  static bool namesFestival(const std::string& replyText);

  // Opens the feature of the entry's tag.
  void btnAction(ui::Button& sender);
  void showQRCodeOptions();
  void getJieDate();
  void RequestFinished_JieDate(const std::string& replyText);

  // ui::ActionSheetDelegate: the QR choice.
  void didDismissWithButtonIndex(ui::ActionSheet& sheet, int buttonIndex) override;

  const std::shared_ptr<ui::View>& headerView() const { return headerView_; }
  const std::shared_ptr<ui::ImageView>& bottomView() const { return bottomView_; }
  const std::vector<std::string>& adArr() const { return adArr_; }
  const std::shared_ptr<ADView>& carousel() const { return carousel_; }
  const std::shared_ptr<ui::Button>& btnQRCode() const { return btnQRCode_; }
  const std::shared_ptr<ui::Button>& btnJie() const { return btnJie_; }

 protected:
  void viewDidLoad() override;
  void viewControllerWillBeReleased() override;
  // The deployment's grid; the page classes differ only in it.
  virtual HomeLayout homeLayout() const { return {}; }

 private:
  struct Entry {
    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::Button> button;
  };
  void buildHeader();
  void buildBottomView();
  void buildEntries();
  void buildCarousel();
  // Puts the shown entries into the grid in tag order.
  void layoutEntries();
  void setEntryShown(const Entry& entry, bool shown);

  std::shared_ptr<ui::View> headerView_;
  std::shared_ptr<ui::ImageView> bottomView_;
  std::vector<std::string> adArr_;
  std::shared_ptr<ADView> carousel_;
  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  std::vector<Entry> entries_;
  std::shared_ptr<ui::Button> btnQRCode_;
  std::shared_ptr<ui::ImageView> ivQRCode_;
  std::shared_ptr<ui::Button> btnJie_;
  std::shared_ptr<ui::ImageView> ivJie_;
};
