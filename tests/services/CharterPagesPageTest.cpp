/*
 * Follows the rider from the charter page and the vehicle type list to the request form. Each test
 * scripts the picture or type replies before opening a page, since pages load their data on
 * opening, then taps a picture, button or row and looks at the page that ends up on top. The
 * form's values show which type was handed over. Empty, malformed and failed replies must leave
 * the pages usable and without toasts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ADView.h"
#include "BancheCommitViewController.h"
#include "BancheViewController.h"
#include "CharterFixture.h"
#include "CheLiangTypeCell.h"
#include "CheLiangTypeViewController.h"
#include "PageLinkPrinter.h"
#include "WebViewController.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/PageControl.h"
#include "ui/TableView.h"

namespace {

class CharterPagesPageTest : public CharterFixture {
 protected:
  std::shared_ptr<BancheViewController> openCharter() {
    return std::dynamic_pointer_cast<BancheViewController>(open(BancheViewControllerLink{}));
  }
  // The request form shown on top, with the link it was opened by.
  std::shared_ptr<BancheCommitViewController> formOnTop() const {
    // Null when the top page is not a request form, so callers assert on it to learn that the form
    // opened.
    return std::dynamic_pointer_cast<BancheCommitViewController>(topPage());
  }
};

TEST_F(CharterPagesPageTest, ThePicturesBecomeACarouselWhoseTapOpensTheFormOnThatType) {
  // The third entry has a null id and a bare file name, to show that such a picture still takes
  // its place in the carousel and that its address is passed on unchanged.
  Json pictures = Json::array(
      {busType(1), busType(2), Json{{"Bustypepic", "p.png"}, {"Bustypeid", nullptr}, {"Busvoltype", "中巴"}}});
  transport().reply(picturesUrl(), pictures.dump());
  transport().reply(typesUrl(), busTypes(3).dump());
  auto page = openCharter();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "定制班车");
  EXPECT_EQ(transport().requestedUrls()[0], picturesUrl()) << "the word Timestamp is sent, not a time";
  ASSERT_TRUE(page->carousel());
  EXPECT_EQ(page->carousel()->num(), 3);
  EXPECT_EQ(page->adArr(),
            (std::vector<std::string>{"http://pictures.test/1.png", "http://pictures.test/2.png", "p.png"}));
  EXPECT_TRUE(page->carousel()->isAnimating());

  // The third picture: a null id presets an empty one, so the form keeps the
  // name but refuses to send until a type is picked.
  // The rider waits for it to come round in the carousel.
  bool tapped = false;
  // Tries the tap at most 20 times and moves the clock on by a second after each miss. A hit ends
  // the loop before the clock moves again, so the form is examined just as the tap left it. Page
  // tags count from 1, so adding 3 means the third picture.
  for (int second = 0; second < 20 && !(tapped = driver.tapTag(ADView::kFirstPageTag + 3)); ++second) advance(1);
  ASSERT_TRUE(tapped) << driver.lastError();
  auto form = formOnTop();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->form().Bustypeid, "");
  EXPECT_EQ(form->form().Busvoltype, "中巴");
  // The unit is empty too and is checked before the type, so its toast is the one that appears.
  form->commitAction();
  EXPECT_TRUE(driver.toastSeen("用车单位不能为空！"));
}

TEST_F(CharterPagesPageTest, OnePictureHasNoDotsAndAFailureOrAnEmptyListNoCarousel) {
  transport().reply(picturesUrl(), Json::array({busType(4)}).dump());
  auto one = openCharter();
  ASSERT_TRUE(one->carousel());
  EXPECT_TRUE(one->carousel()->pageControl()->hidesForSinglePage());
  EXPECT_EQ(one->carousel()->pageControl()->numberOfPages(), 1);
  // A single picture has nothing to move on to.
  EXPECT_FALSE(one->carousel()->isAnimating());
  navigation->popViewController(false);

  // An empty list, a text that is not JSON, and JSON that is an object instead of a list must all
  // end without a carousel.
  for (const char* body : {"[]", "<html>", "{\"a\":1}"}) {
    SCOPED_TRACE(body);
    transport().reply(picturesUrl(), body);
    auto page = openCharter();
    EXPECT_FALSE(page->carousel());
    navigation->popViewController(false);
  }
  transport().fail(picturesUrl());
  auto failed = openCharter();
  EXPECT_FALSE(failed->carousel());
  EXPECT_TRUE(driver.toasts().empty());
}

TEST_F(CharterPagesPageTest, TheFiveButtonsOpenTheirPages) {
  // The picture request fails on purpose: the buttons have to work without a carousel.
  transport().fail(picturesUrl());
  // These checks take a plain pointer and rest on dynamic_cast, which gives null for a page of
  // another class and for a null page. A wrong page therefore fails the check without being read.
  const auto isTypeList = [](const ui::ViewController* p) {
    return dynamic_cast<const CheLiangTypeViewController*>(p);
  };
  const auto isForm = [](const ui::ViewController* p) {
    auto form = dynamic_cast<const BancheCommitViewController*>(p);
    // An empty type name tells that this button, unlike a picture or a row, hands no type to the
    // form.
    return form && form->form().Busvoltype.empty();
  };
  const auto isDocument = [](const char* title) {
    // The title is captured as a pointer, which is sound because the callers pass string literals
    // that outlive the lambda.
    return [title](const ui::ViewController* p) {
      auto document = dynamic_cast<const WebViewController*>(p);
      return document && document->titleStr() == title;
    };
  };
  struct Case {
    int tag;
    std::function<bool(const ui::ViewController*)> opened;
  };
  const Case cases[] = {{10, isTypeList},
                        {11, isForm},
                        {12, isDocument("业务简介")},
                        {13, isDocument("班车特点")},
                        {14, isDocument("联系方式")}};
  auto page = openCharter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ASSERT_TRUE(driver.tapTag(c.tag)) << driver.lastError();
    // Runs the work already due, so that the opened page is on top before it is checked.
    loop().runDue();
    EXPECT_TRUE(c.opened(topPage().get()));
    // Returns to the charter page itself, whatever was pushed above it, so that the next button
    // can be found.
    navigation->popToViewController(*page, false);
  }
}

TEST_F(CharterPagesPageTest, TheTypeListShowsEachTypeAndOpensTheFormOnIt) {
  Json types = busTypes(2);
  // Has no id, picture, length or facility, and gives its seats as text where the built types use
  // a number.
  types.push_back(Json{{"Busvoltype", "无图"}, {"Chairenum", "12"}});
  transport().reply(typesUrl(), types.dump());
  auto page = std::dynamic_pointer_cast<CheLiangTypeViewController>(open(CheLiangTypeViewControllerLink{}));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "车辆类型");
  ASSERT_EQ(page->table()->numberOfRows(0), 3);

  auto first = std::dynamic_pointer_cast<CheLiangTypeCell>(page->table()->cellForRow({0, 0}));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->l1()->text(), "车辆类型：车型1");
  // Type 1 is built with the length "1" + "0米" and 20 + 1 seats, hence 10米 here and 21 below.
  EXPECT_EQ(first->l2()->text(), "车长：10米");
  EXPECT_EQ(first->l3()->text(), "座椅（座）：21") << "a number is shown as text";
  EXPECT_EQ(first->l4()->text(), "设施配备：空调");
  auto third = std::dynamic_pointer_cast<CheLiangTypeCell>(page->table()->cellForRow({0, 2}));
  ASSERT_TRUE(third);
  // Without a picture address the cell falls back to the placeholder image.
  EXPECT_EQ(third->img()->image().name(), "image_no.png");

  // Rows count from 0: row 2 is the entry without an id, and row 1 further down is type 2.
  ASSERT_TRUE(driver.selectRow(0, 2)) << driver.lastError();
  auto form = formOnTop();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->form().Bustypeid, "") << "a missing id presets an empty one";
  EXPECT_EQ(form->form().Busvoltype, "无图");
  navigation->popViewController(false);

  ASSERT_TRUE(driver.selectRow(0, 1)) << driver.lastError();
  EXPECT_EQ(formOnTop()->form().Bustypeid, "2");
  EXPECT_EQ(formOnTop()->form().Busvoltype, "车型2");
}

TEST_F(CharterPagesPageTest, AFailedOrEmptyTypeListStaysEmptyAndQuiet) {
  // One reply is a valid empty list and the other cannot be parsed; both give a table without rows
  // and no toast.
  for (const char* body : {"[]", "garbage"}) {
    transport().reply(typesUrl(), body);
    auto page = std::dynamic_pointer_cast<CheLiangTypeViewController>(open(CheLiangTypeViewControllerLink{}));
    EXPECT_EQ(page->table()->numberOfRows(0), 0);
    navigation->popViewController(false);
  }
  EXPECT_TRUE(driver.toasts().empty());
}

// Mended: {} and entries with neither id, name nor picture made blank type
// rows ("车辆类型："), blank carousel pictures and a blank preset type. Only
// vehicle types are rows, pictures and the form's choices.
TEST_F(CharterPagesPageTest, OnlyVehicleTypesBecomeRowsPicturesAndChoices) {
  // The nested array does hold a proper type, but as an entry it is a list and not a type, so type
  // 1 must not appear. The entry with a length and seats has no id, name or picture, and the last
  // one has all three null or empty. Only type 2, appended next, passes.
  Json reply = Json::array({Json::object(), nullptr, 3, "x", busTypes(1), Json{{"Buslength", "8米"}, {"Chairenum", 30}},
                            Json{{"Bustypeid", nullptr}, {"Busvoltype", ""}, {"Bustypepic", nullptr}}});
  reply.push_back(busType(2));
  transport().reply(typesUrl(), reply.dump());
  transport().reply(picturesUrl(), reply.dump());

  auto list = std::dynamic_pointer_cast<CheLiangTypeViewController>(open(CheLiangTypeViewControllerLink{}));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->table()->numberOfRows(0), 1);
  EXPECT_TRUE(driver.isTextShown("车辆类型：车型2"));
  EXPECT_FALSE(driver.isTextShown("车长：8米"));
  navigation->popViewController(false);

  auto charter = openCharter();
  ASSERT_TRUE(charter->carousel());
  EXPECT_EQ(charter->carousel()->num(), 1);
  EXPECT_EQ(charter->adArr(), std::vector<std::string>{"http://pictures.test/2.png"});
  // This button presets no type, so the form takes the first of its own list, and that list must
  // be filtered in the same way.
  ASSERT_TRUE(driver.tapTag(11)) << driver.lastError();
  loop().runDue();
  auto form = formOnTop();
  ASSERT_TRUE(form);
  EXPECT_EQ(form->form().Busvoltype, "车型2") << "the first vehicle type is the preset choice";
  EXPECT_EQ(form->typeArr().size(), 1u);
}

}  // namespace
