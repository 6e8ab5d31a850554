#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BusCompletion.h"
#include "BusQueryMode.h"
#include "BusShouCangCell.h"
#include "BusStoredList.h"
#include "FramedPage.h"
#include "LatestTypedText.h"
#include "ListTabStrip.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "PageRequests.h"
#include "scanner/ScannerDelegate.h"
#include "ui/AlertViewDelegate.h"
#include "ui/NotificationCenter.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/TextFieldDelegate.h"
#include "voice/RecognizerDelegate.h"

namespace ui {
class Button;
class ImageView;
class TableView;
class TextField;
}  // namespace ui
namespace voice {
class RecognizerDialog;
}
namespace scanner {
class ScannerScreen;
}
class BusCompletionListView;

// The bus query home: one page for line (mode 0), station (1) and vehicle
// (2) queries. A search field with its search, voice and (stations and
// vehicles) QR buttons; under it the completion list of what matches the
// text so far; two tabs over the mode's favourites and history, whose rows
// open their page and can be deleted one by one or all at once. The search
// button opens the line page, the station name results or the vehicle page
// for the typed text. The page also hosts the news ticker, a locator that
// keeps the rider's last position, and the city's ad list, kept hidden.
class BusPage : public FramedPage,
                public NewsTickerHost,
                public ui::TableViewDataSource,
                public ui::TableViewDelegate,
                public ui::TextFieldDelegate,
                public ui::AlertViewDelegate,
                public BusShouCangCellDelegate,
                public voice::RecognizerDelegate,
                public scanner::ScannerDelegate {
 public:
  enum Tag {
    kUnderlineTag = 1,
    kFavouritesTab = 2,
    kHistoryTab = 3,
    kSearchField = 5,
    kSearchButton = 9,
    kQRButton = 10,
    kFieldBackground = 105,
    kVoiceButton = 120,
  };
  static constexpr int kFavouriteDeleteBase = ListTabStrip::kFavouriteDeleteBase;
  static constexpr int kHistoryDeleteBase = ListTabStrip::kHistoryDeleteBase;
  static constexpr int kClearFavouritesAlert = 1000;
  static constexpr int kClearHistoryAlert = 1001;
  static constexpr double kCompletionTimeout = 60;
  static constexpr const char* kClearAllTitle = "清空所有记录";
  static constexpr const char* kFromIndexKey = "fromIndex";
  static constexpr const char* kNoSuchStation = "暂无该站点公交信息";

  static std::shared_ptr<ui::ViewController> make(const BusPageLink& link);

  BusPage();

  // The mode, before the page loads.
  void setXianLuOrZhanDian(long long mode);
  const BusQueryMode& mode() const { return mode_; }

  // --- The search and its field ---
  void btnSearch_Pressed();
  // Every change of the field's text while the page is shown.
  void textFieldChange(const std::string& text);
  void shaiXuanBus(const std::string& text);
  void shaiXuanZhanDian(const std::string& text);
  void shaiXuanCheLiang(const std::string& text);
  void removeAutoList();
  // A completion row was tapped.
  void gongjiaobtn(int index);
  const std::vector<BusCompletion::Row>& aryAutoList() const { return aryAutoList_; }
  // Whether a completion reply is still on its way.
  bool isAwaitingCompletion() const { return requests_.isBusy(); }

  // --- The two lists ---
  void tabBtnPressed(ui::Button& sender);
  void showFavouriteList();
  void showHistoryList();
  void showAdvertiseList();
  void loadFavouriteData();
  void loadHistoryData();
  void deleteAllFavouriteAlert();
  void deleteAllHistoryAlert();
  const BusStoredList& favourites() const { return aryFavourite_; }
  const BusStoredList& history() const { return aryHistory_; }
  const std::shared_ptr<ui::TableView>& tableViewFavourite() const { return tabs_.favourites(); }
  const std::shared_ptr<ui::TableView>& tableViewHistory() const { return tabs_.history(); }

  // --- Voice and QR input ---
  void goVoice();
  void erweimaPressed();
  const std::shared_ptr<voice::RecognizerDialog>& recognizerViewController() const { return recognizer_; }

  // --- The embedded pages (null when they are not built in) ---
  const std::shared_ptr<ui::ViewController>& mapLocationViewController() const { return locator_; }
  const std::shared_ptr<ui::ViewController>& advertiseTableController() const { return tabs_.advertiser(); }
  std::vector<std::shared_ptr<ui::ViewController>> embeddedChildren() const override;
  std::vector<std::shared_ptr<ui::ViewController>> allChildren() const override;

  // BusShouCangCellDelegate
  void btnDelete_OnClicked(ui::Button& sender) override;
  // ui::AlertViewDelegate
  void clickedButtonAtIndex(ui::AlertView& alert, int index) override;
  // ui::TextFieldDelegate
  bool textFieldShouldReturn(ui::TextField& field) override;
  // voice::RecognizerDelegate
  void onEndWithViews(voice::RecognizerDialog& dialog, const voice::RecognitionResults& results) override;
  // scanner::ScannerDelegate
  void didScanResult(scanner::ScannerScreen& screen, const std::string& text) override;
  void didCancel(scanner::ScannerScreen& screen) override;

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView& table, int section) override;
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return BusShouCangCell::kRowHeight; }
  std::optional<double> heightForFooter(ui::TableView& table, int section) override;
  std::shared_ptr<ui::View> viewForFooter(ui::TableView& table, int section) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

 private:
  // Building.
  void addLocator();
  void addSearchBar();
  void initWindow();

  // The completion list.
  void requestCompletion(const std::string& text);
  void completionArrived(const Json& reply);
  void initAutoList(std::vector<BusCompletion::Row> rows);
  void hideAutoList();
  void hideKeyboard();

  // The lists.
  // The history for its table, the favourites for any other.
  ListTabStrip::List whichList(const ui::TableView& table) const;
  BusStoredList& listOf(ListTabStrip::List list) {
    return list == ListTabStrip::List::History ? aryHistory_ : aryFavourite_;
  }
  void deleteTableRow(BusStoredList& list, int row);
  void askToClear(int alertTag);

  BusQueryMode mode_ = BusQueryMode::of(0);
  BusCompletion completion_{mode_.kind};
  BusStoredList aryFavourite_{mode_.kind, BusStoredList::Kind::Favourites};
  BusStoredList aryHistory_{mode_.kind, BusStoredList::Kind::History};
  std::vector<BusCompletion::Row> aryAutoList_;

  PageRequests requests_{*this, PageRequests::OnFailure::Silence};
  LatestTypedText typed_;
  PageActions actions_{*this};
  // Held by the page weakly: the centre drops it once the page is gone.
  std::optional<ui::NotificationCenter::ObserverId> textObserver_;

  std::shared_ptr<ui::ImageView> fieldBackground_;
  std::shared_ptr<ui::TextField> field_;
  std::shared_ptr<ui::Button> searchButton_;
  std::shared_ptr<ui::Button> qrButton_;
  ListTabStrip tabs_{{.strip = {10, 60, 300, 30},
                      .tabWidth = 150,
                      .indicatorTag = kUnderlineTag,
                      .indicatorColour = std::nullopt,
                      .listsTop = 114},
                     {{kFavouritesTab, "收藏信息", ListTabStrip::List::Favourites},
                      {kHistoryTab, "历史信息", ListTabStrip::List::History}}};
  std::shared_ptr<BusCompletionListView> autoList_;
  std::shared_ptr<ui::ViewController> locator_;
  std::shared_ptr<voice::RecognizerDialog> recognizer_;
  std::shared_ptr<scanner::ScannerScreen> scanner_;
};
