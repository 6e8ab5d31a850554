/*
 * Opens the category panel on a small host page and checks its layout, the searches it reports and
 * what becomes of touches. A tap goes from a panel button through the actions given at opening to
 * the host, which records the kind, text and radius. The host is held weakly by those actions, and
 * the panel object has to be kept by whoever opened it for its buttons to work. Most tests
 * therefore store it in the fixture, while the veil and panel views themselves hang in the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NearbyCategoryPanel.h"
#include "UiFixture.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace {

// The nearby page as the panel meets it: it hears the panel's searches and
// its keyword field, and has a button of its own low on the page.
class HostPage : public ui::ViewController, public ui::TextFieldDelegate {
 public:
  // Records the tag rather than the field, so a test can tell which field's return key reached the
  // host.
  bool textFieldShouldReturn(ui::TextField& field) override {
    returnedFields.push_back(field.tag());
    return true;
  }
  // The panel's actions, holding this page weakly as the nearby page's do.
  NearbyCategoryPanel::Actions actions() {
    // shared_from_this needs the page to be owned by a shared_ptr already, so this cannot be
    // called from the constructor.
    std::weak_ptr<HostPage> page = std::static_pointer_cast<HostPage>(shared_from_this());
    return {.searchCategory =
                [page](const NearbyCategory& category, long radius) {
                  // The lock fails once the host is gone, and the tap is then dropped. The title
                  // recorded is the category's own, not the one on the button.
                  if (auto self = page.lock()) self->searches.push_back({category.kind, category.title(), radius});
                },
            .searchKeyword =
                [page](const std::string& keyword, long radius) {
                  if (auto self = page.lock()) self->searches.push_back({NearbySearchKind::kKeyword, keyword, radius});
                }};
  }

  // The defaulted comparison lets a test compare the whole list of searches, including their
  // order.
  struct Search {
    NearbySearchKind::Kind kind;
    std::string text;
    long radius;
    bool operator==(const Search&) const = default;
  };
  std::vector<Search> searches;
  std::vector<int> returnedFields;
  int ownButtonTaps = 0;
  std::shared_ptr<ui::Button> ownButton;

 protected:
  void viewDidLoad() override {
    // Lies at y = 400, well below the panel's 230 points, so when the panel is open it is the veil
    // that covers this button. It is null until the view has loaded.
    ownButton = std::make_shared<ui::Button>(ui::Rect{100, 400, 120, 40});
    ownButton->setTitle("导乘");
    ownButton->addAction([this](ui::Control&) { ++ownButtonTaps; });
    view()->addSubview(ownButton);
  }
};

class NearbyCategoryPanelPageTest : public UiFixture {
 protected:
  // The page member has its initializer, so it already exists when the constructor's body shows
  // it. The work run afterwards finishes the showing before a test looks at the views.
  NearbyCategoryPanelPageTest() {
    show(page);
    loop().runDue();
  }

  std::shared_ptr<ui::View> veil() const { return page->view()->viewWithTag(NearbyCategoryPanel::kVeilTag); }
  std::shared_ptr<ui::View> panel() const { return page->view()->viewWithTag(NearbyCategoryPanel::kPanelTag); }
  // An index past the end throws from at(), and a view of another type gives null, which the
  // callers check with ASSERT_TRUE.
  template <class T>
  std::shared_ptr<T> panelView(std::size_t index) const {
    return std::dynamic_pointer_cast<T>(panel()->subviews().at(index));
  }
  ui::Point ownButtonCentre() const { return page->ownButton->frameInWindow().center(); }
  // Keep the returned pointer, as the tests do in shown. Once it is dropped the views stay on the
  // page, but their buttons no longer search.
  std::shared_ptr<NearbyCategoryPanel> open(long radius = 1000) {
    return NearbyCategoryPanel::open(*page->view(), radius, page->actions(), page);
  }

  std::shared_ptr<HostPage> page = std::make_shared<HostPage>();
  std::shared_ptr<NearbyCategoryPanel> shown;
};

TEST_F(NearbyCategoryPanelPageTest, LaysTheVeilAndThenThePanelOverThePage) {
  shown = open();
  const auto& views = page->view()->subviews();
  // The host's own button comes first, then the veil and the panel. Later subviews lie on top, so
  // this order puts the panel above the veil and both above the page.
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
  EXPECT_EQ(radius->currentTitle(), "1000米  ");
  EXPECT_EQ(radius, shown->radiusButton());

  auto arrow = panelView<ui::Button>(2);
  ASSERT_TRUE(arrow);
  // The arrow lies wholly inside the radius button, from 73 to 86 across where the button runs
  // from 9 to 89. It has no action of its own.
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
  // HostPage has two bases, so its address as a delegate can differ from its address as a page.
  // The cast makes both sides the same kind of pointer.
  EXPECT_EQ(field->delegate().get(), static_cast<ui::TextFieldDelegate*>(page.get()));
  EXPECT_EQ(field, shown->keywordField());
}

TEST_F(NearbyCategoryPanelPageTest, TheSixCategoriesSitInTwoRowsOfThree) {
  struct Case {
    const char* title;
    ui::Rect frame;
    ui::Color colour;
    const char* icon;
  };
  // The frames follow a grid: x is 22.5 + 95 * column and y is 60 + 75 * row. The fourth category,
  // 住宿, is column 0 of row 1 and so sits at 22.5, 135.
  const Case cases[] = {
      {"公交站点", {22.5, 60, 75, 65}, ui::Color::rgb(153, 112, 168), "map_tc_icon005.png"},
      {"IC卡充值点", {117.5, 60, 75, 65}, ui::Color::rgb(216, 170, 84), "map_tc_icon006.png"},
      {"美食", {212.5, 60, 75, 65}, ui::Color::rgb(226, 98, 89), "map_tc_icon001.png"},
      {"住宿", {22.5, 135, 75, 65}, ui::Color::rgb(78, 93, 150), "map_tc_icon002.png"},
      {"银行", {117.5, 135, 75, 65}, ui::Color::rgb(52, 156, 193), "map_tc_icon003.png"},
      {"休闲娱乐", {212.5, 135, 75, 65}, ui::Color::rgb(159, 128, 84), "map_tc_icon004.png"},
  };
  shown = open();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].title);
    // The first six subviews are the bar and its controls, so category k is at index 6 + k.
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

// The category comes from the button tapped, whatever its title reads.
TEST_F(NearbyCategoryPanelPageTest, EachButtonSearchesWhatItStandsForWithinThePanelsRadius) {
  using Search = HostPage::Search;
  shown = open();
  for (const char* title : {"公交站点", "IC卡充值点", "美食", "住宿", "银行", "休闲娱乐"})
    EXPECT_TRUE(driver.tapText(title)) << driver.lastError();
  EXPECT_EQ(page->searches, (std::vector<Search>{{NearbySearchKind::kStations, "公交站点", 1000},
                                                 {NearbySearchKind::kICPoints, "IC卡充值点", 1000},
                                                 {NearbySearchKind::kFood, "美食", 1000},
                                                 {NearbySearchKind::kLodging, "住宿", 1000},
                                                 {NearbySearchKind::kBanks, "银行", 1000},
                                                 {NearbySearchKind::kLeisure, "休闲娱乐", 1000}}));
  // The button is given another category's title. The search must still report the banks, which
  // shows that the text on the button is not looked up.
  shown->categoryButton(NearbySearchKind::kBanks)->setTitle("公交站点");
  shown->categoryButton(NearbySearchKind::kBanks)->sendActions(ui::ControlEvent::TouchUpInside);
  EXPECT_EQ(page->searches.back(), (Search{NearbySearchKind::kBanks, "银行", 1000}));
  EXPECT_FALSE(shown->categoryButton(NearbySearchKind::kBikePoints)) << "no button for bicycles";

  // The radius sheet changes the radius of the panel's searches and its button.
  page->searches.clear();
  EXPECT_TRUE(driver.tapTag(NearbyCategoryPanel::kRadiusButtonTag)) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("取消")) << driver.lastError();
  EXPECT_EQ(shown->radius(), 1000);
  EXPECT_TRUE(driver.tapTag(NearbyCategoryPanel::kRadiusButtonTag)) << driver.lastError();
  ASSERT_TRUE(driver.pressAlertButton("500米")) << driver.lastError();
  EXPECT_EQ(shown->radiusButton()->currentTitle(), "500米  ");
  shown->keywordField()->setText("面");
  EXPECT_TRUE(driver.tapText("搜索")) << driver.lastError();
  EXPECT_TRUE(driver.tapText("美食")) << driver.lastError();
  // Both the keyword and the category search carry 500, so the radius is read when the button is
  // tapped and not when the panel was opened.
  EXPECT_EQ(page->searches,
            (std::vector<Search>{{NearbySearchKind::kKeyword, "面", 500}, {NearbySearchKind::kFood, "美食", 500}}));

  auto field = page->view()->viewWithTagAs<ui::TextField>(NearbyCategoryPanel::kKeywordFieldTag);
  // The field has to be editing before its return key is pressed.
  ASSERT_TRUE(field->becomeFirstResponder());
  field->pressReturn();
  EXPECT_EQ(page->returnedFields, std::vector<int>{12});
}

TEST_F(NearbyCategoryPanelPageTest, TheButtonsDoNothingOnceTheHostOrThePanelIsGone) {
  auto host = std::make_shared<HostPage>();
  // The panel lies on the fixture's page but reports to a second host, so that host can be
  // released while the views stay on screen.
  auto panel = NearbyCategoryPanel::open(*page->view(), 1000, host->actions(), host);
  host.reset();
  EXPECT_TRUE(driver.tapText("美食")) << driver.lastError();
  // Takes the first panel away, so that the taps below land on the buttons of the second one.
  panel->remove();

  shown = open();
  // Drops the panel object without removing its views. The buttons can still be tapped, which is
  // why the taps succeed, but they must not search or open the radius sheet.
  shown.reset();
  EXPECT_TRUE(driver.tapText("美食")) << driver.lastError();
  EXPECT_TRUE(driver.tapTag(NearbyCategoryPanel::kRadiusButtonTag)) << driver.lastError();
  EXPECT_TRUE(page->searches.empty());
}

TEST_F(NearbyCategoryPanelPageTest, TheVeilKeepsThePageBelowFromTouches) {
  // The first tap shows that the button can be reached at this spot, so a missing tap later is due
  // to the veil.
  ASSERT_TRUE(driver.tapAt(ownButtonCentre())) << driver.lastError();
  EXPECT_EQ(page->ownButtonTaps, 1);

  shown = open();
  driver.tapAt(ownButtonCentre());
  EXPECT_EQ(page->ownButtonTaps, 1) << "the veil took the touch";

  shown->remove();
  // Once the panel is removed, the same spot reaches the button again, so the veil has gone as
  // well.
  ASSERT_TRUE(driver.tapAt(ownButtonCentre())) << driver.lastError();
  EXPECT_EQ(page->ownButtonTaps, 2);
}

// Removing takes the panel's own veil and panel, however often it is
// called, and leaves a view of the page's that has the panel's tag.
TEST_F(NearbyCategoryPanelPageTest, RemovingTakesTheVeilAndThePanelItLaid) {
  auto own = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10});
  // This view of the page carries the panel's tag, so a removal that searched the page by tag
  // could take it by mistake.
  own->setTag(NearbyCategoryPanel::kPanelTag);
  page->ownButton->addSubview(own);
  shown = open();
  ASSERT_EQ(page->view()->subviews().size(), 3u);
  shown->remove();
  // The second call finds nothing left to remove and must leave the page's own views alone.
  shown->remove();
  ASSERT_EQ(page->view()->subviews().size(), 1u);
  EXPECT_EQ(page->view()->subviews()[0], page->ownButton);
  EXPECT_EQ(own->superview(), page->ownButton.get());
}

}  // namespace
