/*
 * Turns text-keyed options into a typed page link and back, driven by each link's fields().
 * Decoding finds the PageLink alternative by its kClassName, then hands each input to the read()
 * overload for the type of the member it names; the first refusal ends the decoding with a reason.
 * Encoding visits the link and writes each field through jsonOf(). A member of a new type
 * therefore needs a read(), an expected() and a jsonOf() that accept it, while a new link struct
 * needs only its place in PageLink.
 */
#include "PageLinkCodec.h"

#include "CoordinateText.h"
#include "ui/Utf8.h"

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// --- One option's value, by the member's type ---
//
// Scripts write records, plans and lists as quoted texts holding their JSON;
// links written back by encode() hold them as JSON.

Json parsedIfText(const Json& value) {
  // With exceptions off, malformed text yields a discarded value, which is neither object nor
  // array, so the record and list readers refuse it instead of throwing.
  return value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : value;
}

bool read(const Json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

bool read(const Json& value, int& out) {
  constexpr auto kMax = std::numeric_limits<int>::max();
  constexpr auto kMin = std::numeric_limits<int>::min();
  if (value.is_number_unsigned()) {
    // Compared as unsigned before the conversion below: a value above the int64 range would
    // otherwise wrap to a negative number and pass. 2147483648 is already refused here. A number
    // with a fraction part, even 3.0, fails the integer test in the other branch.
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) return false;
  } else if (!value.is_number_integer() || value.get<std::int64_t>() < kMin || value.get<std::int64_t>() > kMax) {
    return false;
  }
  out = static_cast<int>(value.get<std::int64_t>());
  return true;
}

bool read(const Json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

// A point is written "longitude,latitude" in degrees, blanks allowed around
// each number.
bool read(const Json& value, Coordinate2D& out) {
  if (!value.is_string()) return false;
  const std::string text = value.get<std::string>();
  const auto comma = text.find(',');
  if (comma == std::string::npos) return false;
  const auto point = CoordinateText::pointOf(ui::Utf8::trimmedBlanks(text.substr(0, comma)),
                                             ui::Utf8::trimmedBlanks(text.substr(comma + 1)));
  if (!point) return false;
  out = *point;
  return true;
}

// A service record: read from its entry by the record's own reader, and
// written back as the entry.
template <class Record>
concept ServiceRecord = requires(const Json& entry, const Record& record) {
  { Record::from(entry) } -> std::same_as<Record>;
  { record.toJson() } -> std::convertible_to<Json>;
};

template <ServiceRecord Record>
bool read(const Json& value, Record& out) {
  const Json entry = parsedIfText(value);
  if (!entry.is_object()) return false;
  out = Record::from(entry);
  return true;
}

bool read(const Json& value, mapkit::TransitPlan& out) {
  auto plan = mapkit::TransitPlan::fromJson(parsedIfText(value));
  if (!plan) return false;
  out = std::move(*plan);
  return true;
}

// Null is an accepted value that unsets the option; anything else must read as the inner type.
// Decoding into a local leaves out unchanged on refusal.
template <class Value>
bool read(const Json& value, std::optional<Value>& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  Value decoded{};
  if (!read(value, decoded)) return false;
  out = std::move(decoded);
  return true;
}

// One entry that does not read refuses the whole list, and out is replaced only once every entry
// has been read. An empty list is accepted.
template <class Entry>
bool read(const Json& value, std::vector<Entry>& out) {
  const Json list = parsedIfText(value);
  if (!list.is_array()) return false;
  std::vector<Entry> entries(list.size());
  for (std::size_t index = 0; index < list.size(); ++index) {
    if (!read(list[index], entries[index])) return false;
  }
  out = std::move(entries);
  return true;
}

// The expected() overloads word the refusal. Their pointer only selects the overload by type and
// is not dereferenced, so a null one will do, as the optional overload passes.
std::string expected(const std::string*) { return "a text in double quotes"; }
std::string expected(const int*) { return "a whole number"; }
std::string expected(const bool*) { return "true or false"; }
std::string expected(const Coordinate2D*) { return "a point \"longitude,latitude\" in degrees"; }
std::string expected(const mapkit::TransitPlan*) { return "a transit plan"; }
template <ServiceRecord Record>
std::string expected(const Record*) {
  return "a record";
}
template <class Value>
std::string expected(const std::optional<Value>*) {
  return expected(static_cast<const Value*>(nullptr)) + " or null";
}
template <class Entry>
std::string expected(const std::vector<Entry>*) {
  return "a list";
}

template <class Value>
Json jsonOf(const Value& value) {
  return value;
}

// Each degree in the fewest digits that read back as the same double, with
// a decimal point always: a whole number would read as 1/100000 degrees.
Json jsonOf(const Coordinate2D& point) {
  const auto degrees = [](double value) {
    // Fixed notation writes out every zero, so the largest doubles take 309 digits and the
    // smallest over 320 characters; the buffer has to hold those too, as the result of to_chars is
    // not checked.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    std::string degrees(text, written.ptr);
    // 116.0 comes out of to_chars as "116" and becomes "116.0".
    if (degrees.find('.') == std::string::npos) degrees += ".0";
    return degrees;
  };
  return degrees(point.longitude) + "," + degrees(point.latitude);
}

Json jsonOf(const mapkit::TransitPlan& plan) { return plan.toJson(); }

template <ServiceRecord Record>
Json jsonOf(const Record& record) {
  return record.toJson();
}

// An empty optional becomes null, which keeps its place inside a list: a BusroutesPageDetail plan
// that is unset still counts, so currentIndex points at the same plan after a round trip.
template <class Value>
Json jsonOf(const std::optional<Value>& value) {
  return value ? jsonOf(*value) : Json();
}

template <class Entry>
Json jsonOf(const std::vector<Entry>& entries) {
  Json list = Json::array();
  for (const Entry& entry : entries) list.push_back(jsonOf(entry));
  return list;
}

template <class Value>
void write(Json& options, const char* key, const Value& value) {
  options[key] = jsonOf(value);
}

// An unset option is left out.
template <class Value>
void write(Json& options, const char* key, const std::optional<Value>& value) {
  if (value) options[key] = jsonOf(*value);
}

// --- One link type ---

template <class Link>
std::string optionNames() {
  std::string names;
  std::apply([&](const auto&... field) { ((names += (names.empty() ? "" : ", ") + std::string(field.name)), ...); },
             Link::fields());
  return names;
}

// For example, "BusPage has no option Mode= (it takes XianLuOrZhanDian)".
template <class Link>
std::string unknownKey(const std::string& key) {
  const std::string names = optionNames<Link>();
  if (names.empty()) return std::string(Link::kClassName) + " takes no options, not " + key + "=";
  return std::string(Link::kClassName) + " has no option " + key + "= (it takes " + names + ")";
}

// Sets the option named `key`; false, with the reason, when there is none
// or the value is of another type.
template <class Link>
bool readOption(Link& link, const std::string& key, const Json& value, std::string& reason) {
  // Two flags, because a known key with an unreadable value has its reason from readField already;
  // only a key that matched no field gets the unknown-key text.
  bool known = false;
  bool done = false;
  auto readField = [&](const auto& field) {
    if (known || key != field.name) return;
    known = true;
    auto& member = link.*(field.member);
    done = read(value, member);
    if (!done) {
      reason = key + "= of " + Link::kClassName + " takes " + expected(&member) + ", not " + value.dump();
    }
  };
  std::apply([&](const auto&... field) { (readField(field), ...); }, Link::fields());
  if (!known) reason = unknownKey<Link>(key);
  return done;
}

// Options without an input keep the link's defaults. Inputs is a sorted map, so with several bad
// options the reason names the first by key order.
template <class Link>
std::optional<PageLink> decodeAs(const PageLinkCodec::Inputs& inputs, std::string& reason) {
  Link link;
  for (const auto& [key, value] : inputs) {
    if (!readOption(link, key, value, reason)) return std::nullopt;
  }
  return PageLink(std::move(link));
}

template <std::size_t... Index>
std::optional<PageLink> decodeByName(const std::string& className, const PageLinkCodec::Inputs& inputs,
                                     std::string& reason, std::index_sequence<Index...>) {
  std::optional<PageLink> link;
  bool matched = false;
  // The null pointer carries the alternative's type alone, so no link is built until the class
  // name matches.
  auto tryAlternative = [&]<class Link>(const Link*) {
    if (matched || className != Link::kClassName) return;
    matched = true;
    link = decodeAs<Link>(inputs, reason);
  };
  (tryAlternative(static_cast<const std::variant_alternative_t<Index, PageLink>*>(nullptr)), ...);
  // Tests matched, not link: a known class with a refused option also leaves link empty, and its
  // more exact reason must stay.
  if (!matched) reason = "unknown page " + className;
  return link;
}

}  // namespace

std::optional<PageLink> PageLinkCodec::decode(const std::string& className, const Inputs& inputs,
                                              std::string& reason) {
  return decodeByName(className, inputs, reason, std::make_index_sequence<std::variant_size_v<PageLink>>());
}

Json PageLinkCodec::encode(const PageLink& link) {
  return std::visit(
      [](const auto& typed) {
        // Starts as an object so that a link without options encodes as {} and not as null.
        Json options = Json::object();
        std::apply([&](const auto&... field) { (write(options, field.name, typed.*(field.member)), ...); },
                   typed.fields());
        return options;
      },
      link);
}

std::string PageLinkCodec::className(const PageLink& link) {
  return std::visit([](const auto& typed) { return std::string(typed.kClassName); }, link);
}
