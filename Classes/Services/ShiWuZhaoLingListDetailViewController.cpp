/*
 * Shows one lost-and-found notice as labels stacked in a scroll view. The order in viewDidLoad
 * matters: the scroll view has to exist before addLines puts labels into it. Each of the first
 * lines is placed from the bottom edge of the one above, because their heights depend on their
 * texts, and the lines after them follow at a fixed step. The content size is set last, from the
 * bottom of the final label.
 */
#include "ShiWuZhaoLingListDetailViewController.h"

#include "Config.h"
#include "LostGoodsTexts.h"
#include "NavigationBars.h"
#include "TextColumn.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> ShiWuZhaoLingListDetailViewController::make(
    const ShiWuZhaoLingListDetailViewControllerLink& link) {
  // The record is copied into the constructor's parameter and moved on from there, so the page
  // keeps its own notice and does not depend on the link.
  return std::make_shared<ShiWuZhaoLingListDetailViewController>(link.ContentDict);
}

ShiWuZhaoLingListDetailViewController::ShiWuZhaoLingListDetailViewController(LostGoodsRecord contentDict)
    : contentDict_(std::move(contentDict)) {}

void ShiWuZhaoLingListDetailViewController::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBarWithLeftBTAndTitle(*this, kTitle);
  setTitle(kTitle);
  buildScrollView();
  addLines();
  goSet();
}

void ShiWuZhaoLingListDetailViewController::buildScrollView() {
  const double height = ui::Window::kScreenHeight - 64;
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, ui::Window::kScreenWidth, height});
  scrollView_->setPagingEnabled(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setBackgroundColor(ui::Color::clearColor());
  view()->addSubview(scrollView_);
}

void ShiWuZhaoLingListDetailViewController::addLines() {
  const std::string name = "物品名称：" + contentDict_.GoodsName;
  auto nameLine = addLine(name, 5, TextColumn::wrappedHeight(name, 16, kLineWidth), 17, 1);
  // Everything below hangs on this edge. A name label 20 high starts at 5 and ends at 25, which
  // puts the separator at 30 and the route line at 35.
  const double nameBottom = nameLine->frame().maxY();

  auto separator = std::make_shared<ui::ImageView>(ui::Rect{0, nameBottom + 5, ui::Window::kScreenWidth, 1});
  separator->setImage(ui::Image::named("list_line1.png"));
  scrollView_->addSubview(separator);

  const std::string route = "拾取线路：" + contentDict_.RouteName;
  auto routeLine = addLine(route, nameBottom + 10, TextColumn::wrappedHeight(route, 12, 280), 14, 1);

  const std::string describe = "物品描述：" + contentDict_.GoodsDescribe;
  // The description wraps over as many lines as it needs.
  auto describeLine =
      addLine(describe, routeLine->frame().maxY() + 10, TextColumn::wrappedHeight(describe, 14, kLineWidth), 14, 0);
  describeLine->setLineBreakMode(ui::LineBreakMode::WordWrap);

  // Starts at the description's edge, so the content is still fitted correctly if there are no
  // fixed lines to add.
  double bottom = describeLine->frame().maxY();
  double y = bottom + 10;
  const std::string cityName = textValueOf(Config::sharedConfig().ChooseCity());
  for (const std::string& line : LostGoodsTexts::detailFixedLines(contentDict_, cityName)) {
    // Here bottom follows the last label while y already points at the next one. If the
    // description ends at 100, three lines start at 110, 140 and 170, and bottom finishes at 190
    // although y has gone on to 200.
    bottom = addLine(line, y, kFixedLineHeight, 14, 1)->frame().maxY();
    y += kFixedLineSpacing;
  }
  TextColumn::fitContent(*scrollView_, bottom);
}

std::shared_ptr<ui::Label> ShiWuZhaoLingListDetailViewController::addLine(const std::string& text, double y,
                                                                          double height, double fontSize,
                                                                          int numberOfLines) {
  // Position and width are the same for all lines; only the top, height, font size and line limit
  // vary. A limit of 0 lets the text take as many lines as it needs.
  auto label = std::make_shared<ui::Label>(ui::Rect{kLineX, y, kLineWidth, height});
  label->setFont(ui::Font::system(fontSize));
  label->setNumberOfLines(numberOfLines);
  label->setTextAlignment(ui::TextAlignment::Left);
  label->setBackgroundColor(ui::Color::clearColor());
  label->setText(text);
  scrollView_->addSubview(label);
  return label;
}

void ShiWuZhaoLingListDetailViewController::goSet() {
  // The share closure holds the page weakly, so it does not keep the page alive; once the page is
  // gone it yields an empty text.
  auto page = weakSelf(this);
  actions_.addPopupMenu({actions_.shareEntry([page] {
                           auto self = page.lock();
                           return self ? LostGoodsTexts::detailShareText(self->contentDict_) : std::string();
                         }),
                         actions_.feedbackEntry([] { return std::string(kFeedbackSubject); })});
}
