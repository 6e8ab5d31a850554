/*
 * Checks a panel of category buttons and a keyword field that is laid over a page together with a
 * dimming veil. The test page plays two parts: it is the page the panel is built on and, in all
 * tests but one, the host that hears the buttons and the field. It records what it hears, so a tap
 * sent through the driver can be compared with what arrived. Building adds one veil and one panel
 * to the page's view, and removing finds them again by tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NearbyCategoryPanel.h"
#include "NearbyCategoryPanelHost.h"
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace {

// The nearby page as the panel meets it: it hears the panel's buttons and
// its keyword field, and has a button of its own low on the page.
class HostPage : public ui::ViewController, public NearbyCategoryPanelHost {
 public:
  // Recorded by tag, because the panel gives this button no title; the category and search buttons
  // below are told apart by their titles.
  void myPlaceFanweiPressed(ui::Button& sender) override { radiusPresses.push_back(sender.tag()); }
  void zhouBianBtnPressed(ui::Button& sender) override { pressedTitles.push_back(sender.currentTitle()); }
  bool textFieldShouldReturn(ui::TextField& field) override {
    returnedFields.push_back(field.tag());
    return true;
  }

  std::vector<int> radiusPresses;
  std::vector<std::string> pressedTitles;
  std::vector<int> returnedFields;
  // Counts touches that get through to the page itself, which the veil is meant to stop.
  int ownButtonTaps = 0;
  std::shared_ptr<ui::Button> ownButton;

 protected:
  void viewDidLoad() override {
    // Starts at y 400, well below the panel's 230 points, so when the panel is up only the veil
    // lies over this button.
    ownButton = std::make_shared<ui::Button>(ui::Rect{100, 400, 120, 40});
    ownButton->setTitle("导乘");
    ownButton->addAction([this](ui::Control&) { ++ownButtonTaps; });
    view()->addSubview(ownButton);
  }
};

class NearbyCategoryPanelPageTest : public UiFixture {
 protected:
  NearbyCategoryPanelPageTest() {
    show(page);
    loop().runDue();
  }

  // Looked up afresh on every call, so after a removal this gives null and not an old view.
  std::shared_ptr<ui::View> veil() const { return page->view()->viewWithTag(NearbyCategoryPanel::kVeilTag); }
  std::shared_ptr<ui::View> panel() const { return page->view()->viewWithTag(NearbyCategoryPanel::kPanelTag); }
  // Takes a view by its place in the panel, which ties the tests to the order in which the panel
  // adds its parts. An index past the end throws, and a view of another type comes back as null.
  template <class T>
  std::shared_ptr<T> panelView(std::size_t index) const {
    return std::dynamic_pointer_cast<T>(panel()->subviews().at(index));
  }
  ui::Point ownButtonCentre() const { return page->ownButton->frameInWindow().center(); }

  // Made before the constructor's body runs, which already shows it.
  std::shared_ptr<HostPage> page = std::make_shared<HostPage>();
};

TEST_F(NearbyCategoryPanelPageTest, LaysTheVeilAndThenThePanelOverThePage) {
  // The same object is passed twice, first as the page to cover and then as the host to report to.
  NearbyCategoryPanel::initMyPlace(*page, page);
  const auto& views = page->view()->subviews();
  // The page's own button, the veil and the panel. Later views lie in front, so the panel has to
  // come after the veil to be usable.
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[1], veil());
  EXPECT_EQ(views[2], panel());
  EXPECT_EQ(veil()->frame(), (ui::Rect{0, 0, 320, page->view()->frame().height()}));
  EXPECT_EQ(veil()->backgroundColor(), ui::Color::white(0.5));
  EXPECT_DOUBLE_EQ(veil()->alpha(), 0.3);
  EXPECT_EQ(panel()->frame(), (ui::Rect{0, 0, 320, 230}));
  EXPECT_EQ(panel()->backgroundColor(), ui::Color::rgb(244, 244, 244));
  EXPECT_TRUE(panel()->isUserInteractionEnabled());

  // Bar, radius button, arrow, search button, field background, field, six categories.
  ASSERT_EQ(panel()->subviews().size(), 12u);
  auto bar = panelView<ui::ImageView>(0);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->frame(), (ui::Rect{0, 0, 320, 45}));
  EXPECT_EQ(bar->image().name(), "naverBar_bg.png");

  auto radius = panelView<ui::Button>(1);
  ASSERT_TRUE(radius);
  EXPECT_EQ(radius->tag(), 13);
  EXPECT_EQ(radius->frame(), (ui::Rect{9, 10, 80, 25}));
  EXPECT_EQ(radius->backgroundImage(ui::ControlStateHighlighted).name(), "myplace_fw_bg.png");
  EXPECT_EQ(radius->titleColor(), ui::Color::rgb(127, 127, 127));
  EXPECT_EQ(radius->currentTitle(), "") << "the host titles it";

  // Lies within the radius button, x 73 to 86 inside 9 to 89, and carries no action of its own.
  auto arrow = panelView<ui::Button>(2);
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->frame(), (ui::Rect{73, 18, 13, 8}));
  EXPECT_EQ(arrow->backgroundImage().name(), "myplace_arrow.png");
  EXPECT_EQ(arrow->actionCount(ui::ControlEvent::TouchUpInside), 0u);

  auto search = panelView<ui::Button>(3);
  ASSERT_TRUE(search);
  EXPECT_EQ(search->frame(), (ui::Rect{260, 10, 45, 25}));
  EXPECT_EQ(search->currentTitle(), "搜索");
  EXPECT_EQ(search->backgroundImage(ui::ControlStateHighlighted).name(), "myplace_search_bg.png");

  auto fieldBackground = panelView<ui::ImageView>(4);
  ASSERT_TRUE(fieldBackground);
  EXPECT_EQ(fieldBackground->image().name(), "input_bg.png");
  auto field = panelView<ui::TextField>(5);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->tag(), 12);
  EXPECT_EQ(field->frame(), (ui::Rect{94, 10, 160, 25}));
  EXPECT_EQ(field->placeholder(), "请输入关键字");
  EXPECT_EQ(field->font().size, 16);
  EXPECT_EQ(field->returnKeyType(), ui::TextField::ReturnKey::Done);
  // The page has several base classes, so its address as a field delegate may differ from its
  // plain one; the cast makes both sides the same type before they are compared.
  EXPECT_EQ(field->delegate().get(), static_cast<ui::TextFieldDelegate*>(page.get()));
}

TEST_F(NearbyCategoryPanelPageTest, TheSixCategoriesSitInTwoRowsOfThree) {
  struct Case {
    const char* title;
    ui::Rect frame;
    ui::Color colour;
    const char* icon;
  };
  // The frames follow a grid with steps of 95 across and 75 down: x is 22.5 + 95 * (k % 3) and y
  // is 60 + 75 * (k / 3). For k = 4 that gives 117.5 and 135.
  const Case cases[] = {
      {"公交站点", {22.5, 60, 75, 65}, ui::Color::rgb(153, 112, 168), "map_tc_icon005.png"},
      {"IC卡充值点", {117.5, 60, 75, 65}, ui::Color::rgb(216, 170, 84), "map_tc_icon006.png"},
      {"美食", {212.5, 60, 75, 65}, ui::Color::rgb(226, 98, 89), "map_tc_icon001.png"},
      {"住宿", {22.5, 135, 75, 65}, ui::Color::rgb(78, 93, 150), "map_tc_icon002.png"},
      {"银行", {117.5, 135, 75, 65}, ui::Color::rgb(52, 156, 193), "map_tc_icon003.png"},
      {"休闲娱乐", {212.5, 135, 75, 65}, ui::Color::rgb(159, 128, 84), "map_tc_icon004.png"},
  };
  NearbyCategoryPanel::initMyPlace(*page, page);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].title);
    // The bar, three buttons, field background and field take places 0 to 5, so the categories
    // start at 6.
    auto button = panelView<ui::Button>(6 + k);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->currentTitle(), cases[k].title);
    EXPECT_EQ(button->frame(), cases[k].frame);
    EXPECT_EQ(button->titleColor(), cases[k].colour);
    EXPECT_EQ(button->backgroundImage().name(), cases[k].icon);
    EXPECT_EQ(button->backgroundImage(ui::ControlStateHighlighted).name(), cases[k].icon);
    EXPECT_EQ(button->titleFont(), ui::Font::boldSystem(11));
    EXPECT_EQ(button->titleEdgeInsets(), (ui::EdgeInsets{30, 3, 0, 0}));
  }
}

TEST_F(NearbyCategoryPanelPageTest, EveryButtonReachesTheHostWithItself) {
  NearbyCategoryPanel::initMyPlace(*page, page);
  for (const char* title : {"公交站点", "IC卡充值点", "美食", "住宿", "银行", "休闲娱乐", "搜索"})
    EXPECT_TRUE(driver.tapText(title)) << driver.lastError();
  EXPECT_EQ(page->pressedTitles,
            (std::vector<std::string>{"公交站点", "IC卡充值点", "美食", "住宿", "银行", "休闲娱乐", "搜索"}));
  // Tapped by tag, since there is no title to find it by.
  EXPECT_TRUE(driver.tapTag(NearbyCategoryPanel::kRadiusButtonTag)) << driver.lastError();
  EXPECT_EQ(page->radiusPresses, std::vector<int>{13});

  auto field = page->view()->viewWithTagAs<ui::TextField>(NearbyCategoryPanel::kKeywordFieldTag);
  // The field is given the focus first, as it would have when a rider presses return.
  ASSERT_TRUE(field->becomeFirstResponder());
  field->pressReturn();
  EXPECT_EQ(page->returnedFields, std::vector<int>{12});
}

TEST_F(NearbyCategoryPanelPageTest, TheButtonsDoNothingOnceTheHostIsGone) {
  // A host apart from the page, so it can go while the page and its panel stay on screen.
  auto host = std::make_shared<HostPage>();
  NearbyCategoryPanel::initMyPlace(*page, host);
  host.reset();
  // The tap itself still succeeds, as the button is there; it just has nobody to tell.
  EXPECT_TRUE(driver.tapText("美食")) << driver.lastError();
  EXPECT_TRUE(page->pressedTitles.empty());
}

TEST_F(NearbyCategoryPanelPageTest, TheVeilKeepsThePageBelowFromTouches) {
  // Shows first that the button can be reached, so that the unchanged count later is due to the
  // veil.
  ASSERT_TRUE(driver.tapAt(ownButtonCentre())) << driver.lastError();
  EXPECT_EQ(page->ownButtonTaps, 1);

  NearbyCategoryPanel::initMyPlace(*page, page);
  // The driver's answer is left aside here; the count tells whether the button was reached.
  driver.tapAt(ownButtonCentre());
  EXPECT_EQ(page->ownButtonTaps, 1) << "the veil took the touch";

  NearbyCategoryPanel::removeMyPlace(*page);
  ASSERT_TRUE(driver.tapAt(ownButtonCentre())) << driver.lastError();
  EXPECT_EQ(page->ownButtonTaps, 2);
}

TEST_F(NearbyCategoryPanelPageTest, RemovingTakesOneVeilAndOnePanelWhenThereAreAny) {
  NearbyCategoryPanel::removeMyPlace(*page);
  EXPECT_EQ(page->view()->subviews().size(), 1u) << "a page without the panel keeps its views";

  NearbyCategoryPanel::initMyPlace(*page, page);
  NearbyCategoryPanel::initMyPlace(*page, page);
  // The own button and two of each: 1 + 2 + 2 = 5. A removal takes one veil and one panel, which
  // leads to 3 and then to 1.
  ASSERT_EQ(page->view()->subviews().size(), 5u);
  NearbyCategoryPanel::removeMyPlace(*page);
  ASSERT_EQ(page->view()->subviews().size(), 3u) << "a panel built twice loses one of each";
  NearbyCategoryPanel::removeMyPlace(*page);
  ASSERT_EQ(page->view()->subviews().size(), 1u);
  EXPECT_EQ(page->view()->subviews()[0], page->ownButton);

  // The panel is found by its tag anywhere under the page's view, so a
  // page's own view tagged 2 goes in its place.
  auto own = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
  own->setTag(NearbyCategoryPanel::kPanelTag);
  // Placed under the page's first view, so a search by tag comes upon it before the panel.
  page->ownButton->addSubview(own);
  NearbyCategoryPanel::initMyPlace(*page, page);
  NearbyCategoryPanel::removeMyPlace(*page);
  EXPECT_FALSE(own->superview());
  // With the other tagged view gone, this lookup now finds the real panel.
  EXPECT_TRUE(panel()) << "the panel stays";
  EXPECT_FALSE(veil());
}

}  // namespace
