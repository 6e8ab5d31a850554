#include "PageLinkCodec.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace {

// --- One option's value, by the member's type ---

bool read(const Json& value, std::string& out) {
  if (!value.is_string()) return false;
  out = value.get<std::string>();
  return true;
}

bool read(const Json& value, int& out) {
  constexpr auto kMax = std::numeric_limits<int>::max();
  constexpr auto kMin = std::numeric_limits<int>::min();
  if (value.is_number_unsigned()) {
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

// A script writes a record as a quoted text holding its JSON object.
bool read(const Json& value, Json& out) {
  const Json record = value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : value;
  if (!record.is_object()) return false;
  out = record;
  return true;
}

bool read(const Json& value, std::vector<Json>& out) {
  // A script hands a list over as a quoted text holding its JSON, as a record.
  const Json list = value.is_string() ? Json::parse(value.get<std::string>(), nullptr, false) : value;
  if (!list.is_array()) return false;
  out.assign(list.begin(), list.end());
  return true;
}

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

std::string expected(const std::string*) { return "a text in double quotes"; }
std::string expected(const int*) { return "a whole number"; }
std::string expected(const bool*) { return "true or false"; }
std::string expected(const Json*) { return "a record"; }
std::string expected(const std::vector<Json>*) { return "a list"; }
template <class Value>
std::string expected(const std::optional<Value>*) {
  return expected(static_cast<const Value*>(nullptr)) + " or null";
}

template <class Value>
void write(Json& options, const char* key, const Value& value) {
  options[key] = value;
}

template <class Value>
void write(Json& options, const char* key, const std::optional<Value>& value) {
  if (value) options[key] = *value;
}

// --- One link type ---

template <class Link>
std::string optionNames() {
  std::string names;
  std::apply([&](const auto&... field) { ((names += (names.empty() ? "" : ", ") + std::string(field.name)), ...); },
             Link::fields());
  return names;
}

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
  auto tryAlternative = [&]<class Link>(const Link*) {
    if (matched || className != Link::kClassName) return;
    matched = true;
    link = decodeAs<Link>(inputs, reason);
  };
  (tryAlternative(static_cast<const std::variant_alternative_t<Index, PageLink>*>(nullptr)), ...);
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
