#include "UiFixture.h"
#include "ui/AlertView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

#include <gtest/gtest.h>

namespace {

class DriverTest : public UiFixture {
 protected:
  DriverTest() {
    home = std::make_shared<ui::ViewController>();
    home->setTitle("公交");
    show(std::make_shared<ui::NavigationController>(home));
  }

  std::shared_ptr<ui::Button> addButton(ui::View& parent, const std::string& title, int tag, std::string* record) {
    auto button = std::make_shared<ui::Button>(ui::Rect{10, 10, 100, 40});
    button->setTitle(title);
    button->setTag(tag);
    button->addAction([record, tag](ui::Control&) { *record += std::to_string(tag) + " "; });
    parent.addSubview(button);
    return button;
  }

  std::shared_ptr<ui::ViewController> home;
};

TEST_F(DriverTest, ViewsOnTheWindowComeBeforeThePage) {
  std::string taps;
  addButton(*home->view(), "同名", 1, &taps);
  auto panel = std::make_shared<ui::View>(ui::Rect{0, 300, 320, 200});
  panel->setTag(1300);
  window->addSubview(panel);
  addButton(*panel, "同名", 2, &taps);

  ASSERT_TRUE(driver.tapText("同名"));
  panel->removeFromSuperview();
  ASSERT_TRUE(driver.tapText("同名"));
  EXPECT_EQ(taps, "2 1 ");
}

TEST_F(DriverTest, TheTreeDumpCarriesClassFrameTagTextAndOverlays) {
  auto label = std::make_shared<ui::Label>(ui::Rect{20, 30, 100, 20});
  label->setText("新街口");
  label->setTag(3003);
  home->view()->addSubview(label);
  ui::AlertView::make("到站提醒", "", {}, "确定")->show();

  const Json tree = driver.dumpTree();
  EXPECT_EQ(tree["class"], "Window");
  const std::string text = tree.dump();
  EXPECT_NE(text.find(R"({"alpha":1.0,"class":"Label","frame":[20.0,94.0,100.0,20.0],"hidden":false,"tag":3003,"text":"新街口"})"),
            std::string::npos)
      << text;
  ASSERT_EQ(tree["overlays"].size(), 1u);
  EXPECT_EQ(tree["overlays"][0]["class"], "AlertView");
  EXPECT_EQ(tree["overlays"][0]["text"], "到站提醒");
}

TEST_F(DriverTest, TextQueriesSeeOnlyVisibleViews) {
  auto label = std::make_shared<ui::Label>(ui::Rect{20, 30, 100, 20});
  label->setText("暂无数据");
  home->view()->addSubview(label);
  EXPECT_TRUE(driver.isTextShown("暂无数据"));
  EXPECT_FALSE(driver.isTextShown("暂无"));
  label->setAlpha(0);
  EXPECT_FALSE(driver.isTextShown("暂无数据"));
  EXPECT_FALSE(driver.tapText("暂无数据"));  // not tappable in any case
}

TEST_F(DriverTest, BackAndHomeNeedAPageToReturnTo) {
  EXPECT_FALSE(driver.goBack());
  EXPECT_EQ(driver.topPageTitle(), "公交");
  auto next = std::make_shared<ui::ViewController>();
  next->setTitle("线路查询");
  home->navigationController()->pushViewController(next, false);
  EXPECT_EQ(driver.topPageTitle(), "线路查询");
  EXPECT_TRUE(driver.goBack());
  EXPECT_EQ(driver.topPageTitle(), "公交");
}

TEST_F(DriverTest, ActionsRunTheWorkTheyMakeDue) {
  std::string taps;
  auto button = addButton(*home->view(), "刷新", 9, &taps);
  bool ran = false;
  button->addAction([&](ui::Control&) { loop().post([&] { ran = true; }); });
  ASSERT_TRUE(driver.tapTag(9));
  EXPECT_TRUE(ran);
}

}  // namespace
