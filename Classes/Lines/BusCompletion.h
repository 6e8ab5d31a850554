#pragma once

#include <optional>
#include <string>
#include <vector>

#include "BusQueryMode.h"
#include "PageLinks.h"
#include "Value.h"

// What the completion list under the query home's field offers for a text:
// lines matched on the device against the stored all-lines reply, stations
// and vehicles from the service's replies. Each row knows the page it
// opens and the history it writes; the placeholder row of a line text that
// matches nothing opens nothing.
class BusCompletion {
 public:
  static constexpr const char* kNoLine = "暂无此线路信息";

  struct Row {
    std::string title;
    // RouteID, StationID or Cardid.
    std::string id;
    // The station's name (stations only).
    std::string name;
  };

  explicit BusCompletion(BusQueryMode::Kind mode) : mode_(mode) {}

  // The lines whose name holds the text (literally, case kept), in the
  // stored reply's order; nothing at all when no all-lines reply is stored
  // or it lists no line.
  static std::optional<std::vector<Row>> matchLines(const std::string& text);
  // The rows of a station or vehicle reply, of the mode's kind.
  std::vector<Row> rowsOfReply(const Json& reply) const;
  // The request that asks the service for the text (station and vehicle modes).
  std::string requestUrl(const std::string& text) const;

  // The rows shown: the placeholder row stands in for an empty list.
  static std::vector<std::string> titlesShown(const std::vector<Row>& rows);

  // The page a tapped row opens, having written the history it keeps;
  // nothing for the placeholder row.
  std::optional<PageLink> open(const Row& row) const;

 private:
  BusQueryMode::Kind mode_;
};
