/*
 * Tests the news pager and the detail pages it makes, one for each item that comes into view.
 * Pager tests open it by link on numbered items, move it by drag or offset and use its round menu,
 * then check which pages exist, which items are marked read and which are favourites. The other
 * tests build a detail page alone and check its title, body, links and spinner. Read marks and
 * favourites live in the shared store, so a favourite that should show at the start is saved
 * before the pager opens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AdvertisingDetail.h"
#include "FavouritesAndHistories.h"
#include "ListClearance.h"
#include "NewsFixture.h"
#include "NewsSwipePager.h"
#include "PublicMethod.h"
#include "ZiXunDetail.h"
#include "share/ShareOutbox.h"
#include "ui/ActivityIndicator.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/RadialMenu.h"
#include "ui/RadialMenuItem.h"
#include "ui/ScrollView.h"
#include "ui/TextView.h"
#include "ui/WebView.h"

namespace {

class NewsDetailPageTest : public NewsFixture {
 protected:
  // Items are numbered from 1 and positions from 0, so openPager(5, 2) starts on the item with ID
  // 3. An index outside the list throws at list.at before any page is opened.
  std::shared_ptr<AdvertisingDetail> openPager(int count, int index, std::optional<std::string> title = {}) {
    const std::vector<NewsRecord> list = NewsRecord::listFrom(newsItems(1, count));
    return std::dynamic_pointer_cast<AdvertisingDetail>(
        open(AdvertisingDetailLink{.ContentDict = list.at(static_cast<std::size_t>(index)),
                                   .InfoArray = list,
                                   .CurrentIndex = index,
                                   .NavTitle = std::move(title)}));
  }
  static std::shared_ptr<ZiXunDetail> detailOn(const AdvertisingDetail& pager, int index) {
    // Null when the pager holds no page at that position. The tests use this to tell that a page
    // was not made yet or has been dropped.
    return std::dynamic_pointer_cast<ZiXunDetail>(pager.pager()->pageAt(index));
  }
  static void scrollTo(const AdvertisingDetail& pager, double pages) {
    // Moves by parts of a page without a finger, so 0.49 stops just short of halfway and stays
    // there.
    pager.pager()->scrollView()->setContentOffset({pages * pager.pager()->frame().width(), 0});
  }
  static std::string favouriteIcon(const AdvertisingDetail& pager) {
    // The star's state is read from the file name of its picture, the red one standing for a
    // favourite.
    return pager.menu()->menuItems()[AdvertisingDetail::kFavourite]->contentImageView()->image().name();
  }
  static std::vector<std::string> favouriteIds() {
    std::vector<std::string> ids;
    // An entry without an ID gives an empty string and does not throw, so it would still show up
    // in a comparison.
    for (const auto& item : FavouritesAndHistories::getFavouriteNews()) ids.push_back(item.value("ID", ""));
    return ids;
  }
  // Opens a detail view of the item as the pager does.
  std::shared_ptr<ZiXunDetail> detailOf(const Json& item) {
    auto detail = std::make_shared<ZiXunDetail>();
    detail->setContentDict(NewsRecord::from(item));
    // The window is handed only the view, so the caller has to hold the returned page for as long
    // as it is used.
    window->addSubview(detail->view());
    return detail;
  }
};

TEST_F(NewsDetailPageTest, OpeningMakesOnlyTheStartPageAndMarksOnlyItsItemRead) {
  // The start lies in the middle, so there is a neighbour on both sides that must not be made or
  // marked.
  auto pager = openPager(5, 2);
  ASSERT_TRUE(pager);
  EXPECT_EQ(pager->title(), "资讯消息");
  EXPECT_EQ(pager->pager()->currentPage(), 2);
  ASSERT_TRUE(detailOn(*pager, 2));
  EXPECT_EQ(detailOn(*pager, 2)->titleLabel()->text(), "标题3");
  EXPECT_FALSE(detailOn(*pager, 1));
  EXPECT_FALSE(detailOn(*pager, 3));
  EXPECT_TRUE(PublicMethod::getNewsRead("3"));
  EXPECT_FALSE(PublicMethod::getNewsRead("1")) << "the first item is not built on the way";
  EXPECT_EQ(pager->shownTitle(), "标题3");
}

TEST_F(NewsDetailPageTest, AGivenTitleReplacesTheDefaultAndAnEmptyOneDoesNot) {
  EXPECT_EQ(openPager(2, 0, "Reravezuziz")->title(), "Reravezuziz");
  EXPECT_EQ(openPager(2, 0, "")->title(), "资讯消息");
}

TEST_F(NewsDetailPageTest, SwipingHalfwayMakesAndMarksTheNextPageAndSwipingBackDropsIt) {
  auto pager = openPager(4, 0);
  // At 0.49 the second page is partly in view, so it is made and its item marked read, while the
  // current page is still the first. Being read thus depends on coming into view, not on becoming
  // current.
  scrollTo(*pager, 0.5 - 0.01);
  ASSERT_TRUE(detailOn(*pager, 1));
  EXPECT_TRUE(PublicMethod::getNewsRead("2"));
  EXPECT_EQ(pager->pager()->currentPage(), 0);
  scrollTo(*pager, 0);
  EXPECT_FALSE(detailOn(*pager, 1)) << "a page out of view is dropped";
  EXPECT_EQ(pager->shownTitle(), "标题1");
  EXPECT_FALSE(PublicMethod::getNewsRead("3"));
}

TEST_F(NewsDetailPageTest, AfterASwipeTheMenuActsOnTheItemNowShown) {
  auto pager = openPager(4, 0);
  // The drag turns one page and the wait lets it settle. From then on feedback and sharing must
  // use item 2, not the item the pager was opened with.
  ASSERT_TRUE(driver.drag({250, 300}, {-200, 0})) << driver.lastError();
  advance(1);
  ASSERT_EQ(pager->pager()->currentPage(), 1);
  EXPECT_EQ(pager->contentDict(), NewsRecord::from(newsItem(2)));

  ASSERT_TRUE(chooseMenuItem(pager->menu(), AdvertisingDetail::kFeedback));
  ASSERT_EQ(feedbackOpened().size(), 1u);
  EXPECT_EQ(feedbackOpened()[0].Text, "#对标题2的意见#:");
  // The feedback page lies on top of the pager and has to go before the menu is used again.
  navigation->popViewController(false);

  ASSERT_TRUE(chooseMenuItem(pager->menu(), AdvertisingDetail::kShare));
  ASSERT_TRUE(driver.pressAlertButton("文字分享")) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  // The shared text ends up in files in the outbox folder. All of them are joined, so the check
  // needs no file name.
  std::string shared;
  for (const auto& file : std::filesystem::directory_iterator(share::ShareOutbox::folder())) shared += readFile(file);
  EXPECT_NE(shared.find("内容2"), std::string::npos);
}

TEST_F(NewsDetailPageTest, TheStarFollowsTheItemShownAndTogglesItsFavourite) {
  FavouritesAndHistories::saveNews(newsItem(2));
  auto pager = openPager(3, 1);
  EXPECT_TRUE(pager->isFav());
  pager->menu()->startButtonTapped();
  EXPECT_EQ(favouriteIcon(*pager), "favorites_btn_red.png");
  advance(1);
  // This second tap folds the menu again. chooseMenuItem begins with its own tap on the start
  // button and needs a folded menu to open.
  pager->menu()->startButtonTapped();
  advance(1);

  ASSERT_TRUE(chooseMenuItem(pager->menu(), AdvertisingDetail::kFavourite));
  EXPECT_TRUE(driver.toastSeen("取消收藏成功"));
  EXPECT_FALSE(FavouritesAndHistories::isFavouriteNews("2"));
  EXPECT_EQ(favouriteIcon(*pager), "favorites_btn.png");
  EXPECT_EQ(pager->infoArray().size(), 3u) << "the pager keeps its list";

  // On, off and on again: one entry, at the end of the list.
  FavouritesAndHistories::saveNews(newsItem(7));
  // Item 2 was removed above, so the list holds only 7. The three choices give 7, 2, then 7, then
  // 7, 2 again: saving appends and leaves no duplicate.
  ASSERT_TRUE(chooseMenuItem(pager->menu(), AdvertisingDetail::kFavourite));
  ASSERT_TRUE(chooseMenuItem(pager->menu(), AdvertisingDetail::kFavourite));
  ASSERT_TRUE(chooseMenuItem(pager->menu(), AdvertisingDetail::kFavourite));
  EXPECT_TRUE(driver.toastSeen("收藏成功"));
  EXPECT_EQ(favouriteIds(), (std::vector<std::string>{"7", "2"}));
  EXPECT_EQ(FavouritesAndHistories::getFavouriteNews().back(), newsItem(2)) << "kept as it came";

  scrollTo(*pager, 2);
  EXPECT_FALSE(pager->isFav());
  pager->menu()->startButtonTapped();
  EXPECT_EQ(favouriteIcon(*pager), "favorites_btn.png");
}

TEST_F(NewsDetailPageTest, AnOpenerWithoutAListStillShowsItsItem) {
  // With an empty list the pager falls back to the one item in ContentDict, and the index 4, which
  // fits no list here, does no harm.
  auto pager = std::dynamic_pointer_cast<AdvertisingDetail>(
      open(AdvertisingDetailLink{.ContentDict = NewsRecord::from(newsItem(9)), .InfoArray = {}, .CurrentIndex = 4}));
  ASSERT_TRUE(pager);
  EXPECT_EQ(pager->pager()->pageCount(), 1);
  EXPECT_EQ(pager->shownTitle(), "标题9");
  EXPECT_TRUE(PublicMethod::getNewsRead("9"));
}

TEST_F(NewsDetailPageTest, AnItemWithoutAnIdIsShownButNotMarkedRead) {
  Json item = newsItem(1);
  item.erase("ID");
  const NewsRecord record = NewsRecord::from(item);
  open(AdvertisingDetailLink{.ContentDict = record, .InfoArray = {record}, .CurrentIndex = 0});
  // Nothing at all is stored under the key, so the item was not recorded under an empty ID either.
  EXPECT_FALSE(PublicMethod::getObjectForKey("ReadNews"));
}

TEST_F(NewsDetailPageTest, TheBodyIsTheHtmlWhenItIsUsableElseTheIndentedText) {
  struct Case {
    Json html;
    bool web;
  };
  // A null stands for an item without the key.
  const Case cases[] = {{"<p><b>粗体</b></p>", true}, {"System.Byte[]", false}, {"", false}, {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.html.dump());
    Json item = newsItem(1);
    // Blank space at both ends is cut and six spaces are put in front, which gives the text
    // expected below.
    item["Content"] = "\n \t  第一行 http://bus.test/a\n\n";
    if (c.html.is_null())
      item.erase("ContentHtml");
    else
      item["ContentHtml"] = c.html;
    auto detail = detailOf(item);
    // Exactly one of the two views is made, so code that uses either must expect the other to be
    // null.
    EXPECT_EQ(detail->webView() != nullptr, c.web);
    EXPECT_EQ(detail->textView() != nullptr, !c.web);
    if (c.web) {
      // The web view has its text only after the loop has run the pending work.
      loop().runDue();
      EXPECT_NE(detail->webView()->documentText().find("粗体"), std::string::npos);
    } else {
      EXPECT_EQ(detail->textView()->text(), "      第一行 http://bus.test/a");
    }
    detail->view()->removeFromSuperview();
  }
}

TEST_F(NewsDetailPageTest, TheSpinnerTurnsWhileTheBodyAndItsPicturesLoad) {
  // The picture answers after one second with bytes that are no PNG. The spinner must wait for it
  // although the text is ready, and must stop although the picture fails.
  transport().replyAfter("http://bus.test/img/1.png", 1, "not a picture", 200, "image/png");
  Json item = newsItem(1);
  item["ContentHtml"] = R"(<p>正文</p><img src="http://bus.test/img/1.png" width="100">)";
  auto detail = detailOf(item);
  loop().runDue();
  ASSERT_TRUE(detail->spinner());
  EXPECT_TRUE(detail->spinner()->isAnimating());
  advance(1);
  EXPECT_FALSE(detail->spinner()->isAnimating());
  EXPECT_TRUE(detail->spinner()->isHidden());
  EXPECT_FALSE(driver.isAlertShown("")) << "a picture that fails is left out, not reported";
}

TEST_F(NewsDetailPageTest, ALongTitleWrapsAndPushesTheBodyDown) {
  Json shortItem = newsItem(1);
  Json longItem = newsItem(2);
  // Sixty wide letters without a space do not fit on one line, so the title has to break inside
  // the run as well.
  longItem["Title"] = std::string(60, 'W') + " 关于公交线路临时调整走向以及部分站点暂停停靠的通知";
  auto shortDetail = detailOf(shortItem);
  auto longDetail = detailOf(longItem);
  const double shortHeight = shortDetail->titleLabel()->frame().height();
  const double longHeight = longDetail->titleLabel()->frame().height();
  EXPECT_GT(longHeight, 1.5 * shortHeight);
  EXPECT_EQ(longDetail->titleLabel()->tag(), ZiXunDetail::kTitleTag);
  // The body starts 20 below the title but its lower edge stays at 504, so a longer title makes
  // the body shorter and does not push its end off the screen.
  EXPECT_EQ(longDetail->webView()->frame().origin.y, longHeight + 20);
  EXPECT_EQ(longDetail->webView()->frame().maxY(), 568 - 64);
}

TEST_F(NewsDetailPageTest, AWebLinkInThePlainTextCanBeTapped) {
  Json item = newsItem(1);
  item["ContentHtml"] = "System.Byte[]";
  item["Content"] = "详见 http://bus.test/notice 网页";
  auto detail = detailOf(item);
  const auto& text = detail->textView();
  // Where the link starts depends on the font, so the first line is probed every 4 points until a
  // hit. The match must be the bare address, without the space and word after it.
  bool found = false;
  for (double x = 0; x < text->frame().width() && !found; x += 4) {
    found = text->linkAtPoint({x, 10}) == "http://bus.test/notice";
  }
  EXPECT_TRUE(found);
}

// Mended: the round menu button covered the end of a news item's body, for
// good when the body fitted the screen and could not scroll.
TEST_F(NewsDetailPageTest, TheBodysLastLineScrollsClearOfTheMenuButton) {
  std::string manyParagraphs;
  for (int index = 0; index < 40; ++index) manyParagraphs += "<p>第" + std::to_string(index) + "段</p>";
  struct Case {
    const char* what;
    Json html;   // a null stands for an item without usable HTML
    bool swipe;  // to the second item, whose page is made after the menu
  };
  const Case cases[] = {{"a web page that fits", R"(<div style="height:400px"></div><p>末段</p>)", false},
                        {"a long web page, after a swipe", manyParagraphs + "<p>末段</p>", true},
                        {"long plain text", nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json item = newsItem(1);
    if (c.html.is_null()) {
      item["ContentHtml"] = "System.Byte[]";
      item["Content"] = std::string(3000, 'W') + " 末段";
    } else {
      item["ContentHtml"] = c.html;
    }
    // The same item twice, so that a swipe has a second page to go to and both pages have the same
    // body.
    std::vector<NewsRecord> list{NewsRecord::from(item), NewsRecord::from(item)};
    auto pager = std::dynamic_pointer_cast<AdvertisingDetail>(
        open(AdvertisingDetailLink{.ContentDict = list[0], .InfoArray = list, .CurrentIndex = 0}));
    if (c.swipe) ASSERT_TRUE(driver.drag({250, 300}, {-200, 0})) << driver.lastError();
    advance(1);
    auto detail = detailOn(*pager, c.swipe ? 1 : 0);
    ASSERT_TRUE(detail);
    // A text view is itself a scroll view, while a web view holds one inside. The reference stays
    // valid because detail keeps the page alive.
    ui::ScrollView& body =
        c.html.is_null() ? static_cast<ui::ScrollView&>(*detail->textView()) : *detail->webView()->scrollView();
    // Worked out anew at each call, since scrolling moves the end: a top at 100, a content height
    // of 600 and an offset of 200 put it at 500. The result is a strip one point high along the
    // body's last line.
    const auto bodyEnd = [&body] {
      const double end = body.frameInWindow().minY() + body.contentSize().height - body.contentOffset().y;
      return ui::Rect{0, end - 1, 320, 1};
    };
    // Shows first that this body needs no scrolling for its size and that its end does start out
    // covered. Without that, the check after scrolling would prove nothing.
    if (!c.swipe && !c.html.is_null()) {  // the page that fits
      ASSERT_LE(body.contentSize().height, body.frame().height());
      ASSERT_FALSE(clearOfMenuAndTicker(bodyEnd(), *pager->view())) << "its end under the button";
    }
    ASSERT_TRUE(fingerScrollsToTheEnd(driver, body)) << driver.lastError();
    EXPECT_TRUE(clearOfMenuAndTicker(bodyEnd(), *pager->view()));
    // Takes the pager away, so that the next case opens its own on the same root page.
    navigation->popViewController(false);
  }
}

// Needs no window, as plainBody is a static function from text to text. Blank space includes the
// ideographic space and the no-break space, but only at the ends: blank lines inside stay, and the
// second paragraph gets no indent. Empty or blank content still gives the six spaces.
TEST(ZiXunDetailTextTest, ThePlainBodyIsIndentedAfterTheBlankSpaceIsCut) {
  const std::pair<std::string, std::string> cases[] = {
      {"正文", "      正文"},
      {"\r\n  \t正文 \n", "      正文"},
      {"\u3000\u3000正文\u00a0", "      正文"},
      {"第一段\n\n第二段", "      第一段\n\n第二段"},
      {"", "      "},
      {" \n\t", "      "},
  };
  for (const auto& [content, body] : cases) EXPECT_EQ(ZiXunDetail::plainBody(content), body) << content;
}

}  // namespace
