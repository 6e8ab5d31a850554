#pragma once

#include "NullableField.h"
#include "Value.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Reads the fields of a service reply entry. Every reader tolerates any
// input: an entry that is not an object has no fields, a missing key or a
// value of the wrong type reads as absent, and nothing throws.
class RecordFields {
 public:
  // The field's value, or nullptr when the entry is not an object or lacks the key.
  static const Json* find(const Json& entry, std::string_view key);
  // The field as it came, or nothing.
  static Value any(const Json& entry, std::string_view key);

  // A text field, or a "number or text" one (ids, fares): texts as they
  // are, numbers in decimal, so that ids compare as texts; "" for anything
  // else (null, true/false, lists, records).
  static std::string text(const Json& entry, std::string_view key);
  // A count: the whole-number value of a number or a numeric text; 0 otherwise.
  static long long wholeNumber(const Json& entry, std::string_view key);
  // A coordinate in degrees from a number or a numeric text; 0 for anything
  // else, including values that are not finite.
  static double degrees(const Json& entry, std::string_view key);

  // As text(), telling the JSON null apart.
  static NullableField<std::string> nullableText(const Json& entry, std::string_view key);
  static NullableField<double> nullableDegrees(const Json& entry, std::string_view key);

  // The field when it is a list; an empty list otherwise.
  static const Json& list(const Json& entry, std::string_view key);
  // The field when it is a keyed record; an empty record otherwise.
  static Json object(const Json& entry, std::string_view key);
  // Whether a list entry reads as a record of its kind, the one rule of
  // what may become a row: it is an object, and when the record names the
  // keys of what its row shows (static constexpr std::array kKeys), one of
  // them holds a text that is not empty or a number. An entry with nothing
  // to show ({}, an entry of another kind) stands for nothing; one with
  // something to show is a record even when its id is empty or missing.
  template <class Record>
  static bool isRecord(const Json& entry);
  // Whether the field holds a text that is not empty or a number.
  static bool identifies(const Json& entry, std::string_view key);

  // The entries of a list read into records; a value that is not a list
  // gives none, and entries that are not records (isRecord) are skipped.
  template <class Record>
  static std::vector<Record> records(const Json& list);
  // Calls visit with each entry of a list that records() reads, in order;
  // the entries of a list given as non-const may be changed or moved from.
  template <class Record, class List, class Visit>
  static void forEachEntry(List& list, Visit&& visit);

  // The same readings of a bare value, for the fields above.
  static std::string textOf(const Json& value);
  static double degreesOf(const Json& value);

  // Writes a field read by nullableText back: a text, the JSON null, or no key.
  static void putNullable(Json& entry, const char* key, const NullableField<std::string>& field);

  // A kept entry (an empty record if it is none) with each text field
  // written over where it no longer reads back the same, so that an id
  // that came as a number stays a number.
  static Json withTexts(const Json& entry, std::initializer_list<std::pair<const char*, const std::string*>> texts);
};

template <class Record>
bool RecordFields::isRecord(const Json& entry) {
  if (!entry.is_object()) return false;
  if constexpr (requires { Record::kKeys; }) {
    for (const char* key : Record::kKeys) {
      if (identifies(entry, key)) return true;
    }
    return false;
  } else {
    return true;
  }
}

template <class Record>
std::vector<Record> RecordFields::records(const Json& list) {
  std::vector<Record> read;
  if (list.is_array()) read.reserve(list.size());
  forEachEntry<Record>(list, [&read](const Json& entry) { read.push_back(Record::from(entry)); });
  return read;
}

template <class Record, class List, class Visit>
void RecordFields::forEachEntry(List& list, Visit&& visit) {
  static_assert(std::is_same_v<std::remove_const_t<List>, Json>);
  if (!list.is_array()) return;
  for (auto& entry : list) {
    if (isRecord<Record>(entry)) visit(entry);
  }
}
