/*
 * Checks the page that shows a QR code by kind, and the picture files behind it. The page is
 * opened through its link and popped again for each kind, so each starts from the same stack. The
 * last test leaves the page aside and decodes the files straight from the source tree.
 */
#include <gtest/gtest.h>

#include "AboutPagesFixture.h"
#include "QRCodeViewController.h"
#include "scanner/QrDecoder.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationItem.h"

namespace {

class QRCodeViewControllerPageTest : public AboutPagesFixture {};

TEST_F(QRCodeViewControllerPageTest, EachKnownKindShowsItsTitlePictureAndCaption) {
  struct Case {
    std::optional<int> kind;
    QRCodeViewController::Kind shown;
  };
  const Case cases[] = {
      {std::nullopt, QRCodeViewController::kDownload},
      {0, QRCodeViewController::kDownload},
      {1, QRCodeViewController::kPublicAccount},
  };
  for (const auto& c : cases) {
    QRCodeViewControllerLink link;
    // Without a kind the link keeps its own default, which must lead to the same page as 0.
    if (c.kind) link.ShowType = *c.kind;
    auto page = open<QRCodeViewController>(link);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), c.shown.title);
    EXPECT_EQ(page->iv_QRCode()->image().name(), c.shown.picture);
    // A matching name does not prove that a picture was found, so the image must have content too.
    EXPECT_FALSE(page->iv_QRCode()->image().isEmpty());
    EXPECT_EQ(page->lbl_Text()->text(), c.shown.caption);
    EXPECT_EQ(barImage(page->navigationItem().leftBarButtonItem()), "iconbackbutton");
    EXPECT_EQ(barImage(page->navigationItem().rightBarButtonItem()), "iconhome");
    navigation->popViewController(false);
  }
  // The loop compares the page with these same constants and would follow any change to them; the
  // literals pin the values.
  EXPECT_EQ(std::string(QRCodeViewController::kPublicAccount.title), "Tavelo公众号");
  EXPECT_EQ(std::string(QRCodeViewController::kPublicAccount.picture), "WXQRCode");
}

TEST_F(QRCodeViewControllerPageTest, AnUnknownKindLeavesTheBarePage) {
  // The nearest values on either side of the known kinds 0 and 1. The page still opens, but
  // without bar buttons, so the test pops it itself.
  for (const int kind : {2, -1}) {
    auto page = open<QRCodeViewController>(QRCodeViewControllerLink{.ShowType = kind});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "");
    EXPECT_FALSE(page->navigationItem().leftBarButtonItem());
    EXPECT_FALSE(page->navigationItem().rightBarButtonItem());
    EXPECT_TRUE(page->iv_QRCode()->image().isEmpty());
    EXPECT_EQ(page->lbl_Text()->text(), "");
    navigation->popViewController(false);
  }
}

// The shipped pictures are real codes of the addresses they stand for, at
// both scales.
TEST_F(QRCodeViewControllerPageTest, TheShippedPicturesDecodeToTheirAddresses) {
  const std::pair<const char*, const char*> pictures[] = {
      {"AppQRCode", "http://127.0.0.1:18080/app"},
      {"WXQRCode", "http://127.0.0.1:18080/app/account"},
  };
  for (const auto& [picture, address] : pictures) {
    for (const char* suffix : {".png", "@2x.png"}) {
      const std::string path = std::string(BUSRIDER_SOURCE_DIR "/Resources/images/") + picture + suffix;
      const auto result = scanner::QrDecoder::decodeFile(path);
      ASSERT_EQ(result.status, scanner::QrDecodeResult::Status::Found) << path;
      // Compared as a whole list: the picture must hold exactly one code.
      EXPECT_EQ(result.texts, std::vector<std::string>{address}) << path;
    }
  }
}

}  // namespace
