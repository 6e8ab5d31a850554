#pragma once

#include <optional>
#include <utility>

#include "QQListBase.h"

// What the open row of a folding section shows: the entry of the latest
// reply to the row's own request. Opened afresh, the row waits for that
// reply; a failure is no answer, so a row that has had one keeps it.
template <class Entry>
class FoldingRow {
 public:
  enum class State { Waiting, Answered, Failed };

  State state() const { return state_; }
  bool waiting() const { return state_ == State::Waiting; }
  bool failed() const { return state_ == State::Failed; }
  // The answered entry; nothing while waiting, after a failure, or when
  // the reply held none.
  const std::optional<Entry>& entry() const { return entry_; }

  void wait() {
    entry_.reset();
    state_ = State::Waiting;
  }
  void answer(std::optional<Entry> entry) {
    entry_ = std::move(entry);
    state_ = State::Answered;
  }
  void fail() {
    if (state_ != State::Answered) state_ = State::Failed;
  }

 private:
  State state_ = State::Waiting;
  std::optional<Entry> entry_;
};

// A section of the folding line and station tables: whether it is open,
// the record it stands for, read once when the sections are built, and
// what its row shows while it is open.
template <class Record, class RowEntry>
class QQList : public QQListBase {
 public:
  bool opened = false;
  Record record;
  FoldingRow<RowEntry> row;
};
