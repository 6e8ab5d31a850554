#pragma once

#include <optional>
#include <string>
#include <variant>

#include "Coordinate2D.h"
#include "PageLinks.h"
#include "TripPointRecord.h"

// What a press of the trip page's query button leads to, decided from the
// two fields' texts, their records and the rider's position: a refusal with
// its toast, the point search for an end whose text names no point yet, or
// the plan list (with the history entry to write, between two named points).
class TripQuery {
 public:
  static constexpr const char* kMyPosition = "我的位置";
  static constexpr const char* kNoStart = "请输入起点";
  static constexpr const char* kNoEnd = "请输入终点";
  static constexpr const char* kSameEnds = "请输入正确的起点终点";
  static constexpr const char* kNoPosition = "请您先进入地图开启定位";
  static constexpr const char* kNoCoordinates = "该地点暂无位置信息，请重新选点";

  struct Ends {
    std::string startText;
    std::string endText;
    const TripPointRecord& start;
    const TripPointRecord& end;
    // The location service's latest fix, if any.
    std::optional<Coordinate2D> position;
  };
  struct Refusal {
    std::string toast;
  };
  // The point search page for end 1 (start) or 2 (end) with the trimmed text.
  struct PointSearch {
    int number;
    std::string text;
  };
  struct Plan {
    BusroutesPageLink link;
    std::optional<std::string> historyName;
  };
  using Outcome = std::variant<Refusal, PointSearch, Plan>;

  static Outcome decide(const Ends& ends);

  // The plan list between two filled records (a history row), or nothing
  // when either lacks usable coordinates.
  static std::optional<BusroutesPageLink> planBetween(const TripPointRecord& start, const TripPointRecord& end);

  // Without leading and trailing blanks and tabs (line breaks stay).
  static std::string trimmed(const std::string& text);

 private:
  // An end's point as the plan list takes it, or the refusal's toast.
  static std::variant<Coordinate2D, Refusal> endpointOf(const std::string& text, const TripPointRecord& record,
                                                       const std::optional<Coordinate2D>& position);
};
