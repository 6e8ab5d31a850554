/*
 * Builds a pager from the caller's frame, page count and callbacks, then gives it its own shared
 * pointer through attach before returning it.
 */
#include "NewsSwipePager.h"

std::shared_ptr<NewsSwipePager> NewsSwipePager::make(ui::Rect frame, int pageCount, PageMaker maker,
                                                     PageChanged changed) {
  std::shared_ptr<NewsSwipePager> pager(new NewsSwipePager(frame, pageCount, std::move(maker), std::move(changed)));
  pager->attach(pager);
  return pager;
}
