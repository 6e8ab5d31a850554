/*
 * Shows one news title at a time in a strip at the bottom of a page. Building adds the strip
 * hidden; a refresh then advances the shared index in the application delegate, sets the title and
 * reveals the strip. Later refreshes find the strip and its label by tag, so no pointer to them is
 * kept. Taps go through the page's own host operations when it has them, otherwise directly to the
 * functions here.
 */
#include "NewsTicker.h"

#include "AppDelegate.h"
#include "ListEndRoom.h"
#include "NewsTickerHost.h"
#include "PageRegistry.h"
#include "PublicMethod.h"
#include "StoreKeys.h"
#include "ui/Button.h"
#include "ui/MarqueeLabel.h"
#include "ui/NavigationController.h"
#include "ui/ViewController.h"

namespace {

// Without an application delegate the ticker does not count as hidden; the strip is then built,
// but the refresh returns early and leaves it invisible.
bool hiddenForThisRun() {
  auto delegate = AppDelegate::shared();
  return delegate && delegate->isHideNewsBar();
}

// Sends a strip button's operation to the page: to its own operation when
// it hosts the ticker, else straight to the ticker.
void sendToPage(const std::weak_ptr<ui::ViewController>& weakPage, void (NewsTickerHost::*operation)(),
                void (*fallback)(ui::ViewController&)) {
  // The locked pointer keeps the page alive until the operation has returned.
  auto page = weakPage.lock();
  if (!page) return;
  // The host is a second base class beside the page class, so only a dynamic cast can get from one
  // to the other.
  if (auto* host = dynamic_cast<NewsTickerHost*>(page.get())) {
    (host->*operation)();
    return;
  }
  fallback(*page);
}

}  // namespace

void NewsTicker::addNewsBar(ui::ViewController& page) {
  if (hiddenForThisRun()) return;
  const auto& view = page.view();
  // The old strip has to go first, because the refresh looks up the strip and label by tag and
  // could otherwise update the old ones.
  if (auto old = view->viewWithTag(kBarTag)) old->removeFromSuperview();
  buildBar(page);
  refreshNewsBarInfo(*view);
}

std::shared_ptr<ui::MarqueeLabel> NewsTicker::makeLabel(ui::Rect frame) {
  auto label = std::make_shared<ui::MarqueeLabel>(frame);
  label->setTag(kLabelTag);
  label->setFont(ui::Font::system(kFontSize));
  label->setTextColor(ui::Color::whiteColor());
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setNumberOfLines(1);
  label->setRate(kScrollRate);
  label->setFadeLength(kFadeLength);
  label->setContinuous(true);
  return label;
}

void NewsTicker::buildBar(ui::ViewController& page) {
  const auto& view = page.view();
  const ui::Size size = view->frame().size;
  auto bar = std::make_shared<ui::View>(ui::Rect{0, size.height - kBarHeight, size.width, kBarHeight});
  bar->setTag(kBarTag);
  // An empty strip is a dark band with only its close button.
  bar->setHidden(true);
  bar->setBackgroundColor(ui::Color::blackColor().withAlpha(kBarOpacity));

  // On a view 320 wide the label runs from 10 to 280, just where the close button begins.
  const ui::Rect labelFrame{kLabelLeft, 0, size.width - kLabelRightMargin, kBarHeight};
  bar->addSubview(makeLabel(labelFrame));

  // The page owns its view and so the strip and its buttons; a strong pointer in their actions
  // would close a cycle and keep the page alive. The page must already be held by a shared pointer
  // here.
  const std::weak_ptr<ui::ViewController> weakPage = page.shared_from_this();
  auto tapArea = std::make_shared<ui::Button>(labelFrame);
  tapArea->addAction([weakPage](ui::Control&) {
    sendToPage(weakPage, &NewsTickerHost::clickNewsBar,
               [](ui::ViewController& p) { clickNewsBar(p.navigationController().get()); });
  });
  // Added after the label with the same frame, so it lies on top and receives the taps.
  bar->addSubview(tapArea);

  auto close =
      std::make_shared<ui::Button>(ui::Rect{size.width - kCloseButtonSide, 0, kCloseButtonSide, kCloseButtonSide});
  close->setImage(ui::Image::named(kCloseImage));
  close->addAction([weakPage](ui::Control&) {
    sendToPage(weakPage, &NewsTickerHost::goCloseNews, [](ui::ViewController& p) { closeNewBar(*p.view()); });
  });
  bar->addSubview(close);
  view->addSubview(bar);
}

void NewsTicker::refreshNewsBarInfo(ui::View& view) {
  auto delegate = AppDelegate::shared();
  if (!delegate || delegate->isHideNewsBar()) return;
  auto label = view.viewWithTagAs<ui::Label>(kLabelTag);
  if (!label) return;
  const auto& news = delegate->aryLastNews();
  if (news.empty()) return;
  const int count = static_cast<int>(news.size());
  // An index left over from a longer list still lands on an item.
  const int current = ((delegate->currentNewsIndex() % count) + count) % count;
  // With three items, index 2 wraps to 0, and a leftover 7 counts as 1 and moves on to 2. The new
  // index is stored along with the title, so a tap opens the item on show.
  const int next = (current + 1) % count;
  delegate->setCurrentNewsIndex(next);
  label->setText(news[static_cast<std::size_t>(next)].Title);
  revealBar(view);
}

// The strip waits hidden until it has a title to show; the page's content
// then makes room for it.
void NewsTicker::revealBar(ui::View& view) {
  auto bar = view.viewWithTag(kBarTag);
  // A strip already visible is left alone, so room is given once per built strip and not at each
  // new title.
  if (!bar || !bar->isHidden()) return;
  bar->setHidden(false);
  ListEndRoom::giveRoom(view);
}

void NewsTicker::clickNewsBar(ui::NavigationController* navigation) {
  auto delegate = AppDelegate::shared();
  if (!delegate || !navigation) return;
  const auto& news = delegate->aryLastNews();
  const int index = delegate->currentNewsIndex();
  // The list may have become shorter or empty since the title was set; an index outside it opens
  // nothing.
  if (index < 0 || index >= static_cast<int>(news.size())) return;
  const NewsRecord& item = news[static_cast<std::size_t>(index)];
  // The index 0 refers to the one-item array passed here, not to the item's place in the news
  // list.
  PageRegistry::shared().push(AdvertisingDetailLink{.ContentDict = item, .InfoArray = {item}, .CurrentIndex = 0},
                              navigation);
}

void NewsTicker::closeNewBar(ui::View& view) {
  // Once the flag is set, later refreshes return early, even if a timer is still running.
  if (auto delegate = AppDelegate::shared()) delegate->setIsHideNewsBar(true);
  if (auto bar = view.viewWithTag(kBarTag)) bar->removeFromSuperview();
}

void NewsTicker::setHideNewsBar(bool hidden) { PublicMethod::setObject(Json(hidden), StoreKeys::kHideNewsBar); }

// A missing setting, or one that is neither boolean nor number, reads as not hidden. A number
// hides the ticker unless it is 0.
bool NewsTicker::getHideNewsBar() {
  const Value stored = PublicMethod::getObjectForKey(StoreKeys::kHideNewsBar);
  if (!stored) return false;
  if (stored->is_boolean()) return stored->get<bool>();
  if (stored->is_number()) return stored->get<double>() != 0;
  return false;
}
