/*
 * Gives the pages stored values, settings with defaults, news read marks, a connection check and
 * traffic totals. Settings and read marks are built on getObjectForKey and setObject, which use
 * the shared store. The coordinate request hands its result over through the store too: its
 * callback writes the list and the method then reads it back. Both traffic totals come from one
 * summing helper and differ only in the interfaces they count.
 */
#include "PublicMethod.h"

#include "Config.h"
#include "Console.h"
#include "HttpRequest.h"
#include "InterfaceByteCounters.h"
#include "KeyValueStore.h"
#include "Reachability.h"
#include "StoreKeys.h"
#include "TipsCatalogue.h"
#include "XmlItems.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

// A fixed, well-known public host.
constexpr const char* kReachabilityHost = "www.baidu.com";

}  // namespace

void PublicMethod::setObject(const Value& value, const std::string& key) {
  store::KeyValueStore::shared().set(key, value);
}

Value PublicMethod::getObjectForKey(const std::string& key) { return store::KeyValueStore::shared().get(key); }

void PublicMethod::removeObjectForKey(const std::string& key) { store::KeyValueStore::shared().remove(key); }

Value PublicMethod::getSetData(const std::string& key) {
  Value stored = getObjectForKey(key);
  // Tests for presence, not for the number: a stored 0 is returned as it is and does not bring
  // back the default.
  if (stored) return stored;
  if (key == StoreKeys::kNearbyRadius) return Json(1000);
  if (key == StoreKeys::kRefreshInterval) return Json(10);
  return std::nullopt;
}

void PublicMethod::setSetData(const std::string& key, const Value& value) { setObject(value, key); }

// Reads the whole map of marks, adds one and writes the map back. A stored value that is not an
// object is replaced by a new map; marking an item twice leaves a single mark.
void PublicMethod::setNewsRead(const std::string& newsId) {
  Value stored = getObjectForKey("ReadNews");
  Json marks = stored && stored->is_object() ? *stored : Json::object();
  marks[newsId] = "1";
  setObject(marks, "ReadNews");
}

bool PublicMethod::getNewsRead(const std::string& newsId) {
  const Value stored = getObjectForKey("ReadNews");
  if (!stored || !stored->is_object()) return false;
  const auto found = stored->find(newsId);
  // Only the text "1", as setNewsRead writes it, counts; a stored number 1 reads as unread.
  return found != stored->end() && found->is_string() && found->get<std::string>() == "1";
}

std::vector<std::string> PublicMethod::getTipsList(const std::string& key) { return TipsCatalogue::tipsFor(key); }

void PublicMethod::postRequest(net::HttpRequest& request, const std::vector<std::string>& keys,
                               const std::vector<std::string>& values) {
  // A key without a value is left out rather than read past the values.
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) request.addPostValue(keys[i], values[i]);
}

bool PublicMethod::checkConnection() {
  const auto status = net::Reachability::probe(kReachabilityHost, 80, 1.5);
  switch (status) {
    case net::Reachability::Status::ViaWiFi:
      platform::Console::output("WiFi网络");
      return true;
    case net::Reachability::Status::ViaWWAN:
      platform::Console::output("3G网络");
      return true;
    case net::Reachability::Status::NotReachable:
      break;
  }
  platform::Console::output("没有网络");
  return false;
}

Value PublicMethod::getzuobiaozhuanhuanInfo(const std::string& latlon) {
  const std::string url = textValueOf(Config::sharedConfig().ZuVoPOIServerURL()) + "decode/get84to02.jsp?latlon=" + latlon;
  platform::Console::output(url);
  auto request = net::HttpRequest::requestWithURL(url);
  request->setTimeOutSeconds(5);
  // Set before the start so that it is in place when the reply arrives. A reply without item texts
  // stores an empty list over the earlier one.
  request->setDidFinish([](net::HttpRequest& answered) {
    Json items = Json::array();
    for (auto& text : XmlItems::childTexts(answered.responseString(), "//item")) items.push_back(text);
    setObject(items, "zuobiao");
  });
  // Has to block: the read below would otherwise return the previous list.
  request->startSynchronous();
  return getObjectForKey("zuobiao");
}

namespace {

// Adds without wrapping: counters of 64 bits do not overflow in practice,
// but a figure must never turn negative if they did.
std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) {
  // Compares b with the room left above a, because a + b could already have wrapped. With a 5
  // below the maximum and b = 10, 10 > 5 gives the maximum.
  return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

long long interfaceBytes(const std::function<bool(const std::string&)>& counts) {
  const auto interfaces = platform::InterfaceByteCounters::interfaces();
  if (!interfaces) return 0;
  std::uint64_t received = 0;
  std::uint64_t sent = 0;
  for (const auto& interface : *interfaces) {
    if (!counts(interface.name)) continue;
    received = saturatingAdd(received, interface.receivedBytes);
    sent = saturatingAdd(sent, interface.sentBytes);
    // Logs the running totals, not the interface's own figures: after 100 and then 50 received
    // bytes the second line says 150.
    platform::Console::log(interface.name + " :iBytes is " + std::to_string(received) + ", oBytes is " +
                           std::to_string(sent));
  }
  const std::uint64_t total = saturatingAdd(received, sent);
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<long long>::max());
  // Capped before the cast, as a total above the signed maximum would otherwise come out negative.
  return static_cast<long long>(std::min(total, kMost));
}

}  // namespace

long long PublicMethod::getGprs3GFlowIOBytes() {
  return interfaceBytes([](const std::string& name) { return name == "pdp_ip0"; });
}

long long PublicMethod::getInterfaceBytes() {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "lo0" is left out, "wlo1" is counted.
  return interfaceBytes([](const std::string& name) { return name.rfind("lo", 0) != 0; });
}
