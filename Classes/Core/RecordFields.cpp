/*
 * Reads fields out of JSON entries without throwing on a missing key or a wrong type. The keyed
 * readers go through find, which copes with entries that are not objects, and then convert by the
 * type they meet. The two writers, putNullable and withTexts, put texts back so that they read the
 * same again.
 */
#include "RecordFields.h"

#include <charconv>
#include <cmath>

namespace {

double finiteOrZero(double number) { return std::isfinite(number) ? number : 0; }

// Reads the leading number of a text the way a numeric text is read:
// leading blanks and a "+" are allowed, anything after the number ignored.
double leadingNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r')) ++begin;
  if (begin != end && *begin == '+') ++begin;
  double number = 0;
  // from_chars accepts neither blanks nor a "+", hence the skipping above, and it reads "." as the
  // decimal point in every locale. "12.5abc" gives 12.5; "abc" and the out-of-range "1e999" give
  // 0.
  const auto result = std::from_chars(begin, end, number, std::chars_format::general);
  if (result.ec != std::errc()) return 0;
  return finiteOrZero(number);
}

}  // namespace

const Json* RecordFields::find(const Json& entry, std::string_view key) {
  if (!entry.is_object()) return nullptr;
  const auto found = entry.find(key);
  // Points into entry, so it is valid only while entry lives and is not changed.
  return found == entry.end() ? nullptr : &*found;
}

bool RecordFields::identifies(const Json& entry, std::string_view key) {
  const Json* field = find(entry, key);
  if (!field) return false;
  if (field->is_string()) return !field->get_ref<const std::string&>().empty();
  // The number 0 identifies an entry too, while the text "" does not.
  return field->is_number();
}

Value RecordFields::any(const Json& entry, std::string_view key) {
  const Json* field = find(entry, key);
  if (!field) return std::nullopt;
  return *field;
}

std::string RecordFields::textOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return textValueOf(value);
  return {};
}

std::string RecordFields::text(const Json& entry, std::string_view key) {
  const Json* field = find(entry, key);
  return field ? textOf(*field) : std::string();
}

long long RecordFields::wholeNumber(const Json& entry, std::string_view key) {
  const Json* field = find(entry, key);
  // The type is checked first so that true, null, lists and records give 0 without reaching
  // integerValueOf.
  if (!field || !(field->is_number() || field->is_string())) return 0;
  return integerValueOf(*field);
}

double RecordFields::degreesOf(const Json& value) {
  if (value.is_number()) return finiteOrZero(value.get<double>());
  if (value.is_string()) return leadingNumber(value.get_ref<const std::string&>());
  return 0;
}

double RecordFields::degrees(const Json& entry, std::string_view key) {
  const Json* field = find(entry, key);
  return field ? degreesOf(*field) : 0;
}

NullableField<std::string> RecordFields::nullableText(const Json& entry, std::string_view key) {
  NullableField<std::string> read;
  const Json* field = find(entry, key);
  if (!field) return read;
  // A list, a record or a boolean matches neither branch and leaves the result as it is for a
  // missing key.
  if (field->is_null()) {
    read.state = NullableField<std::string>::State::Null;
  } else if (field->is_string() || field->is_number()) {
    read.state = NullableField<std::string>::State::Present;
    read.value = textOf(*field);
  }
  return read;
}

NullableField<double> RecordFields::nullableDegrees(const Json& entry, std::string_view key) {
  NullableField<double> read;
  const Json* field = find(entry, key);
  if (!field) return read;
  if (field->is_null()) {
    read.state = NullableField<double>::State::Null;
  } else if (field->is_number() || field->is_string()) {
    read.state = NullableField<double>::State::Present;
    read.value = degreesOf(*field);
  }
  return read;
}

const Json& RecordFields::list(const Json& entry, std::string_view key) {
  // Static because the function returns a reference, which must outlive the call. A list that is
  // found lives inside entry, so entry has to outlast its use.
  static const Json kEmptyList = Json::array();
  const Json* field = find(entry, key);
  return field && field->is_array() ? *field : kEmptyList;
}

Json RecordFields::object(const Json& entry, std::string_view key) {
  const Json* field = find(entry, key);
  // Returns a copy, unlike list(), so the result does not depend on entry.
  return field && field->is_object() ? *field : Json::object();
}

void RecordFields::putNullable(Json& entry, const char* key, const NullableField<std::string>& field) {
  // A field that is neither present nor null leaves entry untouched, including a value already
  // under the key.
  if (field.isPresent()) entry[key] = field.value;
  if (field.isNull()) entry[key] = nullptr;
}

Json RecordFields::withTexts(const Json& entry,
                             std::initializer_list<std::pair<const char*, const std::string*>> texts) {
  Json json = entry.is_object() ? entry : Json::object();
  for (const auto& [key, value] : texts) {
    // With {"id": 7}, the text "7" leaves the number alone, while "8" replaces it with the text
    // "8". An empty text adds no key where none was, since a missing field reads as "" as well.
    if (text(json, key) != *value) json[key] = *value;
  }
  return json;
}
