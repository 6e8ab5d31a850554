/*
 * Checks the loading overlays that lie over a page while its requests run. LoadingPage::load shows
 * one overlay per request and each reply or failure takes one away, so the number left equals the
 * number of requests under way, though no overlay belongs to a particular request. The test
 * transport decides when an answer comes, and advance() moves the time to it.
 */
#include "HttpRequest.h"
#include "ProgressHud.h"
#include "UiFixture.h"
#include "ui/ActivityIndicator.h"
#include "ui/ProgressOverlay.h"
#include "ui/ViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A page that loads under the overlay as every page does: shown over its
// view and tagged before the request starts, one removed per reply or failure.
class LoadingPage : public ui::ViewController {
 public:
  void load(const std::string& url) {
    ProgressHud::show(view(), ProgressHud::kWaitLabel);
    auto request = net::HttpRequest::requestWithURL(url);
    request->setTimeOutSeconds(10);
    request->setDidFinish([this](net::HttpRequest&) { ProgressHud::remove(*view()); });
    request->setDidFail([this](net::HttpRequest&) { ProgressHud::remove(*view()); });
    request->startAsynchronous();
    requests_.push_back(request);
  }
  // The callbacks hold a bare this, so a request still under way has to be cut off here; its reply
  // would otherwise call into a destroyed page.
  ~LoadingPage() override {
    for (const auto& request : requests_) request->clearDelegatesAndCancel();
  }

 private:
  // Finished requests stay in the list as well; nothing takes them out before the page goes.
  std::vector<std::shared_ptr<net::HttpRequest>> requests_;
};

class ProgressHudPageTest : public UiFixture {
 protected:
  ProgressHudPageTest() {
    page = std::make_shared<LoadingPage>();
    show(page);
    window->layoutTree();
  }

  // Looks at direct subviews only and asks for both the tag and the type, so another view carrying
  // the same tag is not counted.
  int overlaysOn(const ui::View& view) const {
    int count = 0;
    for (const auto& child : view.subviews()) {
      if (child->tag() == ProgressHud::kTag && std::dynamic_pointer_cast<ui::ProgressOverlay>(child)) ++count;
    }
    return count;
  }

  std::shared_ptr<LoadingPage> page;
};

TEST_F(ProgressHudPageTest, TheOverlayCoversTheGivenViewWithItsLabelAndIsLeftUntagged) {
  auto table = std::make_shared<ui::View>(ui::Rect{0, 100, 320, 200});
  page->view()->addSubview(table);
  auto overlay = ProgressHud::showHUDAddedTo(table, "加载中...", true);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->superview(), table.get());
  // The frame is in the table's own coordinates: the table's 100-point offset on the page does not
  // appear, only its size.
  EXPECT_EQ(overlay->frame(), (ui::Rect{0, 0, 320, 200}));
  EXPECT_EQ(overlay->labelText(), "加载中...");
  // Unlike show(), this call sets no tag, so remove(), which searches by tag, cannot be relied on
  // to find the overlay; the caller keeps the returned pointer.
  EXPECT_EQ(overlay->tag(), 0);
  EXPECT_FALSE(overlay->isHidden());
  EXPECT_EQ(ProgressHud::showHUDAddedTo(nullptr, "加载中...", true), nullptr);
}

TEST_F(ProgressHudPageTest, EachReplyOrFailureRemovesOneOverlay) {
  transport().replyAfter("http://bus.test/first", 1, "[]");
  transport().fail("http://bus.test/second");  // fails at once, on the loop
  transport().replyAfter("http://bus.test/third", 3, "[]");
  page->load("http://bus.test/first");
  page->load("http://bus.test/second");
  page->load("http://bus.test/third");
  EXPECT_EQ(overlaysOn(*page->view()), 3);

  // The failure was waiting for the loop, so all three were still counted above. At 0.1 it has
  // come and 2 are left, at 1.1 the first reply leaves 1, at 3.1 the third leaves 0.
  advance(0.1);
  EXPECT_EQ(overlaysOn(*page->view()), 2);
  advance(1);
  EXPECT_EQ(overlaysOn(*page->view()), 1);
  advance(2);
  EXPECT_EQ(overlaysOn(*page->view()), 0);
}

TEST_F(ProgressHudPageTest, RemovalIsImmediateAndTakesTheFirstTaggedViewDepthFirst) {
  auto table = std::make_shared<ui::View>(ui::Rect{0, 100, 320, 200});
  page->view()->addSubview(table);
  auto inTable = ProgressHud::show(table, ProgressHud::kWaitLabel);
  auto onPage = ProgressHud::show(page->view(), ProgressHud::kWaitLabel);
  EXPECT_EQ(onPage->tag(), ProgressHud::kTag);

  // The table comes before the page's own overlay among the subviews, so the search goes down into
  // it and meets inTable first, although that one lies a level deeper.
  EXPECT_TRUE(ProgressHud::remove(*page->view()));
  EXPECT_EQ(inTable->superview(), nullptr);  // no hide animation
  EXPECT_EQ(onPage->superview(), page->view().get());
  EXPECT_TRUE(ProgressHud::remove(*page->view()));
  EXPECT_EQ(onPage->superview(), nullptr);
}

TEST_F(ProgressHudPageTest, ARemovalFindsNothingOnTheWindowAndDoesNothingWithoutAnOverlay) {
  // The line and station pages put their spinners on the window itself.
  auto spinner = std::make_shared<ui::ActivityIndicator>();
  spinner->setTag(ProgressHud::kTag);
  window->addSubview(spinner);
  const std::size_t before = page->view()->subviews().size();

  // The search goes down from the given view, so a spinner with the same tag on the window, above
  // the page's view, is out of its reach.
  EXPECT_FALSE(ProgressHud::remove(*page->view()));
  EXPECT_EQ(spinner->superview(), window.get());
  EXPECT_EQ(page->view()->subviews().size(), before);
}

}  // namespace
