/*
 * Exercises the bus service operations through the handler, without a socket: a query string is
 * parsed, handled at a chosen clock time, and the reply is compared with the city data it should
 * reflect. Tests place a vehicle by setting the clock from a trip's departure and arrival offsets,
 * then ask the service where that vehicle is. Key names and their order are compared literally,
 * including odd spellings, since they are part of the reply format. The feedback book is shared by
 * the calls of one test, so a message sent earlier can be listed later.
 */
#include "SimTestCity.h"
#include "bus/BusServiceHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace bussim;

namespace {

class BusServiceHandlerTest : public ::testing::Test {
protected:
    const DemoCity &city = sharedTestCity();
    FeedbackBook feedback;
    // Built from city and feedback, so both must stay declared above it; members are initialised
    // in declaration order.
    BusServiceHandler handler{city, feedback};
    // Seconds since midnight, starting at eight o'clock. Tests assign it between calls, and each
    // call puts the current value into a new RequestContext, so a change takes effect on the next
    // request.
    double now = 8 * 3600;
    const std::string base = "http://127.0.0.1:4321/";

    Reply call(const std::string &operation, const std::string &query) {
        const auto reply = handler.handle(operation, QueryParameters::parse(query), RequestContext{now, base});
        EXPECT_TRUE(reply.has_value()) << operation;
        // An operation the handler does not know yields no reply; the EXPECT records that, and an
        // empty Reply lets the test go on without dereferencing nothing.
        return reply.value_or(Reply{});
    }
    // Also checks the content type on each use, so replies that are not JSON, such as the one to
    // FeedBackInfo, have to go through call instead.
    Json json(const std::string &operation, const std::string &query) {
        const Reply reply = call(operation, query);
        EXPECT_EQ(reply.contentType, "application/json; charset=utf-8") << operation;
        return parsedBody(reply);
    }
    // Collects the keys in iteration order, so comparing the result with a Keys list checks their
    // order as well as their names.
    static std::vector<std::string> keysOf(const Json &object) {
        std::vector<std::string> keys;
        for (const auto &item : object.items()) {
            keys.push_back(item.key());
        }
        return keys;
    }
    static std::string percentEncoded(const std::string &text) {
        static const char *hex = "0123456789ABCDEF";
        std::string out;
        // Encodes each byte, even plain letters, so any text can go into a query. The unsigned
        // type matters: bytes of Chinese text are above 127 and as negative values would index
        // outside hex. For example, 路 is E8 B7 AF and becomes %E8%B7%AF.
        for (unsigned char c : text) {
            out += std::string("%") + hex[c >> 4] + hex[c & 15];
        }
        return out;
    }
};

using Keys = std::vector<std::string>;

TEST_F(BusServiceHandlerTest, LineRepliesCarryTheServiceKeysAndSpellings) {
    const Line &line = ordinaryTestLine();
    const Json routes = json("Require_AllRouteData", "TimeStamp=123");
    ASSERT_EQ(routes["RouteList"].size(), city.lines.size());
    EXPECT_EQ(keysOf(routes["RouteList"][0]), (Keys{"RouteID", "RouteName"}));

    const Json detail = json("Require_RouteStatData", "RouteID=" + std::to_string(line.id));
    ASSERT_EQ(detail.size(), 1u);
    EXPECT_EQ(detail[0]["RouteName"], line.name);
    // An ordinary line has two segments, one for each direction, and the first is taken as the up
    // direction.
    ASSERT_EQ(detail[0]["SegmentList"].size(), 2u);
    const Json &up = detail[0]["SegmentList"][0];
    EXPECT_EQ(keysOf(up), (Keys{"SegmentID", "SegmentName", "Baidumapid", "RoutePrice", "FirtLastShiftInfo", "StationList"}));
    EXPECT_EQ(keysOf(up["StationList"][0]), (Keys{"StationID", "StationName", "StationPostion"}));
    EXPECT_TRUE(up["StationList"][0]["StationID"].is_string());
    EXPECT_TRUE(up["StationList"][0]["StationPostion"]["Longitude"].is_number());

    // The query home's line search sends the typed text as the RouteID.
    const std::string number = line.name.substr(0, line.name.find("路"));
    // RouteID is accepted in three forms: the numeric id used above, the full line name, and the
    // part of the name before 路. All three must give the same detail, compared as whole JSON
    // values.
    EXPECT_EQ(json("Require_RouteStatData", "RouteID=" + percentEncoded(line.name)), detail);
    EXPECT_EQ(json("Require_RouteStatData", "RouteID=" + number), detail);
}

TEST_F(BusServiceHandlerTest, TimetablesHaveOneOrTwoDirections) {
    const Line &twoWays = ordinaryTestLine();
    const Json both = json("Query_LinemomentNP", "RouteID=" + std::to_string(twoWays.id));
    EXPECT_TRUE(both["SegmomentDownDescript"].is_string());
    EXPECT_EQ(both["SegupmList"].size(), static_cast<std::size_t>(twoWays.segments[0].departureCount()));
    EXPECT_EQ(keysOf(both["SegdownmList"][0]), (Keys{"SendTime"}));

    // A circular line runs in one direction. Its down fields are still present but null, so a
    // client can tell "no second direction" from an empty timetable.
    const auto circular = std::find_if(city.lines.begin(), city.lines.end(), [](const Line &l) { return l.circular; });
    ASSERT_NE(circular, city.lines.end());
    const Json one = json("Query_LinemomentNP", "RouteID=" + std::to_string(circular->id));
    EXPECT_TRUE(one["SegmomentDownDescript"].is_null());
    EXPECT_TRUE(one["SegdownmList"].is_null());
    EXPECT_FALSE(one["SegupmList"].empty());

    // The timetable is one record: a line it does not know has an empty one.
    EXPECT_EQ(json("Query_LinemomentNP", "RouteID=nope"), Json::object());
    EXPECT_EQ(json("Query_LinemomentNP", "RouteID="), Json::object());
}

TEST_F(BusServiceHandlerTest, StationRepliesListEachLineWithItsNextVehicles) {
    const Line &line = ordinaryTestLine();
    const Segment &up = line.segments[0];
    const Station &station = city.stations[static_cast<std::size_t>(up.stations[5])];
    // Arrivals are offsets from a trip's departure, so the sum is the moment trip 10 reaches stop
    // 5. Thirty seconds earlier the vehicle has one station to go, which is what the two forecast
    // texts and SpaceNum 1 below express.
    now = up.departure(10) + up.arrivals[5] - 30; // the tenth trip is just short of it
    const Json lines = json("Query_ByStationID", "StationID=" + station.id);
    ASSERT_EQ(lines.size(), station.stops.size());
    const auto entry = std::find_if(lines.begin(), lines.end(),
                                    [&](const Json &e) { return e["RouteID"] == std::to_string(line.id); });
    ASSERT_NE(entry, lines.end());
    EXPECT_EQ(keysOf(*entry), (Keys{"RouteID", "RouteName", "StationID", "StationName", "EndStaInfo", "FirtLastShiftInfo",
                                    "FirtLastShiftInfo2", "RealtimeInfoList"}));
    ASSERT_FALSE((*entry)["RealtimeInfoList"].empty());
    // At most two coming vehicles are listed for a line, with the nearest first.
    EXPECT_LE((*entry)["RealtimeInfoList"].size(), 2u);
    const Json &next = (*entry)["RealtimeInfoList"][0];
    EXPECT_EQ(next["ForeCastInfo1"], "还有1站");
    EXPECT_EQ(next["ForeCastInfo2"], "即将到站");
    EXPECT_EQ(next["StationID"], station.id);
    EXPECT_EQ(next["SpaceNum"], 1);

    // Adding a RouteID narrows the station's list to that one line, and the entry must equal the
    // one in the full list.
    const Json lineForm = json("Query_ByStationID", "RouteID=" + std::to_string(line.id) + "&StationID=" + station.id);
    ASSERT_EQ(lineForm.size(), 1u);
    EXPECT_EQ(lineForm[0], *entry);

    const Json record = json("Query_StaByStationCode", "StationCode=" + station.id);
    EXPECT_EQ(keysOf(record), (Keys{"StationID", "StationName", "StationMemo", "Longitude", "Latitude"}));
    // This record gives the longitude as a string without a decimal point, unlike the station
    // lists, where it is a number.
    EXPECT_EQ(record["Longitude"].get<std::string>().find('.'), std::string::npos);
    EXPECT_EQ(json("Query_StaByStationCode", "StationCode=nope"), Json::object());

    const Json byName = json("Query_StaByStationNameOri", "StationName=" + percentEncoded(station.name));
    // The search may return other stations too, so the test asks only that this one be among them.
    EXPECT_TRUE(std::any_of(byName.begin(), byName.end(), [&](const Json &s) { return s["StationID"] == station.id; }));
}

TEST_F(BusServiceHandlerTest, MapRepliesPlaceTheVehiclesAndFindAPlannedStop) {
    const Line &line = ordinaryTestLine();
    const Segment &up = line.segments[0];
    // The arrival plus kDwell is the moment the vehicle leaves, so one second more puts it just
    // beyond station 3. Its next station must then already be station 4, while its position is
    // still close to station 3.
    now = up.departure(10) + up.arrivals[3] + Segment::kDwell + 1; // just left station 3
    const Json detail = json("QueryDetail_ByRouteID", "RouteID=" + std::to_string(line.id) + "&Segmentid=" + std::to_string(up.id));
    EXPECT_EQ(detail["StalineCon"].size(), up.stations.size());
    const Json &buses = detail["BusPosList"];
    const auto moving = std::find_if(buses.begin(), buses.end(), [&](const Json &bus) {
        // Trips take the fleet's vehicles in rotation, and % binds before +. With a fleet of 4,
        // for instance, trip 10 would use the vehicle at fleetBase + 2.
        return bus["BusName"] == city.vehicles[static_cast<std::size_t>(up.fleetBase + 10 % up.fleetSize)].name;
    });
    ASSERT_NE(moving, buses.end());
    EXPECT_EQ(keysOf(*moving), (Keys{"BusName", "NextStaInfo", "BusPostion", "BusID"}));
    EXPECT_EQ((*moving)["NextStaInfo"], city.stations[static_cast<std::size_t>(up.stations[4])].name);
    const GeoPoint left = city.stations[static_cast<std::size_t>(up.stations[3])].position;
    // The tolerance of 0.0002 degrees is roughly 20 metres, enough for one second of travel.
    EXPECT_NEAR((*moving)["BusPostion"]["Longitude"].get<double>(), left.longitude, 0.0002);
    EXPECT_NEAR((*moving)["BusPostion"]["Latitude"].get<double>(), left.latitude, 0.0002);

    // Not every segment has a map id, so the test looks for a line whose first one does.
    const auto mapped = std::find_if(city.lines.begin(), city.lines.end(), [](const Line &l) { return !l.segments[0].mapId.empty(); });
    ASSERT_NE(mapped, city.lines.end());
    const Segment &planned = mapped->segments[0];
    const Station &boarding = city.stations[static_cast<std::size_t>(planned.stations[2])];
    // A planned stop is found by the segment's map id and the station's name, with StationSeq left
    // empty; the reply must give back the station's id.
    const Json step = json("Query_ByStationIDEx", "Mapid=" + planned.mapId + "&maptype=1&StationSeq=&StationName=" +
                                                      percentEncoded(boarding.name));
    ASSERT_EQ(step.size(), 1u);
    EXPECT_EQ(keysOf(step[0]), (Keys{"RouteID", "StationID", "RealtimeInfoList"}));
    EXPECT_EQ(step[0]["StationID"], boarding.id);
    EXPECT_EQ(json("Query_ByStationIDEx", "Mapid=unknown&maptype=1&StationSeq=&StationName=x"), Json::array());
}

TEST_F(BusServiceHandlerTest, LineCountsShowVehiclesAtAndLeavingStationsAndTheEndOfService) {
    const Line &line = ordinaryTestLine();
    const Segment &up = line.segments[0];
    const std::string query = "RouteID=" + std::to_string(line.id) + "&Segmentid=" + std::to_string(up.id);
    // Five seconds after the arrival the vehicle is still within its dwell time, so it counts as
    // stopped here and not as having left.
    now = up.departure(10) + up.arrivals[3] + 5; // standing at station 3
    const Json live = json("Query_ByRouteID", query);
    EXPECT_EQ(live["IsEnd"], "0");
    const Json &list = live["RStaRealTInfoList"];
    const auto at = std::find_if(list.begin(), list.end(), [&](const Json &e) {
        return e["StationID"] == city.stations[static_cast<std::size_t>(up.stations[3])].id;
    });
    ASSERT_NE(at, list.end());
    // Other vehicles may be at the same station, so the count is given only a lower bound.
    EXPECT_GE((*at)["StopBusStaNum"].get<int>(), 1);
    EXPECT_TRUE((*at)["BusType"].is_number());

    now = 86400 + lastArrivalOf(line); // the next day, after the last trip
    EXPECT_EQ(json("Query_ByRouteID", query)["IsEnd"], "1");
    EXPECT_TRUE(json("Query_ByRouteID", query)["RStaRealTInfoList"].empty());

    const auto early = std::find_if(city.lines.begin(), city.lines.end(), [](const Line &l) { return l.name == "早班专线"; });
    ASSERT_NE(early, city.lines.end());
    // The clock was moved to the next day above and has to be set back. At eight this early line
    // has already finished, so IsEnd is "1" in the middle of the day for other lines.
    now = 8 * 3600;
    EXPECT_EQ(json("Query_ByRouteID", "RouteID=" + std::to_string(early->id) + "&Segmentid=" +
                                          std::to_string(early->segments[0].id))["IsEnd"],
              "1");
}

TEST_F(BusServiceHandlerTest, ArrivalPollNamesAVehicleExactlyWithinThePreStaNumStationsBefore) {
    const Line &line = ordinaryTestLine();
    const Segment &up = line.segments[0];
    const int order = 6;
    const Station &station = city.stations[static_cast<std::size_t>(up.stations[order])];
    const int trip = 10;
    const Vehicle &vehicle = city.vehicles[static_cast<std::size_t>(up.fleetBase + trip % up.fleetSize)];
    // The vehicle of trip 11, next in the rotation, so naming it must not match the vehicle that
    // runs trip 10.
    const Vehicle &other = city.vehicles[static_cast<std::size_t>(up.fleetBase + (trip + 1) % up.fleetSize)];
    struct Case {
        const char *moment;
        double time;
        int preStaNum;
        std::string busNumber;
        bool fires;
    };
    // With order 6, the index order - 3 is station 3. The four moments put trip 10 at, and just
    // past, station 3, then at, and just past, the polled station itself.
    const double standingThreeBefore = up.departure(trip) + up.arrivals[order - 3] + 1;
    const double leftThreeBefore = up.departure(trip) + up.arrivals[order - 3] + Segment::kDwell + 1;
    const double standingAtIt = up.departure(trip) + up.arrivals[order] + 1;
    const double justLeftIt = up.departure(trip) + up.arrivals[order] + Segment::kDwell + 1;
    // The distance is counted from the last station reached, so three stations away fires for
    // PreStaNum 3 or 5 but not for 2, whether the vehicle stands or has left. At the station the
    // distance is 0 and fires even for 0. Once it has left, no PreStaNum brings it back within
    // reach. Busselfid matches the vehicle's name or its id.
    const std::vector<Case> cases = {
        {"standing 3 before", standingThreeBefore, 2, vehicle.name, false},
        {"standing 3 before", standingThreeBefore, 3, vehicle.name, true},
        {"standing 3 before", standingThreeBefore, 5, vehicle.name, true},
        {"left 3 before", leftThreeBefore, 3, vehicle.name, true},
        {"left 3 before", leftThreeBefore, 2, vehicle.name, false},
        {"standing at it", standingAtIt, 0, vehicle.name, true},
        {"just left it", justLeftIt, 5, vehicle.name, false},
        {"another vehicle named", standingThreeBefore, 3, other.name, false},
        {"vehicle named by id", standingThreeBefore, 3, std::to_string(vehicle.id), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.moment) + " PreStaNum=" + std::to_string(c.preStaNum) + " Busselfid=" + c.busNumber);
        now = c.time;
        const Json reply = json("Require_BusPosition", "RouteID=" + std::to_string(line.id) + "&StationID=" + station.id +
                                                           "&PreStaNum=" + std::to_string(c.preStaNum) +
                                                           "&Busselfid=" + percentEncoded(c.busNumber));
        // A poll that does not fire still carries BusID, set to null, so the key must be present
        // in both outcomes.
        ASSERT_TRUE(reply.contains("BusID"));
        if (c.fires) {
            EXPECT_EQ(reply["BusID"], vehicle.id);
            EXPECT_EQ(reply["BusName"], vehicle.name);
            EXPECT_NE(reply["ExpInfo"].get<std::string>().find(station.name), std::string::npos);
        } else {
            EXPECT_TRUE(reply["BusID"].is_null());
        }
    }
}

TEST_F(BusServiceHandlerTest, ArrivalPollWithoutAnyNamedVehicleTakesTheNearest) {
    const Line &line = ordinaryTestLine();
    const Segment &up = line.segments[0];
    const Station &station = city.stations[static_cast<std::size_t>(up.stations[6])];
    // An empty Busselfid puts no limit on the vehicle. Trip 10 stands at stop 5, one before the
    // polled stop 6, so it lies exactly on the edge of PreStaNum 1.
    now = up.departure(10) + up.arrivals[5] + 1; // trip 10 stands one station before
    const Json reply = json("Require_BusPosition",
                            "RouteID=" + std::to_string(line.id) + "&StationID=" + station.id + "&PreStaNum=1&Busselfid=");
    EXPECT_EQ(reply["BusID"], city.vehicles[static_cast<std::size_t>(up.fleetBase + 10 % up.fleetSize)].id);
}

TEST_F(BusServiceHandlerTest, MissingOrInvalidParametersGiveEmptyRepliesNotFaults) {
    const Line &line = ordinaryTestLine();
    const std::string route = std::to_string(line.id);
    // Each query here must give an empty array, not an error. Among the less obvious cases, a
    // valid segment id sent as "SegmentID" is not recognised because the parameter is "Segmentid",
    // news pages start at 1 so Index 0 is empty, and an Index too large for a 32-bit integer must
    // not wrap round to a real page.
    const std::vector<std::pair<std::string, std::string>> emptyLists = {
        {"Require_RouteStatData", ""},
        {"Require_RouteStatData", "RouteID=nope"},
        {"Query_ByRouteID", "RouteID=" + route},
        {"Query_ByRouteID", "RouteID=" + route + "&SegmentID=" + std::to_string(line.segments[0].id)},
        {"QueryDetail_ByRouteID", "RouteID=" + route + "&Segmentid=1"},
        {"Query_ByStationID", "StationID="},
        {"Query_ByStationID", "RouteID=nope&StationID=" + city.stations[0].id},
        {"Query_StaByStationNameOri", "StationName="},
        {"Query_BusByBusName", ""},
        {"Query_NearbyStatInfo", "Longitude=118.78&Latitude=32.04"},
        {"Query_NearbyICInfo", "Longitude=abc&Latitude=32.04&Range=500"},
        {"Query_NearInfo", "pname=x&Longitude=118.78&Latitude=32.04&Range=1000"},
        {"Query_ByNewInfoPartNP", "Index=0"},
        {"Query_ByNewInfoPartNP", "Index=99999999999999999"},
        {"Query_LostGoods", "Index=-1"},
        {"Query_NewInfoNP", "RouteID=&StationID="},
        {"Query_FeedBackInfoNP", "Index=1&UniqueCode="},
    };
    for (const auto &[operation, query] : emptyLists) {
        EXPECT_EQ(json(operation, query), Json::array()) << operation << "?" << query;
    }
    // The arrival poll answers with one record, so its empty form is a null BusID and not an empty
    // array. The last query is wrapped in std::string so that all the list elements have the same
    // type.
    for (const std::string &query : {"RouteID=" + route + "&StationID=x&PreStaNum=1&Busselfid=",
                                    "RouteID=" + route + "&StationID=" + city.stations[0].id + "&PreStaNum=abc&Busselfid=",
                                    std::string("PreStaNum=-1")}) {
        const Json reply = json("Require_BusPosition", query);
        ASSERT_TRUE(reply.contains("BusID")) << query;
        EXPECT_TRUE(reply["BusID"].is_null()) << query;
    }
    EXPECT_EQ(json("Require_BusState", "BusName=" + city.vehicles[0].name), Json::object()); // the parameter is "Busname"
    EXPECT_FALSE(handler.handle("Query_Unknown", QueryParameters{}, RequestContext{}).has_value());
}

TEST_F(BusServiceHandlerTest, VehicleStateHasNoPositionWhileTheVehicleIsIdle) {
    const Line &line = ordinaryTestLine();
    const Segment &up = line.segments[0];
    const Vehicle &vehicle = city.vehicles[static_cast<std::size_t>(up.fleetBase + 10 % up.fleetSize)];
    // This is the moment trip 10 reaches stop 2, so its vehicle is on the road and has a position
    // and a direction.
    now = up.departure(10) + up.arrivals[2];
    const Json running = json("Require_BusState", "Busname=" + percentEncoded(vehicle.name));
    EXPECT_EQ(keysOf(running), (Keys{"Busid", "Longitude", "Latitude", "BusName", "Routename", "CurrShiftInfo",
                                     "NextShiftInfo", "OnoffworkInfo", "Rundirtion"}));
    EXPECT_NE(running["Longitude"], 0);
    EXPECT_EQ(running["Routename"], line.name);
    EXPECT_TRUE(running["Rundirtion"].is_string());

    now = 2 * 3600; // before the first departure
    const Json idle = json("Require_BusState", "Busname=" + percentEncoded(vehicle.name));
    // While idle, the longitude is the number 0 and not null, whereas the current shift and
    // direction are null. The next shift is still given, because the vehicle has yet to make its
    // first trip.
    EXPECT_EQ(idle["Longitude"], 0);
    EXPECT_TRUE(idle["CurrShiftInfo"].is_null());
    EXPECT_TRUE(idle["Rundirtion"].is_null());
    EXPECT_TRUE(idle["NextShiftInfo"].is_string());
}

TEST_F(BusServiceHandlerTest, PhotoAndDocumentRepliesAreJsonStringLiteralsWithEscapedSlashes) {
    const auto withPhoto = std::find_if(city.vehicles.begin(), city.vehicles.end(), [](const Vehicle &v) { return v.hasPhoto; });
    const auto withoutPhoto = std::find_if(city.vehicles.begin(), city.vehicles.end(), [](const Vehicle &v) { return !v.hasPhoto; });
    ASSERT_NE(withPhoto, city.vehicles.end());
    ASSERT_NE(withoutPhoto, city.vehicles.end());
    // The raw body is compared because parsing would turn \/ into / and hide whether the slashes
    // were escaped. An unknown document or a vehicle without a photo gives a body of two quote
    // characters, not an empty body.
    EXPECT_EQ(call("Query_GetPic", "RouteID=1&Segmentid=1&StaionId=1&Busid=" + std::to_string(withPhoto->id)).body,
              "\"http:\\/\\/127.0.0.1:4321\\/img\\/bus\\/" + std::to_string(withPhoto->id) + ".png\"");
    EXPECT_EQ(call("Query_GetPic", "Busid=" + std::to_string(withoutPhoto->id)).body, "\"\"");
    EXPECT_EQ(call("Query_GetBusContractDoc", "Docname=profile").body, "\"http:\\/\\/127.0.0.1:4321\\/doc\\/profile.html\"");
    EXPECT_EQ(call("Query_GetBusContractDoc", "Docname=other").body, "\"\"");
    EXPECT_EQ(call("Query_GetButtonName", "").body, "\"Reravezuziz\"");
}

TEST_F(BusServiceHandlerTest, FeedbackIsStoredListedBackPerDeviceAndAnsweredLater) {
    // The message contains & and =, which would split the query into extra parameters if sent
    // bare. Encoded as %26 and %3D, they must come back unchanged in the listing below.
    const std::string message = "车太挤了 & 请加班次=谢谢";
    const Reply sent = call("FeedBackInfo", "ContactInfo=&Caption=&Content=" + percentEncoded(message) +
                                                "&pName=&pType=" + percentEncoded("投诉") + "&MailInfo=&UniqueCode=device-1&ParentID=");
    EXPECT_EQ(sent.body, "true");
    EXPECT_EQ(sent.contentType, "text/plain; charset=utf-8");
    // Empty content is refused with "false" and not stored, which is why the listing below holds
    // exactly one message.
    EXPECT_EQ(call("FeedBackInfo", "Content=&UniqueCode=device-1").body, "false");

    const Json mine = json("Query_FeedBackInfoNP", "Index=1&UniqueCode=device-1");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(keysOf(mine[0]), (Keys{"Content", "AnsContent", "QueTime", "AnsTime"}));
    EXPECT_EQ(mine[0]["Content"], message);
    EXPECT_EQ(mine[0]["AnsContent"], "");
    EXPECT_EQ(json("Query_FeedBackInfoNP", "Index=1&UniqueCode=device-2"), Json::array());

    // The answer depends on the clock: it is empty at the time of sending and present once exactly
    // kAnswerDelay has passed.
    now += FeedbackBook::kAnswerDelay;
    EXPECT_NE(json("Query_FeedBackInfoNP", "Index=1&UniqueCode=device-1")[0]["AnsContent"], "");
    // This operation lists messages without a device code and names the text Quescontent where the
    // per-device one uses Content.
    EXPECT_EQ(json("Query_FeedBackInfo", "Index=1")[0]["Quescontent"], message);
}

TEST_F(BusServiceHandlerTest, NewsIsPagedAndItsHtmlPointsAtTheSimulator) {
    std::size_t total = 0;
    // Five pages of at most 10 cover up to 50 items. The sum equals the whole news list only if no
    // item is dropped or repeated between pages, and pages past the end add 0.
    for (int page = 1; page <= 5; ++page) {
        const Json items = json("Query_ByNewInfoPartNP", "Index=" + std::to_string(page));
        EXPECT_LE(items.size(), 10u);
        total += items.size();
    }
    EXPECT_EQ(total, city.news.size());
    const Json first = json("Query_ByNewInfoPartNP", "Index=1");
    EXPECT_EQ(keysOf(first[0]), (Keys{"ID", "Title", "Content", "ContentHtml", "RealeaseTime"}));
    // It is enough that one item links to an image, but the address must start with the base of
    // this request.
    const bool pointsHere = std::any_of(first.begin(), first.end(), [&](const Json &item) {
        return item["ContentHtml"].get<std::string>().find(base + "img/news/") != std::string::npos;
    });
    EXPECT_TRUE(pointsHere);
    // UseFor=1 switches the same operation to the festival news, a separate list.
    EXPECT_EQ(json("Query_ByNewInfoPartNP", "Index=1&UseFor=1")[0]["ID"], city.festivalNews[0].id);

    const NewsItem &notice = city.notices.front();
    const Json lineNotices = json("Query_NewInfoNP", "RouteID=" + notice.routeId + "&StationID=");
    EXPECT_TRUE(std::any_of(lineNotices.begin(), lineNotices.end(), [&](const Json &n) { return n["ID"] == notice.id; }));
}

TEST_F(BusServiceHandlerTest, NearbySearchesAnswerTheRightKindWithinTheRange) {
    const Station &station = city.stations[0];
    // Centres the search on the station itself, so it must come first in the reply. Range is left
    // open at the end for each query to append its own value.
    const std::string around = "Longitude=" + std::to_string(station.position.longitude) +
                               "&Latitude=" + std::to_string(station.position.latitude) + "&Range=";
    const Json stations = json("Query_NearbyStatInfo", around + "300");
    ASSERT_FALSE(stations.empty());
    EXPECT_EQ(stations[0]["StationName"], station.name);
    EXPECT_TRUE(stations[0].contains("StationPostion"));
    // A smaller range around the same point cannot find more stations than the larger one.
    EXPECT_LE(json("Query_NearbyStatInfo", around + "100").size(), stations.size());

    // The kind of place is chosen by pname, sent encoded because it is Chinese text. The wide
    // range makes sure that some place is found, so that the keys of the first one can be checked.
    const Json bikes = json("Query_NearInfo", "pname=" + percentEncoded("自行车租赁") + "&" + around + "50000");
    ASSERT_FALSE(bikes.empty());
    EXPECT_EQ(keysOf(bikes[0]), (Keys{"HireCycleName", "HireCycleMemo", "Address", "HireCyclePosition"}));
    const Json cards = json("Query_NearbyICInfo", around + "50000");
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(keysOf(cards[0]), (Keys{"ICPosName", "Address", "ICPosition"}));
}

} // namespace
