#pragma once

#include <string>
#include <vector>

#include "LostGoodsRecord.h"
#include "RecordPageReplies.h"

// The pages of the lost-and-found list and what each reply does to them.
// The service names no page size: a page that brings one entry or more
// lets the list ask for the next. A reply goes to the page it asked for and
// a superseded one is ignored. The text of a good first page is kept in the
// store; when the first page cannot be had (no connection, an error status,
// a body that is not the list) the kept copy stands in for it, and it is
// never overwritten by anything but a list reply.
class LostGoodsPages : public RecordPageReplies<LostGoodsRecord> {
 public:
  LostGoodsPages() : RecordPageReplies(1, kKeptFirstPageKey) {}

  // The store key of a page's copy: "infoListPage_array_<page>".
  static std::string storeKey(int page);

  Outcome failure(const Ticket& ticket) override;

  const std::vector<LostGoodsRecord>& notices() const { return rows(); }

 private:
  // Only the first page is ever kept.
  static constexpr const char* kKeptFirstPageKey = "infoListPage_array_1";
};
