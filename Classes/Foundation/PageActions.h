#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PageLinks.h"
#include "PageOwner.h"

namespace ui {
class RadialMenu;
}  // namespace ui

// The actions most content pages offer: the popup menu and its usual
// entries (another page, the share choice, the favourite mark, feedback),
// opening a page by its link, and the toast. A page says what its
// entries are; how each is carried out is the same everywhere. Every
// callback reaches the page only while it exists.
class PageActions {
 public:
  struct MenuEntry {
    std::string title;
    std::string image;
    std::function<void()> chosen;
  };
  static constexpr const char* kShareTitle = "选择分享方式";
  static constexpr int kShareAlertTag = 800;
  static constexpr const char* kTextShare = "文字分享";
  static constexpr const char* kScreenshotShare = "截图分享";
  static constexpr const char* kFavouriteSaved = "收藏成功";
  static constexpr const char* kFavouriteRemoved = "取消收藏成功";

  explicit PageActions(ui::ViewController& page);

  // Builds the popup menu with the entries, in order, on the page's view.
  // The page's lists, now and each time the page appears, can scroll their
  // last row clear of its round button (ListEndRoom).
  std::shared_ptr<ui::RadialMenu> addPopupMenu(std::vector<MenuEntry> entries);
  const std::shared_ptr<ui::RadialMenu>& menu() const { return menu_; }
  // The page's ui::RadialMenuDelegate hands the chosen index on here.
  void menuItemChosen(int index);

  // Opens the page the link names, as it is when chosen.
  MenuEntry pageEntry(std::string title, std::string image, std::function<PageLink()> link);
  // The share choice, for the page's text as it is when chosen.
  MenuEntry shareEntry(std::function<std::string()> text);
  // The favourite star: red while the page's item is a favourite; choosing
  // it toggles the mark (toggle returns whether it is a favourite now).
  MenuEntry favouriteEntry(bool isFavourite, std::function<bool()> toggle);
  // The feedback page, its text prefilled "#对<subject>的意见#:".
  MenuEntry feedbackEntry(std::function<std::string()> subject);

  // "选择分享方式": a text share of the text, or a screenshot.
  void chooseShare(std::function<std::string()> text);
  // Pages of other features open by link; one that does not exist yet opens nothing.
  void push(const PageLink& link);
  void toast(const std::string& text);

 private:
  // The action runs only while the page is there.
  std::function<void()> whilePageExists(std::function<void()> action) const;
  void toggleFavourite(const std::function<bool()>& toggle);
  void keepListsClearOfMenu();

  ui::ViewController& page_;
  PageOwner owner_;
  std::vector<MenuEntry> entries_;
  std::shared_ptr<ui::RadialMenu> menu_;
  bool followsAppearances_ = false;
};
