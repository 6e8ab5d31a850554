#pragma once

#include "Value.h"

#include <string>
#include <vector>

namespace net {
class HttpRequest;
}

// The shared operations every page reaches the store through: named
// values, settings with their defaults, read marks of news items and the
// tips texts; with them the device's traffic counters and a few rarely used
// requests. The other operations under this name live beside what they
// serve: the URL builders in PublicMethodUrls.h, the toast in the shell's
// PublicMethodViews.h. Favourites and histories are FavouritesAndHistories'.
namespace PublicMethod {

// --- Store ---
void setObject(const Value& value, const std::string& key);
Value getObjectForKey(const std::string& key);
void removeObjectForKey(const std::string& key);
// A setting: the stored value, else its default ("set_faiwei" 1000,
// "RefreshInterval" 10, nothing for any other key). Nothing is written.
Value getSetData(const std::string& key);
void setSetData(const std::string& key, const Value& value);
void setNewsRead(const std::string& newsId);
bool getNewsRead(const std::string& newsId);
std::vector<std::string> getTipsList(const std::string& key);

// --- Traffic counters ---
// Bytes received plus bytes sent since the device started, summed in 64
// bits over the interfaces that are up or running: the cellular data
// interface "pdp_ip0" alone, or every interface but the loopback ones
// (names beginning "lo"). 0 when the interface list cannot be read.
long long getGprs3GFlowIOBytes();
long long getInterfaceBytes();

// --- Rarely used requests ---
// Adds value i under key i to the request's form, for each pair there is.
void postRequest(net::HttpRequest& request, const std::vector<std::string>& keys,
                 const std::vector<std::string>& values);
// Whether a public host can be reached; answers within two seconds.
bool checkConnection();
// Sends the coordinate-conversion request blocking and returns the list
// of item texts it stored under "zuobiao" (what was there before on failure).
Value getzuobiaozhuanhuanInfo(const std::string& latlon);

}  // namespace PublicMethod
