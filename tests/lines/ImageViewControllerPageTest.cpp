/*
 * Drives the vehicle photo page through scripted network replies and a navigation stack, checking
 * which picture its image view ends up with. A test scripts its replies first, then calls open(),
 * which makes the page through the shared registry, pushes it and runs the loop. The checks read
 * the page's image and the URLs the transport was asked for.
 */
#include <gtest/gtest.h>

#include "ImageViewController.h"
#include "LinesFixture.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"

namespace {

// The Busid "苏A 80412" given in open() must arrive here as percent-encoded UTF-8: 苏 becomes
// %E8%8B%8F and the space %20.
constexpr const char* kPhotoUrl =
    "http://bus.test/BusService/Query_GetPic/?RouteID=12&Segmentid=1&StaionId=300&Busid=%E8%8B%8FA%2080412";

class ImageViewControllerPageTest : public LinesFixture {
 protected:
  ImageViewControllerPageTest() {
    ui::Application::shared().launch(nullptr);
    // The registry is shared between tests, so it is emptied before registering here and again in
    // the destructor.
    PageRegistry::resetShared();
    PageCatalogue::registerAll(PageRegistry::shared());
    navigation = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(navigation);
  }
  ~ImageViewControllerPageTest() override { PageRegistry::resetShared(); }

  std::shared_ptr<ImageViewController> open() {
    auto page = std::dynamic_pointer_cast<ImageViewController>(PageRegistry::shared().make(
        ImageViewControllerLink{.RouteID = "12", .Segmentid = "1", .StaionId = "300", .Busid = "苏A 80412"}));
    navigation->pushViewController(page, false);
    loop().runDue();
    return page;
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(ImageViewControllerPageTest, TheEscapedAddressIsLoadedOverTheNoPhotoPicture) {
  // The body is a JSON string with escaped slashes; the picture request matches only once each \/
  // has become /.
  transport().reply(kPhotoUrl, R"("http:\/\/bus.test\/img\/bus\/7.png")", 200, "text/plain");
  transport().reply("http://bus.test/img/bus/7.png", "not a picture", 200, "image/png");
  auto page = open();
  EXPECT_EQ(page->title(), "车况");
  EXPECT_EQ(transport().requestedUrlsContaining("Query_GetPic").size(), 1u);
  EXPECT_EQ(page->img()->frame(), (ui::Rect{10, 127, 300, 250}));
  EXPECT_EQ(transport().requestedUrlsContaining("img/bus/7.png").size(), 1u);
  // The picture that cannot be read leaves the placeholder in place.
  loop().runDue();
  EXPECT_EQ(page->img()->image().name(), "nopic.png");
}

TEST_F(ImageViewControllerPageTest, NoPhotoShowsTheNoPhotoPictureAndAFailureChangesNothing) {
  // Two quote characters, so a valid empty JSON string rather than an empty body.
  transport().reply(kPhotoUrl, R"("")");
  auto empty = open();
  EXPECT_EQ(empty->img()->image().name(), "nopic.png");
  navigation->popViewController(false);

  struct Case {
    const char* name;
    const char* body;
    int status;  // 0: no connection
  };
  // The first three bodies name x.png, so a request for it would show that a bad reply was used.
  const Case cases[] = {{"server error", R"("http:\/\/bus.test\/x.png")", 500},
                        {"garbage", "<<garbage>>http://bus.test/x.png", 200},
                        {"cut off", R"("http:\/\/bus.test\/x.png)", 200},
                        {"no connection", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transport().clearRules();
    if (c.status == 0) {
      transport().fail(kPhotoUrl);
    } else {
      transport().reply(kPhotoUrl, c.body, c.status);
    }
    auto failed = open();
    // A failure leaves no image at all, unlike the empty address above, which gives nopic.png.
    EXPECT_TRUE(failed->img()->image().isEmpty());
    EXPECT_TRUE(transport().requestedUrlsContaining("x.png").empty());
    EXPECT_TRUE(ui::Application::shared().toasts().empty());
    navigation->popViewController(false);
  }
}

TEST_F(ImageViewControllerPageTest, TheCloseButtonClosesThePage) {
  transport().reply(kPhotoUrl, R"("")");
  auto page = open();
  ASSERT_TRUE(driver.tapAt(page->closeButton()->frameInWindow().center()));
  // Only the root controller from the constructor remains.
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
