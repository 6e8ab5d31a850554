/*
 * Turns a reply into a page of ads, or nothing without success.
 */
#include "AdPages.h"

#include "AdListRecord.h"

std::optional<AdPages::Page> AdPages::pageOf(const Json& reply) const {
  AdListRecord page = AdListRecord::from(reply);
  if (!page.success) return std::nullopt;
  return Page{std::move(page.data), page.dataEntries};
}
