/*
 * Checks the script commands that pull a list past its top or its end. A script is parsed and run
 * against a scroll view in a real window, while a delegate records how far the offset went during
 * each drag. A run gives back nothing on success and a failure with its line and reason otherwise,
 * so the tests read an empty result as a pass.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "UiFixture.h"
#include "ui/Driver.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"

namespace {

// Notes how far each drag pulled the list past its top and past its end.
class DragLog : public ui::ScrollViewDelegate {
 public:
  // Both extremes start at 0, so a lowest value below zero means the list was pulled past its top.
  struct Drag {
    double lowest = 0;
    double highest = 0;
  };
  std::vector<Drag> drags;

  void scrollViewWillBeginDragging(ui::ScrollView&) override { drags.emplace_back(); }
  void scrollViewDidScroll(ui::ScrollView& view) override {
    // Scrolling before the first drag has no entry to go into. Later movement, springing back
    // included, counts towards the latest drag.
    if (drags.empty()) return;
    drags.back().lowest = std::min(drags.back().lowest, view.contentOffset().y);
    drags.back().highest = std::max(drags.back().highest, view.contentOffset().y);
  }
};

class ScriptPullTest : public UiFixture {
 protected:
  ScriptPullTest() {
    auto page = std::make_shared<ui::ViewController>();
    show(std::make_shared<ui::NavigationController>(page));
    list = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, 320, 400});
    list->setTag(5);
    list->setContentSize({320, 1000});
    static_cast<ui::ScrollView&>(*list).setDelegate(log);
    page->view()->addSubview(list);
  }

  std::optional<script::ScriptFailure> run(const std::string& script) {
    // Each call gets a fresh runner, so nothing carries over from an earlier script.
    script::ScriptRunner runner;
    return runner.run(script::ScriptParser::parse(script));
  }

  std::shared_ptr<DragLog> log = std::make_shared<DragLog>();
  std::shared_ptr<ui::ScrollView> list;
};

TEST_F(ScriptPullTest, ParsesAnOptionalListTag) {
  const auto commands = script::ScriptParser::parse("pull-down\npull-up tag=5\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, script::ScriptCommand::Kind::PullDown);
  // Without a tag the command leaves the choice of list to the runner.
  EXPECT_FALSE(commands[0].tag);
  EXPECT_EQ(commands[1].kind, script::ScriptCommand::Kind::PullUp);
  EXPECT_EQ(commands[1].tag, 5);
}

TEST_F(ScriptPullTest, PullsTheListPastItsTopAndPastItsEnd) {
  ASSERT_FALSE(run("pull-down\npull-up tag=5\n"));
  ASSERT_EQ(log->drags.size(), 2u);
  EXPECT_LE(log->drags[0].lowest, -ui::Driver::kPullDistance + 1e-9);
  // The content is 1000 points high in a 400 point frame, so 1000 - 400 = 600 is the farthest
  // resting offset, and the pull has to go beyond it by the full distance.
  EXPECT_GE(log->drags[1].highest, 600 + ui::Driver::kPullDistance - 1e-9);
  EXPECT_EQ(list->contentOffset().y, 600) << "the list springs back within its content";
}

TEST_F(ScriptPullTest, AMissingListFailsTheLine) {
  const auto failure = run("pull-up tag=9\n");
  ASSERT_TRUE(failure);
  // Lines are counted from 1, and the reason names the tag that was not found.
  EXPECT_EQ(failure->line, 1);
  EXPECT_NE(failure->reason.find("tag 9"), std::string::npos);
}

}  // namespace
