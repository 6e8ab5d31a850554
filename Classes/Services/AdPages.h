#pragma once

#include <optional>

#include "AdRecord.h"
#include "RecordPageReplies.h"

// The pages of a merchant ad list and what each reply does to them: five
// ads a page, each reply an object {success, data}. A reply without
// "success" is no list: like a failure, it changes no row.
class AdPages : public RecordPageReplies<AdRecord> {
 public:
  static constexpr int kPageSize = 5;

  AdPages() : RecordPageReplies(kPageSize) {}

 protected:
  std::optional<Page> pageOf(const Json& reply) const override;
};
