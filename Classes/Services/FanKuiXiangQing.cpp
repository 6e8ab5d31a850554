/*
 * Lays out one feedback record as four labels stacked in a scroll view. make stores the record,
 * viewDidLoad builds the scroll area, and buildTexts then measures the texts and places them. The
 * layout is worked out once, so a record set after loading does not change the labels.
 */
#include "FanKuiXiangQing.h"

#include "NavigationBars.h"
#include "TextColumn.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

constexpr double kBarsHeight = 64;
constexpr double kLeft = TextColumn::kLeft;
constexpr double kTextWidth = TextColumn::kWidth;
constexpr double kGap = 10;

// Passing 0 for lines sets no limit, so a long text can wrap down the height measured for it; 1
// keeps the text on a single line.
std::shared_ptr<ui::Label> textLabel(int tag, const std::string& text, double fontSize, int lines, double top,
                                     double height) {
  auto label = std::make_shared<ui::Label>(ui::Rect{kLeft, top, kTextWidth, height});
  label->setTag(tag);
  label->setText(text);
  label->setFont(ui::Font::system(fontSize));
  label->setNumberOfLines(lines);
  label->setLineBreakMode(ui::LineBreakMode::WordWrap);
  label->setBackgroundColor(ui::Color::clearColor());
  return label;
}

}  // namespace

std::shared_ptr<ui::ViewController> FanKuiXiangQing::make(const FanKuiXiangQingLink& link) {
  auto page = std::make_shared<FanKuiXiangQing>();
  page->setContentDict(link.ContentDict);
  return page;
}

void FanKuiXiangQing::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  // The bars take 64 off the screen's height, which leaves the part where the texts can scroll.
  const double areaHeight = ui::Window::kScreenHeight - kBarsHeight;
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, ui::Window::kScreenWidth, areaHeight});
  scrollView_->setPagingEnabled(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setBackgroundColor(ui::Color::clearColor());
  view()->addSubview(scrollView_);
  buildTexts();
}

// Each text goes under the one before it, as high as it wraps.
void FanKuiXiangQing::buildTexts() {
  // The caption is joined on before measuring, so the height covers both, and an empty value still
  // shows its caption.
  const std::string message = "留言内容：" + contentDict_.Content;
  const std::string asked = "提交时间：" + contentDict_.QueTime;
  const std::string answer = "留言回复：" + contentDict_.AnsContent;
  const std::string answered = "反馈时间：" + contentDict_.AnsTime;

  // Each top builds on the height above it, so the order matters. With heights of 40, 15 and 34,
  // askedTop is 5 + 40 + 10 = 55, answerTop 55 + 15 + 10 = 80 and answeredTop 80 + 34 + 10 = 124.
  const double messageHeight = TextColumn::wrappedHeight(message, 16, kTextWidth);
  const double askedTop = 5 + messageHeight + kGap;
  const double askedHeight = TextColumn::wrappedHeight(asked, 12, 280);
  const double answerTop = askedTop + askedHeight + kGap;
  const double answerHeight = TextColumn::wrappedHeight(answer, 14, kTextWidth);
  const double answeredTop = answerTop + answerHeight + kGap;
  // The last text is given a fixed height instead of a measured one.
  const double answeredHeight = 20;

  scrollView_->addSubview(textLabel(kContentTag, message, 16, 0, 5, messageHeight));
  scrollView_->addSubview(textLabel(kQueTimeTag, asked, 14, 1, askedTop, askedHeight));
  scrollView_->addSubview(textLabel(kAnswerTag, answer, 14, 0, answerTop, answerHeight));
  scrollView_->addSubview(textLabel(kAnsTimeTag, answered, 14, 0, answeredTop, answeredHeight));

  // The bottom of the last label, 124 + 20 = 144 in the example above, tells how far the content
  // reaches.
  TextColumn::fitContent(*scrollView_, answeredTop + answeredHeight);
}
