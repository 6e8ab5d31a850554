/*
 * Builds the page for one news item: a measured title, then either a web view or a text view below
 * it, both inside a scroll view. The title comes first because its wrapped height decides where
 * the body starts and how much height is left for it. The item must be set before the view loads,
 * as viewDidLoad reads it once. For an HTML body, the web view's callbacks then drive the spinner
 * and the failure alert.
 */
#include "ZiXunDetail.h"

#include <cctype>
#include <cmath>

#include "NavigationBars.h"
#include "NewsRecord.h"
#include "ui/ActivityIndicator.h"
#include "ui/AlertView.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/TextView.h"
#include "ui/WebView.h"
#include "ui/Window.h"

namespace {

constexpr double kPageHeight = ui::Window::kScreenHeight - ZiXunDetail::kBarsHeight;
constexpr double kTitleTop = 10;
constexpr double kTitleWidth = 300;
// The body starts this far below the title's top.
constexpr double kBodyGap = 20;

// The blank space a text may begin or end with: white space, line breaks,
// the no-break space and the ideographic space.
std::size_t blankLength(const std::string& text, std::size_t at, bool backwards) {
  // These take several bytes in UTF-8, so they are compared whole; isspace below judges one byte
  // at a time.
  static const std::string kWide[] = {"\u00a0", "\u3000"};
  const auto matches = [&](const std::string& blank) {
    // The size test comes first because the subtraction is unsigned and would wrap near the start
    // of the text.
    if (backwards) return at >= blank.size() && text.compare(at - blank.size(), blank.size(), blank) == 0;
    return text.compare(at, blank.size(), blank) == 0;
  };
  // The cast matters: bytes of multi-byte characters can be negative as char, which isspace does
  // not accept.
  if (backwards ? at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))
                : at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
    return 1;
  for (const auto& blank : kWide) {
    if (matches(blank)) return blank.size();
  }
  return 0;
}

}  // namespace

// Moves both ends inwards one blank at a time. A space, an ideographic space, "Hi" and a line
// break make 7 bytes: begin goes 0, 1, 4, end goes 7, 6, and the 2 bytes between them are kept.
// For wholly blank content begin reaches the end, the second loop never runs, and only the indent
// is returned.
std::string ZiXunDetail::plainBody(const std::string& content) {
  std::size_t begin = 0;
  while (const std::size_t length = blankLength(content, begin, false)) begin += length;
  std::size_t end = content.size();
  while (end > begin) {
    const std::size_t length = blankLength(content, end, true);
    if (length == 0) break;
    end -= length;
  }
  return kIndent + content.substr(begin, end - begin);
}

void ZiXunDetail::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{0, 0, ui::Window::kScreenWidth, kPageHeight});
  scrollView_->setPagingEnabled(false);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setShowsVerticalScrollIndicator(false);
  scrollView_->setBackgroundColor(ui::Color::clearColor());
  // Ten points taller than the frame, so there is always a little to scroll.
  scrollView_->setContentSize({ui::Window::kScreenWidth, kPageHeight + 10});
  view()->addSubview(scrollView_);

  const double titleHeight = addTitle();
  // A title 18 high spans 10 to 28 and puts the body at 38, which leaves 10 points between them.
  const double bodyTop = titleHeight + kBodyGap;
  const NewsRecord& item = contentDict_;
  if (item.hasHtmlBody()) {
    addWebBody({0, bodyTop, ui::Window::kScreenWidth, kPageHeight - bodyTop}, item.ContentHtml);
  } else {
    addTextBody({5, bodyTop, 310, kPageHeight - bodyTop}, item.Content);
  }
}

// The title wraps, and its box is as tall as the wrapped title.
double ZiXunDetail::addTitle() {
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setTag(kTitleTag);
  titleLabel_->setFont(ui::Font::system(kTitleFontSize));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setBackgroundColor(ui::Color::clearColor());
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setLineBreakMode(ui::LineBreakMode::WordWrap);
  titleLabel_->setText(contentDict_.Title);
  // The width is fixed and the height is the result; rounding up keeps a fraction of a point from
  // clipping the last line.
  const double height = std::ceil(titleLabel_->sizeThatFits({kTitleWidth, 0}).height);
  titleLabel_->setFrame({10, kTitleTop, kTitleWidth, height});
  scrollView_->addSubview(titleLabel_);
  return height;
}

void ZiXunDetail::addWebBody(ui::Rect frame, const std::string& html) {
  webView_ = std::make_shared<ui::WebView>(frame);
  webView_->setScalesPageToFit(true);
  webView_->setBackgroundColor(ui::Color::clearColor());
  // The delegate and the spinner are both in place before loadHTMLString, so the first loading
  // callback finds them.
  webView_->setDelegate(weakSelf(static_cast<ui::WebViewDelegate*>(this)));
  scrollView_->addSubview(webView_);

  spinner_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicator::Style::Gray);
  const ui::Point centre = view()->bounds().center();
  spinner_->setFrame({centre.x - kSpinnerSide / 2, centre.y - kSpinnerSide / 2, kSpinnerSide, kSpinnerSide});
  spinner_->setBackgroundColor(ui::Color::clearColor());
  spinner_->setHidesWhenStopped(true);
  // Added to the page's view, not the scroll view, so it stays centred when the content scrolls.
  view()->addSubview(spinner_);

  webView_->loadHTMLString(html, "");
}

void ZiXunDetail::addTextBody(ui::Rect frame, const std::string& content) {
  textView_ = std::make_shared<ui::TextView>(frame);
  textView_->setBackgroundColor(ui::Color::clearColor());
  textView_->setFont(ui::Font::system(kBodyFontSize));
  textView_->setTextAlignment(ui::TextAlignment::Left);
  textView_->setEditable(false);
  textView_->setDataDetectorTypes(ui::TextView::DetectLinks);
  textView_->setText(plainBody(content));
  scrollView_->addSubview(textView_);
}

void ZiXunDetail::webViewDidStartLoad(ui::WebView&) {
  if (spinner_) spinner_->startAnimating();
}

void ZiXunDetail::webViewDidFinishLoad(ui::WebView&) {
  if (spinner_) spinner_->stopAnimating();
}

void ZiXunDetail::webViewDidFailLoad(ui::WebView&, const ui::WebViewError& error) {
  // Stopped here as well as on success, so the spinner is not left turning behind the alert.
  if (spinner_) spinner_->stopAnimating();
  ui::AlertView::make("", error.description, {}, "OK")->show();
}
