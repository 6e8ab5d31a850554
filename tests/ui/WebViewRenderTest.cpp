/*
 * Loads documents into a web view, draws the window to PNG files and checks pixels, text, link
 * positions and the order of load reports. A recording delegate collects the reports, a fake
 * transport answers or fails the requests, and advancing the clock lets pending work run. Loads
 * report nothing until the clock moves, so tests advance it before they look at events or render.
 * Points in documents and taps are doubled in the pictures: a 40-point line takes 80 pixel rows.
 */
#include "FakeTransport.h"
#include "PngFiles.h"
#include "PngPixels.h"
#include "RenderFixture.h"
#include "ui/Application.h"
#include "ui/ScrollView.h"
#include "ui/WebView.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using ui::Color;
using ui::Point;

// Records what a web view reports, in order.
class RecordingWebDelegate : public ui::WebViewDelegate {
 public:
  bool webViewShouldStartLoad(ui::WebView&, const std::string& url, ui::WebViewNavigationType type) override {
    asked.push_back(url);
    // Holds the type of the latest question only, so it tells whether the last load asked about
    // came from a tapped link.
    askedForTap = type == ui::WebViewNavigationType::LinkClicked;
    // The answer given to the web view; with false the load must not go ahead.
    return allowLinks;
  }
  void webViewDidStartLoad(ui::WebView&) override { events.push_back("start"); }
  void webViewDidFinishLoad(ui::WebView&) override { events.push_back("finish"); }
  void webViewDidFailLoad(ui::WebView&, const ui::WebViewError& error) override {
    events.push_back("fail");
    lastError = error;
  }

  bool allowLinks = true;
  bool askedForTap = false;
  std::vector<std::string> asked;
  std::vector<std::string> events;
  ui::WebViewError lastError;
};

// A page-sized web view on a white page of the window; lengths in the
// documents are fixed so that rows fall on known pixels (2 per point).
class WebViewRenderTest : public RenderFixture {
 protected:
  // With margins gone and the line height fixed, paragraph n of one line starts at point 40 × n,
  // which is pixel row 80 × n. Tests that measure rows rely on this.
  static constexpr const char* kRows = "<style>body{margin:0} p{margin:0;line-height:40px;font-size:20px}</style>";

  WebViewRenderTest() {
    page = std::make_shared<ui::View>(ui::Window::screenBounds());
    // Empty areas must be pure white, because ink is counted as pixels that differ from 255, 255,
    // 255.
    page->setBackgroundColor(Color::whiteColor());
    window->addSubview(page);
    web = std::make_shared<ui::WebView>(ui::Rect{0, 0, 320, 500});
    web->setDelegate(delegate);
    page->addSubview(web);
  }

  static std::string pngBytes(int width, int height, double red, double green, double blue) {
    TemporaryFolder folder;
    const std::string path = folder.file("picture.png");
    PngFiles::writeSolid(path, width, height, red, green, blue);
    // Opened in binary mode so that no byte of the picture is translated. The content is copied
    // into the returned string while the folder object still exists.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Dark pixels (text) in a band of rows, in pixels.
  static int inkIn(const PngPixels& png, int top, int height) {
    // Spans the full width of the picture and counts whatever is not white, so coloured areas
    // would count as ink too.
    return png.countDifferent(0, top, png.width(), height, 255, 255, 255);
  }

  std::shared_ptr<ui::View> page;
  std::shared_ptr<ui::WebView> web;
  // Made before the constructor body, which hands it to the web view.
  std::shared_ptr<RecordingWebDelegate> delegate = std::make_shared<RecordingWebDelegate>();
};

TEST_F(WebViewRenderTest, ABoldRunIsDrawnHeavierThanThePlainTextBesideIt) {
  web->loadHTMLString(std::string(kRows) + "<p><b>线路调整通知线路调整</b></p><p>线路调整通知线路调整</p><p></p>");
  EXPECT_TRUE(delegate->events.empty()) << "reported inside the load call";
  advance(0.1);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
  EXPECT_EQ(web->documentText(), "线路调整通知线路调整 线路调整通知线路调整");

  PngPixels png(render("web-bold.png"));
  ASSERT_TRUE(png.loaded());
  // The bold paragraph fills pixel rows 0 to 79 and the plain one rows 80 to 159, with the same
  // characters in both, so only the weight can make the difference.
  const int bold = inkIn(png, 0, 80);
  const int plain = inkIn(png, 80, 80);
  EXPECT_GT(plain, 300) << "the plain row is not drawn";
  // Bold needs more than a fifth more ink: with 500 plain pixels it must pass 600. The check
  // before this one keeps an undrawn plain row from making the comparison pass trivially.
  EXPECT_GT(bold, plain * 6 / 5) << "the bold row is no heavier than the plain one";
  // Starts 10 rows below the second paragraph; the empty third one must draw nothing.
  EXPECT_EQ(inkIn(png, 170, 200), 0) << "ink below the text";
}

// Mended: lines began with "，" and "。", which the engine took for words of
// their own. Each width below once put one of them at the start of a line.
// Every line of 20-point characters here begins with an ideograph, whose ink
// reaches into the upper half of its cell, where a comma or a full stop has
// none.
TEST_F(WebViewRenderTest, NoLineOfChineseTextBeginsWithClosingPunctuation) {
  const std::string paragraph = "线路调整通知，线路调整通知线路。路调整通知线路调整通，路线调整通知线路调整。";
  // At 20 points a character these widths hold 5, 6, 13 and 15 characters to a line.
  for (const int width : {100, 120, 260, 300}) {
    SCOPED_TRACE("width " + std::to_string(width));
    web->loadHTMLString(std::string(kRows) + "<p style='width:" + std::to_string(width) + "px'>" + paragraph +
                        "</p>");
    advance(0.1);
    PngPixels png(render("web-punctuation.png"));
    ASSERT_TRUE(png.loaded());
    int lines = 0;
    // Steps through the picture one 80-pixel line at a time and ends at the first band without
    // ink, so the number of lines need not be known beforehand.
    for (int top = 0; inkIn(png, top, 80) > 0; top += 80, ++lines) {
      // A 20-point cell in the middle of a 40-point line covers roughly pixel rows 20 to 59. Rows
      // 16 to 37 therefore take in nearly all of its upper half, and 40 pixels are the width of
      // one character.
      const int upperHalfOfFirstCell = png.countDifferent(0, top + 16, 40, 22, 255, 255, 255);
      EXPECT_GT(upperHalfOfFirstCell, 20) << "line " << lines + 1 << " begins with punctuation";
    }
    // The paragraph has 38 characters, so width 100 needs at least 760 / 100, rounded down to 7
    // lines. This also catches a walk that ended too early and checked too little.
    EXPECT_GE(lines, 38 * 20 / width) << "the paragraph wraps at its width";
  }
}

TEST_F(WebViewRenderTest, ListItemsAreIndentedBehindTheirMarkers) {
  web->loadHTMLString(std::string(kRows) +
                      "<style>ul,ol{margin:0;padding-left:40px} li{line-height:40px;font-size:20px}</style>"
                      "<ul><li>首班</li><li>末班</li></ul><ol><li>一号线</li><li>二号线</li></ol>");
  advance(0.1);
  PngPixels png(render("web-list.png"));
  ASSERT_TRUE(png.loaded());
  for (int item = 0; item < 4; ++item) {
    const int top = item * 80;
    SCOPED_TRACE("item " + std::to_string(item));
    // The 40 points of padding are pixels 0 to 79, where only the marker may stand; the item's
    // text begins at pixel 80.
    EXPECT_GT(png.countDifferent(0, top, 80, 80, 255, 255, 255), 10) << "no marker left of the text";
    EXPECT_GT(png.countDifferent(80, top, 200, 80, 255, 255, 255), 100) << "no text behind the indent";
  }
  // Four items of 80 rows end at row 320, so nothing may be drawn from 330 on.
  EXPECT_EQ(inkIn(png, 330, 300), 0);
  EXPECT_EQ(web->documentText(), "首班 末班 一号线 二号线");
}

TEST_F(WebViewRenderTest, TableCellsStandSideBySideWithTheirBackgroundsAndBorders) {
  web->loadHTMLString(
      "<style>body{margin:0} table{border-collapse:collapse} td{width:100px;height:50px;padding:0;"
      "border:2px solid #000}</style>"
      "<table><tr><td style='background:#ff0000'>甲</td><td style='background:#0000ff'>乙</td></tr>"
      "<tr><td>丙</td><td>丁</td></tr></table>");
  advance(0.1);
  PngPixels png(render("web-table.png"));
  ASSERT_TRUE(png.loaded());
  // In points these are {20, 30} and {130, 30}, one inside each cell of the first row.
  const auto left = png.at(40, 60), right = png.at(260, 60);
  EXPECT_GT(left.red, 200);
  EXPECT_LT(left.blue, 50);
  EXPECT_GT(right.blue, 200);
  EXPECT_LT(right.red, 50);
  // The second row lies under the first, white with its border.
  const auto below = png.at(40, 160);
  // The three channels of pure white add up to 765, so more than 700 means a nearly white pixel.
  EXPECT_GT(below.red + below.green + below.blue, 700);
  EXPECT_GT(png.countDifferent(0, 100, 440, 120, 255, 255, 255), 400) << "the second row's borders and text";
  // Two cells of 100 points and three shared borders of 2 make 206 points, or 412 pixels, so the
  // picture must be blank from 460 on.
  EXPECT_EQ(png.countDifferent(460, 0, 100, 240, 255, 255, 255), 0) << "the table is wider than its cells";
}

// News tables carry their grid in the border attribute alone.
TEST_F(WebViewRenderTest, ATableBorderAttributeRulesTheTableAndEveryCell) {
  struct Case {
    const char* attribute;
    bool ruled;
  };
  // The bare attribute without a value must rule the table just as 1 does, while 0 and no
  // attribute at all leave it without lines.
  const Case cases[] = {{" border='1'", true}, {" border", true}, {" border='0'", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attribute);
    web->loadHTMLString(std::string("<style>body{margin:0} td{width:100px;height:50px;padding:0}</style><table") +
                        c.attribute + "><tr><td></td><td></td></tr><tr><td></td><td></td></tr></table>");
    advance(0.1);
    PngPixels png(render("web-table-border.png"));
    ASSERT_TRUE(png.loaded());
    // The empty cells leave only their rules to see: a line between the
    // two columns and one between the two rows.
    const int between = png.countDifferent(196, 20, 16, 160, 255, 255, 255);
    const int across = png.countDifferent(20, 96, 160, 16, 255, 255, 255);
    if (c.ruled) {
      EXPECT_GT(between, 100) << "no rule between the columns";
      EXPECT_GT(across, 100) << "no rule between the rows";
    } else {
      // The sum is zero only when both strips are blank, as neither count can be negative.
      EXPECT_EQ(between + across, 0);
    }
  }
}

TEST_F(WebViewRenderTest, APictureIsFetchedOnceAndDrawnWhenItArrivesBeforeTheLoadFinishes) {
  transport().replyAfter("http://pic.test/img/news/7.png", 1.0, pngBytes(100, 50, 0, 0.8, 0), 200, "image/png");
  web->loadHTMLString("<style>body{margin:0}</style><p style='margin:0'><img src='../img/news/7.png'></p>"
                      "<p style='margin:0'><img src='http://pic.test/img/news/7.png'></p>",
                      "http://pic.test/news/index.html");
  // Half a second in, the reply due after one second is still outstanding, so the load has started
  // but may not finish.
  advance(0.5);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start"})) << "finished before its picture";
  EXPECT_TRUE(web->isLoading());
  const double heightBefore = web->scrollView()->contentSize().height;

  advance(1.0);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(transport().requestedUrlsContaining("img/news/7.png").size(), 1u) << "the picture was fetched twice";
  // Two pictures of 50 points stacked need at least 100, and the height must also have grown since
  // before they arrived, which shows that the document was laid out again.
  EXPECT_GE(web->scrollView()->contentSize().height, std::max(100.0, heightBefore + 1))
      << "the layout kept no room for the pictures";

  PngPixels png(render("web-picture.png"));
  ASSERT_TRUE(png.loaded());
  // In points these are {50, 25} and {50, 75}, the middles of the first and second picture.
  const auto first = png.at(100, 50), second = png.at(100, 150);
  EXPECT_GT(first.green, 150);
  EXPECT_LT(first.red, 50);
  EXPECT_GT(second.green, 150);
  // A picture 100 points wide ends at pixel 200; the strip from 220 on must stay white.
  EXPECT_EQ(png.countDifferent(220, 0, 300, 200, 255, 255, 255), 0) << "the picture is drawn too wide";
}

TEST_F(WebViewRenderTest, APictureThatCannotBeFetchedIsLeftOutAndTheLoadStillFinishes) {
  // The pattern makes all requests to this host fail, the picture's included.
  transport().fail("http://pic.test/*");
  web->loadHTMLString(std::string(kRows) + "<p>正文</p><img src='http://pic.test/missing.png'>");
  advance(31);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
  EXPECT_EQ(web->documentText(), "正文");
}

TEST_F(WebViewRenderTest, ATappedWebLinkIsOfferedToTheDelegateAndThenLoaded) {
  transport().reply("http://bus.test/news/next.html", "<html><body><p>第二页</p></body></html>", 200,
                    "text/html; charset=utf-8");
  web->loadHTMLString(std::string(kRows) + "<p><a href='next.html'>下一页</a></p><p>正文</p>",
                      "http://bus.test/news/first.html");
  advance(0.1);
  // The relative link is resolved against the page's address, so the query gives the full URL.
  EXPECT_EQ(web->linkAtPoint({20, 20}), "http://bus.test/news/next.html");
  EXPECT_EQ(web->linkAtPoint({20, 60}), "") << "plain text is no link";
  // The link's three characters of 20 points end at x 60, and the rest of its line does not belong
  // to it.
  EXPECT_EQ(web->linkAtPoint({300, 20}), "") << "beside the link's text";

  delegate->allowLinks = false;
  ASSERT_TRUE(driver.tapAt({20, 20}));
  advance(0.1);
  EXPECT_EQ(delegate->asked, (std::vector<std::string>{"http://bus.test/news/next.html"}));
  EXPECT_TRUE(delegate->askedForTap);
  // The page itself came from a string and made no request, so an empty list proves that the
  // refused tap fetched nothing.
  EXPECT_TRUE(transport().requestedUrls().empty()) << "a refused link was loaded";

  delegate->allowLinks = true;
  // Drops the reports of the first page, so that the list below holds only those of the followed
  // link.
  delegate->events.clear();
  ASSERT_TRUE(driver.tapAt({20, 20}));
  advance(0.1);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
  EXPECT_EQ(web->currentURL(), "http://bus.test/news/next.html");
  EXPECT_EQ(web->documentText(), "第二页");
}

TEST_F(WebViewRenderTest, ATappedTelephoneLinkGoesToTheApplication) {
  web->loadHTMLString(std::string(kRows) + "<p>热线</p><p><a href='tel:025-84000000'>025-84000000</a></p>");
  advance(0.1);
  // Point y 60 is in the second 40-point row, where the telephone link stands.
  ASSERT_TRUE(driver.tapAt({20, 60}));
  // The address arrives as the document wrote it, with its hyphen. The web view stays on its page,
  // as the unchanged text shows.
  EXPECT_EQ(ui::Application::shared().openedURLs(), (std::vector<std::string>{"tel:025-84000000"}));
  EXPECT_EQ(web->documentText(), "热线 025-84000000") << "the view left its page";
}

struct FailedAddress {
  // Becomes part of the test's name and of the picture's file name, so it should keep to letters,
  // digits and underscores, as GoogleTest requires of parameter names.
  const char* name;
  bool unreachable;
  // Read only when the address is reachable; the unreachable case carries a 0 that is not used.
  int status;
};

class WebViewAddressFailureTest : public WebViewRenderTest, public ::testing::WithParamInterface<FailedAddress> {};

TEST_P(WebViewAddressFailureTest, FailsThroughTheDelegateAndKeepsThePageShown) {
  // A page has to be on show first, since the test is about keeping it when the next load fails.
  web->loadHTMLString(std::string(kRows) + "<p>上一页</p>");
  advance(0.1);
  const std::string address = "http://down.test/legal";
  if (GetParam().unreachable) {
    transport().fail(address);
  } else {
    // An error status comes with a readable body here. The load must count as failed all the same,
    // and "Server Error" must not replace the page.
    transport().reply(address, "<html><body>Server Error</body></html>", GetParam().status, "text/html");
  }
  delegate->events.clear();
  web->loadRequest(address);
  // The loading state is set within the call, before the loop has run or anything has been
  // reported.
  EXPECT_TRUE(web->isLoading());
  advance(1);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "fail"}));
  EXPECT_FALSE(web->isLoading());
  EXPECT_FALSE(delegate->lastError.description.empty());
  EXPECT_EQ(delegate->lastError.url, address);
  EXPECT_EQ(web->documentText(), "上一页") << "a failure replaced the page";
  PngPixels png(render(std::string("web-fail-") + GetParam().name + ".png"));
  // The text check asks the document; this one makes sure the old page is also still drawn, with
  // ink in its first line.
  EXPECT_GT(inkIn(png, 0, 80), 100);
}

// The last argument names the instances after their cause, such as Causes/…/status404, instead of
// by index.
INSTANTIATE_TEST_SUITE_P(Causes, WebViewAddressFailureTest,
                         ::testing::Values(FailedAddress{"unreachable", true, 0}, FailedAddress{"status500", false, 500},
                                           FailedAddress{"status404", false, 404}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebViewRenderTest, AnAddressThatCannotBeFormedFailsOnTheLoop) {
  // The space keeps this from forming a valid address. The failure is not reported inside the call
  // but on the loop, after a start, so a delegate sees the same sequence as for a failed request.
  web->loadRequest("http://bus.test/有 空格");
  EXPECT_TRUE(delegate->events.empty());
  advance(0.1);
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "fail"}));
}

TEST_F(WebViewRenderTest, ALaterLoadSilencesTheOneItReplaced) {
  // The reply is due after 2 seconds and the test waits 3, so the replaced load has its chance to
  // interfere.
  transport().replyAfter("http://bus.test/slow.html", 2, "<p>慢</p>", 200, "text/html");
  web->loadRequest("http://bus.test/slow.html");
  web->loadHTMLString("<p>快</p>");
  advance(3);
  // One start and one finish in all: the replaced load reports neither its start nor an end.
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"start", "finish"}));
  EXPECT_EQ(web->documentText(), "快");
}

TEST_F(WebViewRenderTest, ScaledToFitAWideDocumentShowsItsWholeWidth) {
  const std::string wide = "<style>body{margin:0}</style><div style='width:640px;height:200px;background:#00c000'></div>";
  web->loadHTMLString(wide);
  advance(0.1);
  EXPECT_EQ(web->scrollView()->contentSize().width, 640) << "unscaled, it scrolls sideways";

  web->setScalesPageToFit(true);
  // Fitting 640 points into 320 halves the document, so its height falls from 200 to 100. The new
  // size holds at once, without another load or a turn of the loop.
  EXPECT_EQ(web->scrollView()->contentSize().width, 320);
  EXPECT_EQ(web->scrollView()->contentSize().height, 100);
  PngPixels png(render("web-fit.png"));
  ASSERT_TRUE(png.loaded());
  EXPECT_GT(png.at(630, 190).green, 150) << "the right edge of the document";
  // Pixel row 230 is point 115, below the scaled document, where the white page shows. Row 190 on
  // the next line is point 95, still inside it, and there a low red value tells the green from
  // white.
  EXPECT_GT(png.at(5, 230).green, 200) << "below the scaled document";
  EXPECT_LT(png.at(5, 190).red, 50);
}

TEST_F(WebViewRenderTest, ALongDocumentScrollsInItsScrollView) {
  std::string html = kRows;
  for (int i = 0; i < 40; ++i) html += "<p>第" + std::to_string(i) + "段</p>";
  web->loadHTMLString(html);
  advance(0.1);
  // Forty paragraphs of 40 points make 1600, well beyond the view's height of 500.
  EXPECT_EQ(web->scrollView()->contentSize().height, 1600);
  web->scrollView()->setContentOffset({0, 1200});
  EXPECT_EQ(web->linkAtPoint({20, 20}), "");
  PngPixels png(render("web-scrolled.png"));
  // Looks at the top line of the view after scrolling, so content must be drawn at its shifted
  // position and not only where it first stood.
  EXPECT_GT(inkIn(png, 0, 80), 100) << "nothing drawn after scrolling";
}

}  // namespace
