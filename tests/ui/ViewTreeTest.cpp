/*
 * Tests the view tree without a driver or a running application: the geometry of frames and scroll
 * offsets, and the rules for adding, ordering, finding and dropping views. Views are held by
 * shared pointers, and several tests depend on when the last one goes, since a parent owns its
 * subviews while a subview must notice when its parent is gone.
 */
#include "ui/ScrollView.h"
#include "ui/View.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ui::Point;
using ui::Rect;
using ui::View;

std::shared_ptr<View> makeView(Rect frame, int tag = 0) {
  auto view = std::make_shared<View>(frame);
  view->setTag(tag);
  return view;
}

TEST(ViewGeometryTest, CentreAndBoundsFollowTheFrame) {
  // The centre is the origin plus half the size: 10 + 50 and 20 + 25. Moving it to {160, 100}
  // works backwards to the origin 160 - 50 and 100 - 25, with the size unchanged.
  auto view = makeView({10, 20, 100, 50});
  EXPECT_EQ(view->center(), (Point{60, 45}));
  EXPECT_EQ(view->bounds(), (Rect{0, 0, 100, 50}));
  view->setCenter({160, 100});
  EXPECT_EQ(view->frame(), (Rect{110, 75, 100, 50}));
}

TEST(ViewGeometryTest, ConvertsThroughNestedViewsAndScrollOffsets) {
  auto window = std::make_shared<ui::Window>();
  auto page = makeView({0, 64, 320, 504});
  auto scroll = std::make_shared<ui::ScrollView>(Rect{0, 100, 320, 200});
  scroll->setContentSize({320, 1000});
  auto row = makeView({10, 300, 300, 44});
  window->addSubview(page);
  page->addSubview(scroll);
  scroll->addSubview(row);

  // The y values add up along the chain: 300 in the scroll view, 100 in the page and 64 in the
  // window make 464. Scrolling by 250 takes that off again, giving 214.
  EXPECT_EQ(row->frameInWindow(), (Rect{10, 464, 300, 44}));
  scroll->setContentOffset({0, 250});
  EXPECT_EQ(row->frameInWindow(), (Rect{10, 214, 300, 44}));
  // Stops at the page, so its own 64 points do not count: 5 + 300 - 250 + 100 = 155.
  EXPECT_EQ(row->convertPointToView({5, 5}, page.get()), (Point{15, 155}));
  EXPECT_EQ(page->convertPointFromView({0, 0}, row.get()), (Point{10, 150}));
  EXPECT_EQ(row->window(), window.get());
}

TEST(ViewTreeTest, ViewWithTagSearchesDepthFirstInOrder) {
  auto root = makeView({}, 1);
  auto first = makeView({}, 2);
  auto deepInFirst = makeView({}, 7);
  auto second = makeView({}, 7);
  root->addSubview(first);
  first->addSubview(deepInFirst);
  root->addSubview(second);

  // Both views carry tag 7. The deeper one wins because the first branch is searched to its end
  // before the second is looked at.
  EXPECT_EQ(root->viewWithTag(7), deepInFirst);
  EXPECT_EQ(root->viewWithTag(1), root);
  EXPECT_EQ(second->viewWithTag(7), second);
  EXPECT_EQ(root->viewWithTag(99), nullptr);
}

TEST(ViewTreeTest, AddingMovesAViewAndRefusesLoops) {
  auto a = makeView({});
  auto b = makeView({});
  auto child = makeView({});
  a->addSubview(child);
  b->addSubview(child);
  EXPECT_TRUE(a->subviews().empty());
  EXPECT_EQ(child->superview(), b.get());

  child->addSubview(b);  // b holds child: this would make a loop
  EXPECT_TRUE(child->subviews().empty());
  EXPECT_EQ(b->superview(), nullptr);
}

TEST(ViewTreeTest, ReorderingKeepsEveryViewOnce) {
  auto root = makeView({});
  auto a = makeView({}, 1);
  auto b = makeView({}, 2);
  auto c = makeView({}, 3);
  root->addSubview(a);
  root->addSubview(b);
  root->addSubview(c);
  // The order goes from a, b, c to b, c, a, and sending c to the back then gives c, b, a; the last
  // subview is the frontmost.
  root->bringSubviewToFront(a);
  root->sendSubviewToBack(c);
  ASSERT_EQ(root->subviews().size(), 3u);
  EXPECT_EQ(root->subviews()[0], c);
  EXPECT_EQ(root->subviews()[1], b);
  EXPECT_EQ(root->subviews()[2], a);
}

TEST(ViewTreeTest, ASubviewForgetsASuperviewThatIsGone) {
  auto child = makeView({});
  {
    auto parent = makeView({});
    parent->addSubview(child);
    ASSERT_NE(child->superview(), nullptr);
  }
  EXPECT_EQ(child->superview(), nullptr);
  EXPECT_EQ(child->frameInWindow(), (Rect{0, 0, 0, 0}));
}

TEST(ViewTreeTest, RemovingTheLastOwnedViewInsideItsOwnActionIsSafe) {
  auto parent = makeView({0, 0, 100, 100});
  std::weak_ptr<View> weak;
  {
    auto child = makeView({0, 0, 10, 10});
    weak = child;
    // The action captures a raw pointer because a shared one would make the view own itself
    // through its action, and it would never be destroyed.
    child->setTapAction([raw = child.get()] { raw->removeFromSuperview(); });
    parent->addSubview(child);
  }
  // The temporary from lock() keeps the view alive until the end of this statement, although its
  // action drops the parent's reference midway. Only then does the weak pointer expire.
  weak.lock()->performTap();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(parent->subviews().empty());
}

}  // namespace
