/*
 * Builds the home page in viewDidLoad and routes its taps. Every entry, shown or hidden, is
 * created up front; layoutEntries places the visible ones, and runs again when the festival reply
 * arrives. Taps go from btnAction to HomeEntryRouter, except that the QR entry first puts up an
 * action sheet, whose answer comes back in didDismissWithButtonIndex. The buttons' hidden flags
 * are the state these steps share.
 */
#include "FirstPageViewController.h"

#include "ADView.h"
#include "BusServiceUrls.h"
#include "Config.h"
#include "Console.h"
#include "HomeEntryRouter.h"
#include "NavigationBars.h"
#include "RecordFields.h"
#include "ui/ActionSheet.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

#include <algorithm>

namespace {

// A hostile or mistyped count must not make the page build pictures without end.
constexpr long long kMaxCarouselPictures = 99;

std::string entryImageName(int tag) { return "home_entry_" + std::to_string(tag); }

}  // namespace

// A count of 3 gives index01 to index03; zero or a negative count gives an empty list, and
// anything above 99 stops at index099.
std::vector<std::string> FirstPageViewController::carouselNames(long long count) {
  std::vector<std::string> names;
  for (long long index = 1; index <= std::min(count, kMaxCarouselPictures); ++index) {
    names.push_back("index0" + std::to_string(index));
  }
  return names;
}

bool FirstPageViewController::namesFestival(const std::string& replyText) { return replyText == kFestivalLabel; }

// The order matters: the carousel goes into the header view, the QR flags must be set before
// layoutEntries reads them, and the festival reply touches buttons that buildEntries makes.
void FirstPageViewController::viewDidLoad() {
  const std::string title = textValueOf(Config::sharedConfig().AppTitle());
  setTitle(title);
  NavigationBars::setFirstNavTitleBar(*this, title);
  view()->setBackgroundColor(homeLayout().background);
  buildHeader();
  buildBottomView();
  buildEntries();
  if (integerValueOf(Config::sharedConfig().ShowQRCode()) == 1) {
    btnQRCode_->setHidden(false);
    ivQRCode_->setHidden(false);
  }
  layoutEntries();
  buildCarousel();
  getJieDate();
}

void FirstPageViewController::buildHeader() {
  headerView_ = std::make_shared<ui::View>(ui::Rect{0, 0, ui::Window::kScreenWidth, kCarouselHeight});
  view()->addSubview(headerView_);
}

void FirstPageViewController::buildBottomView() {
  bottomView_ = std::make_shared<ui::ImageView>(ui::Image::named("home_bottom"));
  bottomView_->setFrame(
      {0, kBottomViewTop, view()->frame().width(), ui::Window::kScreenHeight - kBottomViewInset});
  view()->addSubview(bottomView_);
}

// Each entry is its picture with a plain button of the entry's tag over it.
// The QR and festival entries start hidden.
void FirstPageViewController::buildEntries() {
  for (int tag = HomeEntryRouter::kFirstEntry; tag <= HomeEntryRouter::kLastEntry; ++tag) {
    Entry entry{std::make_shared<ui::ImageView>(ui::Image::named(entryImageName(tag))),
                std::make_shared<ui::Button>()};
    entry.button->setTag(tag);
    entry.button->addTarget(weakSelf(this), &FirstPageViewController::btnAction);
    view()->addSubview(entry.icon);
    view()->addSubview(entry.button);
    entries_.push_back(entry);
  }
  // Entries are stored in tag order, so a tag minus the first tag is its index, and the festival
  // entry is the last. The members share these objects with entries_, so hiding through either is
  // seen by layoutEntries.
  const auto& qr = entries_[HomeEntryRouter::kQRCodeEntry - HomeEntryRouter::kFirstEntry];
  btnQRCode_ = qr.button;
  ivQRCode_ = qr.icon;
  const auto& festival = entries_.back();
  btnJie_ = festival.button;
  ivJie_ = festival.icon;
  setEntryShown(qr, false);
  setEntryShown(festival, false);
}

void FirstPageViewController::setEntryShown(const Entry& entry, bool shown) {
  entry.icon->setHidden(!shown);
  entry.button->setHidden(!shown);
}

// Cells are counted over shown entries only, so a hidden one leaves no gap. With 4 columns, cell 5
// falls in row 1, column 1; with a grid top of 132 and a pitch of 72 its y is 204.
void FirstPageViewController::layoutEntries() {
  const HomeLayout layout = homeLayout();
  const double cellWidth = ui::Window::kScreenWidth / layout.columns;
  int cell = 0;
  for (const auto& entry : entries_) {
    if (entry.button->isHidden()) continue;
    const int row = cell / layout.columns;
    const int column = cell % layout.columns;
    const ui::Rect frame{column * cellWidth + (cellWidth - layout.iconSize) / 2, layout.gridTop + row * layout.rowPitch,
                         layout.iconSize, layout.iconSize};
    entry.icon->setFrame(frame);
    entry.button->setFrame(frame);
    ++cell;
  }
}

void FirstPageViewController::buildCarousel() {
  adArr_ = carouselNames(integerValueOf(Config::sharedConfig().HomeADCount()));
  const std::vector<std::string> captions(adArr_.size());
  carousel_ = ADView::initWithFrame({0, 0, ui::Window::kScreenWidth, kCarouselHeight}, static_cast<int>(adArr_.size()),
                                    {ui::Window::kScreenWidth, kCarouselHeight}, true, kCarouselPeriod);
  // With no pictures the carousel object exists but is neither started nor added to the header.
  if (adArr_.empty()) return;
  carousel_->initImageViewWithImagesURL(adArr_, captions);
  carousel_->setBackgroundColor(ui::Color::redColor());
  carousel_->startAnimation(true);
  carousel_->addPageControl();
  headerView_->addSubview(carousel_);
}

void FirstPageViewController::btnAction(ui::Button& sender) {
  if (sender.tag() == HomeEntryRouter::kQRCodeEntry) {
    showQRCodeOptions();
    return;
  }
  // A tag the router gives no page for, or a page outside a navigation controller, makes the tap
  // do nothing.
  const auto request = HomeEntryRouter::pageForEntry(sender.tag());
  auto navigation = navigationController();
  if (request && navigation) HomeEntryRouter::open(*request, *navigation);
}

// The cancel button, last, lets the rider close the sheet without a choice.
void FirstPageViewController::showQRCodeOptions() {
  auto sheet = ui::ActionSheet::make("", weakSelf<ui::ActionSheetDelegate>(this), kQRCancelButton, "",
                                     {kQRDownloadButton, kQRPublicAccountButton});
  sheet->setTag(kQRSheetTag);
  sheet->showInView(*view());
}

void FirstPageViewController::didDismissWithButtonIndex(ui::ActionSheet& sheet, int buttonIndex) {
  // The tag check lets only the QR sheet's button index reach the router.
  if (sheet.tag() != kQRSheetTag) return;
  const auto request = HomeEntryRouter::pageForQRChoice(buttonIndex);
  auto navigation = navigationController();
  if (request && navigation) HomeEntryRouter::open(*request, *navigation);
}

// Until a reply arrives the festival entry stays hidden, as buildEntries left it.
void FirstPageViewController::getJieDate() {
  const std::string url = BusServiceUrls::Query_GetButtonName();
  platform::Console::log(url);
  requests_.send(PageRequests::Request(url)
                     .timeout(kFestivalTimeout)
                     .expects(PageRequests::Expects::Text)
                     .removesOverlay(),
                 [this](const Json& reply) { RequestFinished_JieDate(RecordFields::textOf(reply)); });
}

// The festival entry is last in tag order, so showing or hiding it leaves the other cells where
// they were; the new layout is what gives it a frame.
void FirstPageViewController::RequestFinished_JieDate(const std::string& replyText) {
  const bool shown = namesFestival(replyText);
  btnJie_->setHidden(!shown);
  ivJie_->setHidden(!shown);
  layoutEntries();
}

// The carousel is still null if the page is released before viewDidLoad has run.
void FirstPageViewController::viewControllerWillBeReleased() {
  if (carousel_) carousel_->startAnimation(false);
}
