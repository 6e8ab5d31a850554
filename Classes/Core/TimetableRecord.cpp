/*
 * Reads a timetable reply, keeping for both departure lists whether the list was null or really
 * sent, apart from the times in it.
 */
#include "TimetableRecord.h"

#include "RecordFields.h"

namespace {

// A missing key, or a value that is neither null nor a list, leaves the default state with no
// times. An empty list is still marked Present.
TimetableRecord::Departures departuresOf(const Json& reply, const char* key) {
  TimetableRecord::Departures departures;
  const Json* field = RecordFields::find(reply, key);
  if (!field) return departures;
  if (field->is_null()) {
    departures.state = TimetableRecord::Departures::State::Null;
  } else if (field->is_array()) {
    departures.state = TimetableRecord::Departures::State::Present;
    for (const Json& departure : *field) {
      // Elements that are not objects are skipped, so the result can be shorter than the list
      // sent.
      if (departure.is_object()) departures.value.push_back(RecordFields::text(departure, "SendTime"));
    }
  }
  return departures;
}

}  // namespace

TimetableRecord TimetableRecord::from(const Json& reply) {
  TimetableRecord record;
  record.LineMDescript = RecordFields::text(reply, "LineMDescript");
  record.SegmomentUpDescript = RecordFields::text(reply, "SegmomentUpDescript");
  record.SegupmList = departuresOf(reply, "SegupmList");
  record.SegmomentDownDescript = RecordFields::nullableText(reply, "SegmomentDownDescript");
  record.SegdownmList = departuresOf(reply, "SegdownmList");
  return record;
}

TimetableRecord TimetableRecord::fromReply(const Value& reply) { return reply ? from(*reply) : TimetableRecord{}; }
