/*
 * Checks what a share sends, from the composed sentence to the file in the outbox. The first two
 * tests call the text functions of Sharing directly. The page tests open the share sheet, press
 * one of its buttons through ui::Driver and then read the outbox, which is filled only once a
 * target is chosen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PngPixels.h"
#include "Sharing.h"
#include "ShellFixture.h"
#include "share/ShareKit.h"
#include "ui/Application.h"
#include "ui/Driver.h"
#include "ui/PngCodec.h"
#include "ui/Window.h"

namespace {

// The space ending this sentence and the one starting kClosing set off the page text. kStandAlone
// has neither, so it cannot be built by joining the two.
constexpr const char* kOpening = "我正在使用“公交通”查询平台。 ";
constexpr const char* kClosing = " 随时查看公交信息，乘车出行尽在掌握。";
constexpr const char* kStandAlone = "我正在使用“公交通”查询平台。随时查看公交信息，乘车出行尽在掌握。";
constexpr const char* kWelcome = "欢迎大家分享使用“公交通”。http://app.test/";

// A missing page text and an empty one both give the stand-alone sentence; "abc" is set between
// opening and closing. The welcome follows in every case.
TEST(ShareTextTest, WrapsThePageTextInTheFixedSentences) {
  struct Case {
    std::optional<std::string> pageText;
    std::string expected;
  };
  const Case cases[] = {
      {std::nullopt, std::string(kStandAlone) + kWelcome},
      {std::string(), std::string(kStandAlone) + kWelcome},
      {std::string("abc"), std::string(kOpening) + "abc" + kClosing + kWelcome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sharing::composeText(c.pageText, "公交通", "http://app.test/"), c.expected);
  }
  // Filling placeholders one after another would put a later value into the "%@" that came with
  // the name. The expected text keeps it in both places where the name appears.
  EXPECT_EQ(Sharing::composeText("x", "%@", "w"),
            "我正在使用“%@”查询平台。 x" + std::string(kClosing) + "欢迎大家分享使用“%@”。w")
      << "a name holding a placeholder is used as it stands";
}

// One result object passes through three states. The error fields are still filled when it turns
// to Cancel, so the empty line shows that leftover errors are not printed.
TEST(ShareTextTest, OnlyFinishedSharesLeaveAConsoleLine) {
  share::ShareResult result;
  result.state = share::ShareResult::Success;
  EXPECT_EQ(Sharing::resultLine(result), "分享成功");
  result.state = share::ShareResult::Fail;
  result.errorCode = -102;
  result.errorDescription = "无法写入分享文件";
  EXPECT_EQ(Sharing::resultLine(result), "分享失败,错误码:-102,错误描述:无法写入分享文件");
  result.state = share::ShareResult::Cancel;
  EXPECT_EQ(Sharing::resultLine(result), "");
}

// A window on screen, the configured name and address, and the outbox in
// the test's own data folder.
class SharingPageTest : public ShellFixture {
 protected:
  SharingPageTest() {
    useConfigWith(Json{{"AppName", "公交通"}, {"AppWebsite", "http://app.test/"}});
    // The kit is shared by the whole program, so what an earlier test left in it is dropped.
    share::ShareKit::shared().reset();
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
    // A red square over the first 100 points each way, for the screenshot test to find again in
    // the PNG.
    auto marker = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    marker->setBackgroundColor(ui::Color::rgb(255, 0, 0));
    window->addSubview(marker);
  }
  // Lets go of the window before the base destructor resets the application.
  ~SharingPageTest() override { window.reset(); }

  std::shared_ptr<ui::Window> window;
  ui::Driver driver;
};

TEST_F(SharingPageTest, ATextShareLandsInTheOutboxAsText) {
  // The second argument chooses the kind of share: true sends text, false a picture of the window.
  Sharing::share(std::string("12路 开往 火车站"), true);
  ASSERT_TRUE(driver.pressAlertButton("微信好友")) << driver.lastError();
  const auto files = outbox();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".txt");
  const std::string text = readFile(files[0]);
  EXPECT_NE(text.find("我的分享"), std::string::npos);
  EXPECT_NE(text.find(std::string(kOpening) + "12路 开往 火车站" + kClosing + kWelcome), std::string::npos);
  EXPECT_NE(text.find("http://app.test/"), std::string::npos);
}

TEST_F(SharingPageTest, ACancelledSheetWritesNothing) {
  Sharing::share(std::nullopt, true);
  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  EXPECT_TRUE(outbox().empty());
}

// makeContent() is examined first, for fields that cannot be read back from a PNG; the same
// arguments then go through the sheet.
TEST_F(SharingPageTest, AScreenshotShareSendsNoTextAndAPngOfTheWindow) {
  const share::ShareContent content = Sharing::makeContent(std::string("ignored"), false);
  EXPECT_TRUE(content.text.empty());
  EXPECT_EQ(content.mediaType, share::ShareContent::MediaType::Image);
  EXPECT_EQ(content.title, "我的分享");
  EXPECT_EQ(content.defaultContent, "分享内容");
  EXPECT_EQ(content.url, "http://app.test/");

  Sharing::share(std::string("ignored"), false);
  ASSERT_TRUE(driver.pressAlertButton("新浪微博")) << driver.lastError();
  const auto files = outbox();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  const std::string png = readFile(files[0]);
  ASSERT_TRUE(ui::PngCodec::looksLikePng(png));
  EXPECT_EQ(ui::PngCodec::pixelSize(png), (std::pair<int, int>{320, 568})) << "one pixel per point";

  // It shows what the window showed: the red square at its top left.
  const PngPixels image(files[0].string());
  ASSERT_TRUE(image.loaded());
  const PngPixels::Rgb pixel = image.at(50, 50);
  // Full red without green tells the marker from a white ground, where green is 255, and from a
  // black one, where red is 0.
  EXPECT_EQ(pixel.red, 255);
  EXPECT_EQ(pixel.green, 0);
}

}  // namespace
