#pragma once

#include "AdRecord.h"
#include "Value.h"

#include <cstddef>
#include <vector>

// A page of ads {success, data}. Only the presence of "success" marks a
// good reply (its value is not read); a reply without it is ignored whole.
struct AdListRecord {
  bool success = false;
  std::vector<AdRecord> data;
  // The entries of "data", ads or not: a page is full by what the service
  // sent, not by the ads kept of it.
  std::size_t dataEntries = 0;

  static AdListRecord from(const Json& reply);
  static AdListRecord fromReply(const Value& reply);
  // Another page is offered only after a full one.
  bool offersNextPage(std::size_t pageSize) const { return success && dataEntries >= pageSize; }
};
