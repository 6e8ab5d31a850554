/*
 * Shows lost-and-found notices in a table whose paging is left to PagedTable. The constructor
 * hands it the page store and three callbacks, which make the request for a page number, fill a
 * cell and turn a row into a link to its detail page. viewDidLoad must build the table before it
 * asks for the first page.
 */
#include "ShiWuZhaoLingListPage.h"

#include "BusServiceUrls.h"
#include "LostGoodsTexts.h"
#include "NavigationBars.h"
#include "ShiWuZhaoLingCell.h"
#include "ui/NavigationBar.h"
#include "ui/TableView.h"
#include "ui/Window.h"

std::shared_ptr<ui::ViewController> ShiWuZhaoLingListPage::make(const ShiWuZhaoLingListPageLink&) {
  return std::make_shared<ShiWuZhaoLingListPage>();
}

// The pages come by blocking requests, each on the turn after the pull.
ShiWuZhaoLingListPage::ShiWuZhaoLingListPage()
    : NewsTickerHost(static_cast<ui::ViewController&>(*this)),
      list_(std::make_shared<PagedTable>(
          *this, pages_, listRows(),
          PagedTable::Options{.rowHeight = kRowHeight, .mode = PageRequests::Mode::Blocking})) {}

// --- Building ---

void ShiWuZhaoLingListPage::viewDidLoad() {
  NavigationBars::setBgImage(*view());
  NavigationBars::setNavTitleBar(*this, kTitle);
  setTitle(kTitle);
  // The page's view is sized below the bars only once it is shown.
  list_->build({0, 0, ui::Window::kScreenWidth, ui::Window::kScreenHeight - ui::NavigationBar::kHeight});
  followPage();
  goSet();
  list_->loadFirstPage();
}

// --- Rows ---

PagedTable::Rows ShiWuZhaoLingListPage::listRows() {
  // This runs while the page is still being constructed, so the callbacks only capture the page
  // here and read pages_ when they are called.
  return {.request =
              [](int page) { return PageRequests::Request(BusServiceUrls::Query_LostGoods(page)).timeout(kTimeout); },
          .cell =
              [this](ui::TableView& table, int index) {
                auto cell = table.dequeue<ShiWuZhaoLingCell>(ShiWuZhaoLingCell::kReuseIdentifier);
                // A reused cell needs no clearing, because setCellInfo overwrites all three texts
                // and the mark.
                if (!cell) cell = std::make_shared<ShiWuZhaoLingCell>();
                // The index counts from 0 and must lie within the notices held now, as it is not
                // checked.
                cell->setCellInfo(pages_.notices()[static_cast<std::size_t>(index)], index + 1);
                return std::shared_ptr<ui::TableViewCell>(cell);
              },
          .link = [this](int index) -> std::optional<PageLink> {
            return ShiWuZhaoLingListDetailViewControllerLink{.ContentDict =
                                                                 pages_.notices()[static_cast<std::size_t>(index)]};
          }};
}

// --- Popup menu ---

void ShiWuZhaoLingListPage::goSet() {
  auto page = weakSelf(this);
  actions_.addPopupMenu({actions_.shareEntry([page] {
                           auto self = page.lock();
                           // The notices are read when the closure runs, so pages loaded after the
                           // menu was built are shared too.
                           return self ? LostGoodsTexts::listShareText(self->pages_.notices()) : std::string();
                         }),
                         actions_.feedbackEntry([] { return std::string(kFeedbackSubject); })});
}
