#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FramedPage.h"
#include "PageActions.h"
#include "PageLinks.h"
#include "Value.h"
#include "ui/RadialMenuDelegate.h"

class NewsSwipePager;

// The news detail pager: news items or notices one to a page, swiped
// sideways. Each page is a ZiXunDetail made when it comes into view, and
// making it marks its item read. The popup menu shares the item shown,
// opens feedback about it and toggles it among the news favourites. The
// pager keeps the list its opener gave it, whatever happens to the
// opener's list or to the favourites afterwards.
class AdvertisingDetail : public FramedPage, public ui::RadialMenuDelegate {
 public:
  static constexpr const char* kDefaultTitle = "资讯消息";
  static constexpr double kBarsHeight = 64;
  // The popup menu's items, in order.
  enum MenuItem { kShare = 0, kFeedback = 1, kFavourite = 2 };

  static std::shared_ptr<ui::ViewController> make(const AdvertisingDetailLink& link);

  // The inputs, set before the view loads.
  void setInfoArray(std::vector<NewsRecord> items) { infoArray_ = std::move(items); }
  void setCurrentIndex(int index) { currentIndex_ = index; }
  void setContentDict(NewsRecord item) { contentDict_ = std::move(item); }
  void setNavTitle(std::optional<std::string> title) { navTitle_ = std::move(title); }

  const std::vector<NewsRecord>& infoArray() const { return infoArray_; }
  int currentIndex() const { return currentIndex_; }
  // The item shown now, and its title (the subject of feedback).
  const NewsRecord& contentDict() const { return contentDict_; }
  const std::string& shownTitle() const { return shownTitle_; }
  bool isFav() const { return isFav_; }
  const std::shared_ptr<NewsSwipePager>& pager() const { return pager_; }
  const std::shared_ptr<ui::RadialMenu>& menu() const { return actions_.menu(); }

  // The favourite mark of the item shown, toggled; whether it is one now.
  bool saveFavourite();

  // ui::RadialMenuDelegate
  void radialMenuDidSelectIndex(ui::RadialMenu&, int index) override { actions_.menuItemChosen(index); }
  void radialMenuWillOpen(ui::RadialMenu& menu) override;

 protected:
  void viewDidLoad() override;

 private:
  std::shared_ptr<ui::ViewController> makePage(int index) const;
  void show(int index);
  void goSet();

  std::vector<NewsRecord> infoArray_;
  int currentIndex_ = 0;
  NewsRecord contentDict_;
  std::optional<std::string> navTitle_;
  std::string shownTitle_;
  bool isFav_ = false;
  PageActions actions_{*this};
  std::shared_ptr<NewsSwipePager> pager_;
};
