#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BusQueryMode.h"
#include "PageLinks.h"

// One of the two lists of the bus query home, favourites or history, of one
// mode, as the store holds it: the row texts, the page each row opens, and
// the deletions. Every change goes to the store and the list shows what the
// store holds afterwards.
class BusStoredList {
 public:
  enum class Kind { Favourites, History };

  struct Row {
    std::string title{};
    // Whether the row offers its delete button.
    bool deletable = true;
    PageLink opens{};
    // The keys the store deletes the entry by.
    std::string RouteID{};
    std::string SegmentID{};
    std::string StationID{};
  };

  BusStoredList(BusQueryMode::Kind mode, Kind kind) : mode_(mode), kind_(kind) {}

  // Reads the list again from the store.
  void load();
  // Deletes the entry of the row (a row outside the list deletes nothing).
  void remove(std::size_t row);
  // Clears the whole list in the store.
  void clear();

  const std::vector<Row>& rows() const { return rows_; }
  bool empty() const { return rows_.empty(); }
  Kind kind() const { return kind_; }

 private:
  void removeFavourite(const Row& row);
  void removeHistory(const Row& row);

  BusQueryMode::Kind mode_;
  Kind kind_;
  std::vector<Row> rows_;
};
