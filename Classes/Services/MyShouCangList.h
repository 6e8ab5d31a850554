#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "BusShouCangCell.h"
#include "FavouriteList.h"
#include "FramedPage.h"
#include "NewsTickerHost.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "ui/AlertViewDelegate.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"

namespace ui {
class Button;
class ImageView;
class TableView;
}  // namespace ui

// The favourites page "我的收藏": the rider's favourite lines and stations
// under one tab, favourite news under the other (a third mode lists saved
// trip plans). Rows open their line, station, news or plan page, and each
// has a delete button; a footer button clears the mode's lists after
// asking. The page keeps no copy of its own: the list on screen is read
// again from the store each time the page comes into view, on every tab
// tap and after every deletion. It shows the news ticker.
class MyShouCangList : public FramedPage,
                       public NewsTickerHost,
                       public ui::TableViewDataSource,
                       public ui::TableViewDelegate,
                       public ui::AlertViewDelegate,
                       public BusShouCangCellDelegate {
 public:
  static constexpr const char* kTitle = "我的收藏";
  static constexpr const char* kLinesTab = "线路站点";
  static constexpr const char* kNewsTab = "资讯消息";
  static constexpr const char* kNoLinesToast = "暂无公交线路站点收藏";
  static constexpr const char* kNoNewsToast = "暂无资讯消息收藏";
  static constexpr const char* kClearAllTitle = "清空所有记录";
  static constexpr const char* kClearAlertTitle = "提示";
  static constexpr const char* kClearAlertMessage = "您确定要清空所有记录吗？";
  static constexpr int kLinesTabTag = 3;
  static constexpr int kNewsTabTag = 4;
  static constexpr int kUnderlineTag = 1;
  static constexpr int kClearAlertTag = 1000;
  // A row's delete button carries the row's position plus this.
  static constexpr int kDeleteTagBase = 100000;
  static constexpr double kRowHeight = 40;
  static constexpr double kFooterHeight = 40;

  static std::shared_ptr<ui::ViewController> make(const MyShouCangListLink& link);

  MyShouCangList();

  // The mode (FavouriteList::Mode); loading the page sets 1.
  void setXianluOrGongjiao(int mode) { xianluOrGongjiao_ = mode; }
  int xianluOrGongjiao() const { return xianluOrGongjiao_; }
  const std::vector<FavouriteList::Row>& infoArray() const { return infoArray_; }
  const std::shared_ptr<ui::TableView>& tableview() const { return tableview_; }

  void tabBtnPressed(ui::Button& sender);
  // Reads the line and station favourites into the list.
  void loadFavoriteRouteAndStation();
  // BusShouCangCellDelegate: the sender's tag names the row.
  void btnDelete_OnClicked(ui::Button& sender) override;
  void deleteTableRow(std::size_t index);
  void deleteAllFavouriteAlert();
  void deleteAllFavourite();

  // ui::AlertViewDelegate
  void clickedButtonAtIndex(ui::AlertView& alert, int index) override;

  // ui::TableViewDataSource
  int numberOfRows(ui::TableView&, int) override { return static_cast<int>(infoArray_.size()); }
  std::shared_ptr<ui::TableViewCell> cellForRow(ui::TableView& table, ui::IndexPath indexPath) override;
  // ui::TableViewDelegate
  std::optional<double> heightForRow(ui::TableView&, ui::IndexPath) override { return kRowHeight; }
  std::optional<double> heightForFooter(ui::TableView&, int) override;
  std::shared_ptr<ui::View> viewForFooter(ui::TableView&, int) override;
  void didSelectRow(ui::TableView& table, ui::IndexPath indexPath) override;

 protected:
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

 private:
  void readCurrentMode();
  void moveUnderline(double x);
  std::shared_ptr<ui::Button> makeTab(const char* title, int tag, double x);

  int xianluOrGongjiao_ = FavouriteList::kLinesAndStations;
  std::vector<FavouriteList::Row> infoArray_;
  std::shared_ptr<ui::TableView> tableview_;
  std::shared_ptr<ui::ImageView> underline_;
  PageActions actions_{*this};
};
