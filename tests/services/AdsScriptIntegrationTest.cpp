#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "city/CityGenerator.h"
#include "HeadlessAppRun.h"

namespace {

namespace fs = std::filesystem;

// The city bus-sim serves by default, and the first station with ads.
const bussim::DemoCity& city() {
  static const bussim::DemoCity generated = bussim::CityGenerator(bussim::CityOptions{}).generate();
  return generated;
}

const bussim::Ad& firstStationAd() {
  for (const bussim::Ad& ad : city().ads) {
    if (ad.station >= 0) return ad;
  }
  throw std::runtime_error("the demo city has no station ads");
}

// A text as a script's quoted value.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::size_t requestsWith(HeadlessAppRun& app, const std::string& part) {
  const auto lines = app.sim().requestLogLines();
  return static_cast<std::size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

// The built application, headless against bus-sim: the ad detail has no
// position to route from until the locator has geocoded the device's
// position, which the script gives; the station ads page lists the
// station's ads from the ad service.
TEST(AdsScriptIntegrationTest, TheLocatorGivesTheAdPagesTheRidersPosition) {
  const bussim::Ad& ad = firstStationAd();
  const bussim::Station& station = city().stations[static_cast<std::size_t>(ad.station)];
  const std::string dic = Json{{"adid", ad.id},       {"type", ad.type},    {"title", ad.title},
                               {"imgurl", ""},        {"price", ad.price},  {"tel", ad.tel},
                               {"address", ad.address}, {"longitude", "118.79"}, {"latitude", "32.05"}}
                              .dump();
  const std::string addressButton = ad.address + " (点击查看导乘方案)";

  HeadlessAppRun app;
  const HeadlessAppRun::Result run = app.run(
      "wait 3\n"
      "open AdImageDetViewController Dic=" + quoted(dic) + "\n"
      "expect title=\"广告详情\"\n"
      "tap text=" + quoted(addressButton) + "\n"
      "expect toast=\"请您先进入地图开启定位\"\n"
      "back\n"
      "location " + std::to_string(station.position.latitude) + " " + std::to_string(station.position.longitude) + "\n"
      "open MapLocationViewController\n"
      "wait 2\n"
      "back\n"
      "open StationAdvertiseViewController title=" + quoted(station.name) + " StationID=" + quoted(station.id) + "\n"
      "expect title=" + quoted(station.name) + "\n"
      "expect text=" + quoted(ad.title) + "\n"
      "shot station-ads.png\n"
      "open AdImageDetViewController Dic=" + quoted(dic) + "\n"
      "shot ad-detail.png\n"
      "tap text=" + quoted(addressButton) + "\n"
      "wait 1\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_TRUE(fs::exists(app.shots() / "station-ads.png"));
  EXPECT_TRUE(fs::exists(app.shots() / "ad-detail.png"));

  EXPECT_EQ(requestsWith(app, "/map/reversegeocode/"), 1u);
  EXPECT_EQ(requestsWith(app, "getStationData.xhtml?page=1&rows=5&position=" + station.id), 1u);
  // Only the tap made with a known position is counted.
  EXPECT_EQ(requestsWith(app, "updateClickNum.xhtml?id=" + std::to_string(ad.id) + "&location=2"), 1u);
}

}  // namespace
