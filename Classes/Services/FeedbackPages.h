#pragma once

#include <string>

#include "FeedbackRecord.h"
#include "RecordPageReplies.h"

// The pages of the rider's earlier messages, ten a page. An empty first
// page keeps the messages shown, as a failure would, without a word; an
// empty later page ends the list.
class FeedbackPages : public RecordPageReplies<FeedbackRecord> {
 public:
  static constexpr int kPageSize = 10;

  FeedbackPages() : RecordPageReplies(kPageSize) {}

  Outcome answer(const Ticket& ticket, const Json& reply, const std::string& text) override;
};
