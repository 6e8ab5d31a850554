/*
 * Checks drawn text and shapes by counting pixels, and text measurement by comparing sizes. The
 * render tests put views on a white page, write the window to a PNG and count the pixels in a
 * rectangle that differ from an expected colour. Views are placed in points while the picture has
 * two pixels to a point, so each probed rectangle uses doubled coordinates. The layout tests draw
 * nothing and call the measuring functions directly.
 */
#include "PngPixels.h"
#include "RenderFixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

namespace {

using ui::Color;
using ui::Rect;

class LabelRenderTest : public RenderFixture {
 protected:
  LabelRenderTest() {
    // The page covers the whole screen in white, so a pixel that is not close to white must come
    // from something a test added.
    page = std::make_shared<ui::View>(ui::Window::screenBounds());
    page->setBackgroundColor(Color::whiteColor());
    window->addSubview(page);
  }

  std::shared_ptr<ui::Label> addLabel(Rect frame, const std::string& text) {
    auto label = std::make_shared<ui::Label>(frame);
    label->setText(text);
    label->setFont(ui::Font::system(20));
    page->addSubview(label);
    return label;
  }

  std::shared_ptr<ui::View> page;
};

TEST_F(LabelRenderTest, ChineseTextIsDrawnAtTwiceThePointSize) {
  addLabel({20, 100, 280, 40}, "新街口站 到站提醒");
  auto title = addLabel({20, 200, 280, 40}, "公交");
  title->setTextAlignment(ui::TextAlignment::Center);
  title->setTextColor(Color::rgb(200, 0, 0));
  auto field = std::make_shared<ui::TextField>(Rect{20, 300, 280, 36});
  field->setPlaceholder("请输入站点名称");
  field->setBorderStyle(ui::TextField::BorderStyle::RoundedRect);
  page->addSubview(field);
  auto button = std::make_shared<ui::Button>(Rect{20, 400, 120, 44});
  button->setTitle("确定");
  button->setBackgroundColor(Color::rgb(0, 122, 255));
  page->addSubview(button);

  PngPixels png(render("label.png"));
  ASSERT_TRUE(png.loaded());
  EXPECT_EQ(png.width(), 640);
  EXPECT_EQ(png.height(), 1136);
  // The label's frame of 20, 100, 280 x 40 points is 40, 200, 560 x 80 in pixels. The colour
  // tolerance in the count ignores the faintest edges of the glyphs.
  const int inLabel = png.countDifferent(40, 200, 560, 80, 255, 255, 255);
  EXPECT_GT(inLabel, 400) << "the label's text left too few pixels";
  EXPECT_EQ(png.countDifferent(40, 300, 560, 80, 255, 255, 255), 0) << "blank space got ink";
  // The centred red title keeps to the middle of its label.
  EXPECT_EQ(png.countDifferent(40, 400, 200, 80, 255, 255, 255), 0);
  // The title's label spans pixels 40 to 600, so its centre is at 320 and this probe covers 240 to
  // 400. The probe before it covers 40 to 240, which text set to the left would have marked.
  EXPECT_GT(png.countDifferent(240, 400, 160, 80, 255, 255, 255), 100);
  // The field covers pixel rows 600 to 672. The probe keeps to 610 to 662 and starts 20 pixels in
  // from the left, so that the border is not counted as placeholder text.
  EXPECT_GT(png.countDifferent(60, 610, 400, 52, 255, 255, 255), 100) << "placeholder";
  // Here the count is against the button's own blue, so the fill does not count and the title's
  // pixels do.
  EXPECT_GT(png.countDifferent(40, 800, 240, 88, 0, 122, 255), 50) << "button title";
}

TEST_F(LabelRenderTest, HiddenTransparentAndClippedViewsLeaveNoInk) {
  auto hidden = addLabel({20, 100, 280, 40}, "看不见");
  hidden->setHidden(true);
  auto faded = addLabel({20, 200, 280, 40}, "看不见");
  faded->setAlpha(0);
  auto box = std::make_shared<ui::View>(Rect{20, 300, 100, 40});
  box->setClipsToBounds(true);
  page->addSubview(box);
  // The label starts 50 points down in a box 40 points high, so it lies wholly outside and
  // clipping must remove all of it.
  auto outside = std::make_shared<ui::Label>(Rect{0, 50, 280, 40});
  outside->setText("剪掉了");
  box->addSubview(outside);

  PngPixels png(render("hidden.png"));
  ASSERT_TRUE(png.loaded());
  // One count over the full picture covers the three cases together: a hidden view, a view with
  // zero alpha and a clipped child.
  EXPECT_EQ(png.countDifferent(0, 0, 640, 1136, 255, 255, 255), 0);
}

TEST_F(LabelRenderTest, CornerRadiusAndAlphaShapeTheBackground) {
  auto box = std::make_shared<ui::View>(Rect{100, 100, 100, 100});
  box->setBackgroundColor(Color::blackColor());
  box->setCornerRadius(30);
  page->addSubview(box);
  auto half = std::make_shared<ui::View>(Rect{100, 300, 100, 100});
  half->setBackgroundColor(Color::blackColor());
  half->setAlpha(0.5);
  page->addSubview(half);

  PngPixels png(render("shapes.png"));
  // The box begins at pixel 200 and its radius is 60 pixels, so the arc's centre is at 260, 260.
  // The probe's inner corner at 206, 206 is about 76 pixels away, still outside the arc.
  EXPECT_EQ(png.countDifferent(200, 200, 6, 6, 255, 255, 255), 0) << "the rounded corner stays white";
  EXPECT_EQ(png.countDifferent(280, 280, 40, 40, 0, 0, 0), 0) << "the middle is black";
  // Black at half alpha over the white page comes to about 128 in each channel. The box spans
  // pixel rows 600 to 800, so the probe is well inside it.
  EXPECT_EQ(png.countDifferent(280, 680, 40, 40, 128, 128, 128), 0) << "half alpha gives grey";
}

TEST(TextLayoutTest, MeasuresWrapsAndShrinksChineseText) {
  ui::TextStyle style{ui::Font::system(12), Color::blackColor(), ui::TextAlignment::Left,
                      ui::LineBreakMode::WordWrap, 0};
  const ui::Size shortText = ui::TextLayout::measure("网络连接不畅", style, {200, 100});
  // Six full-width characters at 12 points take about 72 points, with a little room for rounding
  // either way.
  EXPECT_GE(shortText.width, 6 * 12 - 1);
  EXPECT_LE(shortText.width, 6 * 12 + 2);
  EXPECT_GT(shortText.height, 12);

  const std::string longText(60, 'x');
  const ui::Size wrapped = ui::TextLayout::measure(longText + "很长的一段文字很长的一段文字很长的一段文字", style, {200, 100});
  EXPECT_LE(wrapped.width, 200);
  EXPECT_GT(wrapped.height, shortText.height);
  std::string huge;
  for (int i = 0; i < 80; ++i) huge += "很长的一段文字";
  // The 560 characters need some 35 lines at this width, far more than 100 points can hold, so the
  // measured height stops at the height given.
  EXPECT_EQ(ui::TextLayout::measure(huge, style, {200, 100}).height, 100);

  ui::TextStyle title = style;
  title.font = ui::Font::system(17);
  title.numberOfLines = 1;
  // Eleven characters at 17 points need about 187 points. To fit into 100 the size must drop to
  // roughly 9, which is between the floor of 8 and the starting size.
  const double fitted = ui::TextLayout::fittingFontSize("南京市公交集团有限公司", title, 100, 8);
  EXPECT_LT(fitted, 17);
  EXPECT_GE(fitted, 8);
  // Text that already fits keeps its font size and is never enlarged to fill the width.
  EXPECT_EQ(ui::TextLayout::fittingFontSize("短", title, 100, 8), 17);
}

// As the phone's labels: a one-line label shows one line whatever the text
// holds (mended: a line break made it two), and a label of no set number
// of lines wraps (mended: it kept to one line and truncated).
TEST(TextLayoutTest, ALabelShowsAsManyLinesAsItsSettingAllows) {
  ui::TextStyle style{ui::Font::system(14), Color::blackColor(), ui::TextAlignment::Left,
                      ui::LineBreakMode::TruncateTail, 1};
  // The height of a single character serves as the unit for the cases below, so they do not depend
  // on the font's real line height.
  const double line = ui::TextLayout::measure("站", style, {0, 0}).height;
  const std::string longText = "当前班次:07:55 从西和平公园开往东风路望江街口";
  struct Case {
    const char* name;
    int lines;
    std::string text;
    int shownLines;  // 0: more than two
  };
  const Case cases[] = {{"one line with a break", 1, "第一行\n第二行", 1},
                        {"one line, too long", 1, longText, 1},
                        {"two lines, too long", 2, longText + longText, 2},
                        {"as many as needed", 0, longText, 0},
                        {"as many as needed, with a break", 0, "第一行\n第二行", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    style.numberOfLines = c.lines;
    // A height of zero sets no limit: the expected heights below are all above zero.
    const ui::Size size = ui::TextLayout::measure(c.text, style, {100, 0});
    EXPECT_LE(size.width, 100);
    if (c.shownLines == 0)
      EXPECT_GT(size.height, 2.5 * line);
    else
      EXPECT_NEAR(size.height, c.shownLines * line, c.shownLines);
  }
}

}  // namespace
