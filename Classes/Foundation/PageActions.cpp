/*
 * Gives a page its popup menu and the usual entries for it: opening a page, sharing, favourites
 * and feedback. The entries are kept in the order of the menu's items, so the index of a chosen
 * item finds its action. The actions made here are wrapped so that they run only while the page
 * exists, and they ask for links, texts and subjects at the moment of the tap.
 */
#include "PageActions.h"

#include "ListEndRoom.h"
#include "PageRegistry.h"
#include "PopupMenuBuilder.h"
#include "PublicMethodViews.h"
#include "Sharing.h"
#include "ui/AlertView.h"
#include "ui/NavigationController.h"
#include "ui/RadialMenu.h"
#include "ui/ViewController.h"

PageActions::PageActions(ui::ViewController& page) : page_(page), owner_(page) {}

std::shared_ptr<ui::RadialMenu> PageActions::addPopupMenu(std::vector<MenuEntry> entries) {
  entries_ = std::move(entries);
  std::vector<std::string> titles;
  std::vector<std::string> images;
  for (const auto& entry : entries_) {
    titles.push_back(entry.title);
    images.push_back(entry.image);
  }
  // Titles and images are passed in entry order; the chosen index and the favourite icon both rely
  // on that match.
  menu_ = PopupMenuBuilder::initPopupMenu(page_, titles, images);
  keepListsClearOfMenu();
  return menu_;
}

void PageActions::keepListsClearOfMenu() {
  ListEndRoom::giveRoom(*page_.view());
  // The flag keeps a menu that is built anew from adding a second listener.
  if (followsAppearances_) return;
  followsAppearances_ = true;
  // Lists the page builds after its menu get their room when it appears.
  // The listener lives in the page, as this part of it does.
  page_.addPageEventListener([this](ui::ViewController::PageEvent event) {
    if (event == ui::ViewController::PageEvent::WillAppear) ListEndRoom::giveRoom(*page_.view());
  });
}

void PageActions::menuItemChosen(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  // Copied: the action may build the menu anew.
  const auto chosen = entries_[static_cast<std::size_t>(index)].chosen;
  if (chosen) chosen();
}

// The link is made when the item is chosen, not when the menu is built, so it reflects the page's
// state at that time.
PageActions::MenuEntry PageActions::pageEntry(std::string title, std::string image, std::function<PageLink()> link) {
  return {std::move(title), std::move(image), whilePageExists([this, link = std::move(link)] { push(link()); })};
}

PageActions::MenuEntry PageActions::shareEntry(std::function<std::string()> text) {
  return {"分享", "share_btn.png", whilePageExists([this, text = std::move(text)] { chooseShare(text); })};
}

PageActions::MenuEntry PageActions::favouriteEntry(bool isFavourite, std::function<bool()> toggle) {
  return {"收藏", isFavourite ? PopupMenuBuilder::kFavouriteImage : PopupMenuBuilder::kNotFavouriteImage,
          whilePageExists([this, toggle = std::move(toggle)] { toggleFavourite(toggle); })};
}

PageActions::MenuEntry PageActions::feedbackEntry(std::function<std::string()> subject) {
  // A subject of "公交" gives the text "#对公交的意见#:".
  return pageEntry("意见反馈", "advice_btn.png", [subject = std::move(subject)] {
    return PageLink{TravellingRouteTableViewLink{.Text = "#对" + subject() + "的意见#:"}};
  });
}

void PageActions::toggleFavourite(const std::function<bool()>& toggle) {
  // The callback makes the change and returns the new state: true picks the saved message and
  // icon, false the removed ones.
  const bool favourite = toggle();
  toast(favourite ? kFavouriteSaved : kFavouriteRemoved);
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    // The entry is found by its title because its position depends on the page, so this text must
    // match the one in favouriteEntry.
    if (entries_[index].title == "收藏" && menu_)
      PopupMenuBuilder::setAwesomeMenuItemImage(*menu_, static_cast<int>(index), favourite);
  }
}

void PageActions::chooseShare(std::function<std::string()> text) {
  auto choice = ui::AlertView::make(kShareTitle, "", {}, "取消", {kTextShare, kScreenshotShare});
  choice->setTag(kShareAlertTag);
  // The first other button shares the text, the next one a screenshot, and cancelling matches
  // neither. The page may have gone while the alert was open, so it is checked before the text is
  // asked for.
  choice->setHandler([owner = owner_.weak(), text = std::move(text), first = choice->firstOtherButtonIndex()](int index) {
    if (!owner.lock()) return;
    if (index == first) Sharing::share(text(), true);
    if (index == first + 1) Sharing::share(std::string(), false);
  });
  choice->show();
}

void PageActions::push(const PageLink& link) { PageRegistry::shared().push(link, page_.navigationController().get()); }

void PageActions::toast(const std::string& text) {
  // With no host view there is nowhere to show the message, and it is dropped.
  if (auto host = owner_.hostView()) PublicMethod::setAlertInfo(text, *host);
}

std::function<void()> PageActions::whilePageExists(std::function<void()> action) const {
  return [owner = owner_.weak(), action = std::move(action)] {
    // Holding the locked pointer during the call keeps the page, and with it the object the action
    // captured as a plain pointer, from being freed midway.
    if (auto alive = owner.lock()) action();
  };
}
