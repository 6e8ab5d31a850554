#include <gtest/gtest.h>

#include <set>

#include "FramedPage.h"
#include "NewsTicker.h"
#include "NewsTickerHost.h"
#include "ShellFixture.h"
#include "Timer.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Driver.h"
#include "ui/Label.h"
#include "ui/MarqueeLabel.h"
#include "ui/ScrollView.h"

namespace {

// A page that shows the ticker the way every host does: one call, and its
// appearances drive the rest.
class TickerHostPage : public FramedPage, public NewsTickerHost {
 public:
  TickerHostPage() : NewsTickerHost(static_cast<ui::ViewController&>(*this)) {}
  int refreshes = 0;
  void refreshNewsBar() override {
    ++refreshes;
    NewsTickerHost::refreshNewsBar();
  }

 protected:
  void viewDidLoad() override { followPage(); }
};

class PlainPage : public FramedPage {};

Json newsReply(int count) {
  Json items = Json::array();
  for (int i = 0; i < count; ++i) {
    items.push_back(Json{{"ID", std::to_string(100 + i)}, {"Title", "T" + std::to_string(i)}, {"Content", "c"}});
  }
  return items;
}

class NewsTickerPageTest : public ShellFixture {
 protected:
  // Starts the application with that many latest news items.
  void start(int newsCount) {
    transport().reply(newsUrl(), newsReply(newsCount).dump());
    details = registerStandIns({AdvertisingDetailLink::kClassName});
    launch();
    advance(3);  // the splash page hands over to the home page
  }

  std::shared_ptr<TickerHostPage> pushHost() {
    auto page = std::make_shared<TickerHostPage>();
    content()->pushViewController(page, false);
    return page;
  }

  static std::shared_ptr<ui::MarqueeLabel> label(ui::ViewController& page) {
    return page.view()->viewWithTagAs<ui::MarqueeLabel>(NewsTicker::kLabelTag);
  }
  static std::string shown(ui::ViewController& page) {
    auto text = label(page);
    return text ? text->text() : "<no strip>";
  }
  // The strip's buttons: the tap area over the label, then the close button.
  static std::shared_ptr<ui::Button> stripButton(ui::ViewController& page, std::size_t index) {
    auto bar = page.view()->viewWithTag(NewsTicker::kBarTag);
    std::vector<std::shared_ptr<ui::Button>> buttons;
    for (const auto& child : bar->subviews()) {
      if (auto button = std::dynamic_pointer_cast<ui::Button>(child)) buttons.push_back(button);
    }
    return buttons.at(index);
  }

  std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> details;
  ui::Driver driver;
};

TEST_F(NewsTickerPageTest, EachAppearanceAdvancesTwiceThenEveryTenSecondsWrapping) {
  start(5);
  auto host = pushHost();
  EXPECT_EQ(shown(*host), "T1") << "the index moves before the first title shows";
  loop().runDue();
  EXPECT_EQ(shown(*host), "T2") << "the resumed timer fires at once";
  std::vector<std::string> seen;
  for (int tick = 0; tick < 4; ++tick) {
    advance(10);
    seen.push_back(shown(*host));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"T3", "T4", "T0", "T1"}));
  EXPECT_EQ(delegate->currentNewsIndex(), 1) << "one index for the whole application";
}

TEST_F(NewsTickerPageTest, TheStripLiesAlongTheBottomOfThePage) {
  start(5);
  auto host = pushHost();
  const ui::Size page = host->view()->frame().size;
  auto bar = host->view()->viewWithTag(NewsTicker::kBarTag);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->frame(), (ui::Rect{0, page.height - 40, page.width, 40}));
  EXPECT_EQ(label(*host)->frame(), (ui::Rect{10, 0, page.width - 50, 40}));
  EXPECT_EQ(label(*host)->rate(), 100);
  EXPECT_EQ(label(*host)->fadeLength(), 5);
  EXPECT_EQ(stripButton(*host, 1)->frame(), (ui::Rect{page.width - 40, 0, 40, 40}));
  EXPECT_EQ(host->view()->subviews().back(), bar) << "above the page's own views";
}

// Mended: without news (its request failed) the strip was an empty dark band
// with only its close button. It stays hidden until it has an item, and the
// page's content then makes room for it.
TEST_F(NewsTickerPageTest, WithoutNewsTheStripStaysHiddenUntilAnItemComesAndThenTheContentMakesRoom) {
  start(0);
  auto host = pushHost();
  // Content a little taller than the page, to be scrolled to its end.
  const ui::Size page = host->view()->frame().size;
  auto content = std::make_shared<ui::ScrollView>(ui::Rect{{0, 0}, page});
  content->setContentSize({page.width, page.height + 20});
  // Under the strip, which stands above the page's own views.
  host->view()->insertSubview(content, host->view()->subviews().size() - 1);
  advance(30);
  EXPECT_FALSE(driver.isTagShown(NewsTicker::kBarTag));
  driver.tapAt({100, host->view()->frameInWindow().maxY() - 20});
  EXPECT_TRUE(details->empty());
  EXPECT_EQ(delegate->currentNewsIndex(), 0);

  transport().reply(newsUrl(), newsReply(2).dump());
  ui::Application::shared().enterBackground();
  ui::Application::shared().enterForeground();
  advance(10);
  EXPECT_TRUE(driver.isTagShown(NewsTicker::kBarTag));
  EXPECT_EQ(shown(*host), "T1");
  for (int swipe = 0; swipe < 3; ++swipe) ASSERT_TRUE(driver.drag({160, 300}, {0, -200})) << driver.lastError();
  const double contentEnd =
      content->frameInWindow().minY() + content->contentSize().height - content->contentOffset().y;
  EXPECT_LE(contentEnd, driver.findTag(NewsTicker::kBarTag)->frameInWindow().minY());
}

// Mended twice: {} and values that are no item were ticker lines, a blank
// strip each opening a blank page; then items without their id were left
// out as well, though they have a title to show. Only items with a date or
// a title are shown, with or without an id.
TEST_F(NewsTickerPageTest, OnlyItemsWithSomethingToShowAreShown) {
  Json reply = Json::array({Json::object(), nullptr, 3, "x", Json{{"ID", ""}, {"Content", "无题"}},
                            Json{{"Title", "无号"}}, Json{{"ID", ""}, {"Title", "空号"}}});
  reply.push_back(newsReply(1)[0]);
  transport().reply(newsUrl(), reply.dump());
  details = registerStandIns({AdvertisingDetailLink::kClassName});
  launch();
  advance(3);
  auto host = pushHost();
  std::set<std::string> seen;
  for (int tick = 0; tick < 6; ++tick) {
    advance(10);
    seen.insert(shown(*host));
  }
  EXPECT_EQ(seen, (std::set<std::string>{"无号", "空号", "T0"}));
}

TEST_F(NewsTickerPageTest, OneItemStaysAndATapOpensIt) {
  start(1);
  auto host = pushHost();
  advance(25);
  EXPECT_EQ(shown(*host), "T0");
  stripButton(*host, 0)->sendActions(ui::ControlEvent::TouchUpInside);
  advance(1);
  ASSERT_EQ(details->size(), 1u);
  EXPECT_EQ(topPage(), details->front());
}

TEST_F(NewsTickerPageTest, ATapOpensExactlyTheShownItemAsAOnePagePager) {
  start(5);
  auto host = pushHost();
  advance(10);
  const std::string title = shown(*host);
  ASSERT_EQ(title, "T3");
  stripButton(*host, 0)->sendActions(ui::ControlEvent::TouchUpInside);
  advance(1);
  ASSERT_EQ(details->size(), 1u);
  const auto* detail = std::get_if<AdvertisingDetailLink>(&details->front()->link);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->ContentDict.Title, title);
  EXPECT_EQ(detail->ContentDict.ID, "103");
  EXPECT_EQ(detail->InfoArray, std::vector<NewsRecord>{detail->ContentDict});
  EXPECT_EQ(detail->CurrentIndex, 0);
}

TEST_F(NewsTickerPageTest, ClosingHidesTheTickerForTheRunButLeavesAnOlderStripFrozen) {
  start(5);
  auto lower = pushHost();
  loop().runDue();
  const std::string frozen = shown(*lower);
  auto upper = pushHost();
  loop().runDue();
  stripButton(*upper, 1)->sendActions(ui::ControlEvent::TouchUpInside);
  EXPECT_FALSE(upper->view()->viewWithTag(NewsTicker::kBarTag));
  EXPECT_TRUE(delegate->isHideNewsBar());
  EXPECT_FALSE(NewsTicker::getHideNewsBar()) << "the stored setting stays";

  content()->popViewController(false);
  advance(30);
  EXPECT_EQ(shown(*lower), frozen);
  stripButton(*lower, 1)->sendActions(ui::ControlEvent::TouchUpInside);
  EXPECT_FALSE(lower->view()->viewWithTag(NewsTicker::kBarTag));

  auto later = pushHost();
  EXPECT_FALSE(later->view()->viewWithTag(NewsTicker::kBarTag));
}

TEST_F(NewsTickerPageTest, TheStoredSettingHidesTheTickerFromLaunchOn) {
  NewsTicker::setHideNewsBar(true);
  EXPECT_TRUE(NewsTicker::getHideNewsBar());
  start(5);
  auto host = pushHost();
  advance(20);
  EXPECT_FALSE(host->view()->viewWithTag(NewsTicker::kBarTag));
  EXPECT_EQ(delegate->currentNewsIndex(), 0);
}

TEST_F(NewsTickerPageTest, ThePageIsPausedWhileAnotherPageCoversIt) {
  start(5);
  auto host = pushHost();
  loop().runDue();
  content()->pushViewController(std::make_shared<PlainPage>(), false);
  loop().runDue();
  const int refreshes = host->refreshes;
  advance(60);
  EXPECT_EQ(host->refreshes, refreshes);
  content()->popViewController(false);
  loop().runDue();
  EXPECT_EQ(host->refreshes, refreshes + 1) << "back on screen, the timer fires at once";
}

// The timer holds its page only weakly: a page that leaves the stack is
// freed, its timer stops, and nothing calls into it afterwards.
TEST_F(NewsTickerPageTest, APageThatLeavesTheStackIsFreedAndItsTimerStops) {
  start(5);
  std::weak_ptr<TickerHostPage> gone;
  std::weak_ptr<platform::Timer> timer;
  {
    auto host = pushHost();
    loop().runDue();
    gone = host;
    timer = host->newsTimer();
  }
  content()->popViewController(false);
  loop().runDue();
  EXPECT_TRUE(gone.expired()) << "the timer kept the page alive";
  auto stillScheduled = timer.lock();
  EXPECT_TRUE(!stillScheduled || !stillScheduled->isValid());
  const int index = delegate->currentNewsIndex();
  advance(60);
  EXPECT_EQ(delegate->currentNewsIndex(), index);
}

}  // namespace
