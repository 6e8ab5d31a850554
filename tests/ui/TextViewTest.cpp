/*
 * Checks that a text view finds links in its text, opens the one under a tap and keeps finding it
 * after scrolling. Taps go through the driver in window coordinates, while direct link queries use
 * the view's own, and the opened addresses are read back from the shared application. Detection
 * has to be switched on by kind before an address becomes a link.
 */
#include "UiFixture.h"
#include "ui/Application.h"
#include "ui/TextView.h"

#include <gtest/gtest.h>

namespace {

class TextViewTest : public UiFixture {
 protected:
  TextViewTest() {
    page = std::make_shared<ui::View>(ui::Window::screenBounds());
    window->addSubview(page);
    text = std::make_shared<ui::TextView>(ui::Rect{0, 100, 300, 200});
    text->setFont(ui::Font::system(14));
    page->addSubview(text);
  }

  const std::vector<std::string>& opened() { return ui::Application::shared().openedURLs(); }

  std::shared_ptr<ui::View> page;
  std::shared_ptr<ui::TextView> text;
};

TEST_F(TextViewTest, ATapOnADetectedAddressOpensItAndATapBesideItDoesNot) {
  text->setText("http://bus.test/doc/contact.html\n\n\n\n热线 025-84000000");
  text->setDataDetectorTypes(ui::TextView::DetectAll);
  // The view's frame starts at y 100, so window points add 100 to the inset; 5 more points reach
  // into the first line.
  ASSERT_TRUE(driver.tapAt({20, 100 + ui::TextView::kTopInset + 5}));
  EXPECT_EQ(opened(), (std::vector<std::string>{"http://bus.test/doc/contact.html"}));

  // The empty lines between the two links, and past the end of the last line.
  driver.tapAt({20, 100 + ui::TextView::kTopInset + 40});
  driver.tapAt({290, 100 + ui::TextView::kTopInset + 5});
  EXPECT_EQ(opened().size(), 1u);

  // The number on the fifth line, found by its own line.
  for (double y = 100 + ui::TextView::kTopInset + 60; y < 260 && opened().size() < 2; y += 4) driver.tapAt({60, y});
  EXPECT_EQ(opened().back(), "tel:02584000000");
}

TEST_F(TextViewTest, WithoutDetectionAddressesAreOnlyText) {
  text->setText("http://bus.test/doc/contact.html");
  EXPECT_FALSE(text->handlesTap());
  // Queried in the view's own coordinates, hence without the 100 points of its frame.
  EXPECT_EQ(text->linkAtPoint({20, ui::TextView::kTopInset + 5}), "");
  text->setDataDetectorTypes(ui::TextView::DetectPhoneNumbers);
  EXPECT_EQ(text->linkAtPoint({20, ui::TextView::kTopInset + 5}), "") << "an address is no telephone number";
  text->setDataDetectorTypes(ui::TextView::DetectLinks);
  EXPECT_EQ(text->linkAtPoint({20, ui::TextView::kTopInset + 5}), "http://bus.test/doc/contact.html");
}

TEST_F(TextViewTest, ALongTextScrollsAndItsLinksMoveWithIt) {
  std::string body;
  for (int i = 0; i < 40; ++i) body += "第" + std::to_string(i) + "行\n";
  text->setText(body + "www.bus.test");
  text->setDataDetectorTypes(ui::TextView::DetectLinks);
  EXPECT_GT(text->contentSize().height, 600);
  EXPECT_EQ(text->contentSize().width, 300);
  text->setContentOffset(text->maximumContentOffset());
  // Measured in the scrolled content: up from its end by the bottom margin and 8 points more,
  // which lands in the last line.
  const double lastLine = text->contentSize().height - ui::TextView::kTopInset - 8;
  EXPECT_EQ(text->linkAtPoint({20, lastLine}), "http://www.bus.test");
  // From content to window: add the frame's 100 points and take off what has been scrolled away.
  ASSERT_TRUE(driver.tapAt({20, 100 + lastLine - text->contentOffset().y}));
  EXPECT_EQ(opened(), (std::vector<std::string>{"http://www.bus.test"}));
}

}  // namespace
