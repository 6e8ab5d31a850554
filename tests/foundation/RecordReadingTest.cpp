/*
 * Runs JSON reply texts through the record readers and checks what each one takes, converts, skips
 * or leaves empty. A text passes through parse() to an optional JSON value, and a static reader
 * turns that into a record, an optional record or a list whose fields are then asserted. The first
 * tests fix the rules for lists and their entries, the middle ones take crafted replies record by
 * record, and the last two push whole directories of samples through readEverything(), where only
 * the absence of exceptions counts. The tests share no state, so their order is free, but the last
 * two need the sample directories to be on disk.
 */
#include "AdListRecord.h"
#include "ArrivalPollRecord.h"
#include "BusNameRecord.h"
#include "BusPositionListRecord.h"
#include "BusStateRecord.h"
#include "BusTypeRecord.h"
#include "FeedbackRecord.h"
#include "LegacyFeedbackRecord.h"
#include "LineStationRecord.h"
#include "LostGoodsRecord.h"
#include "NearbyBikePointRecord.h"
#include "NearbyICPointRecord.h"
#include "NearbyStationRecord.h"
#include "NewsRecord.h"
#include "RealtimeRouteRecord.h"
#include "ReplyReader.h"
#include "RouteDetailRecord.h"
#include "RouteRecord.h"
#include "StationRealtimeExRecord.h"
#include "StationRecord.h"
#include "StationRouteRecord.h"
#include "TestEnvironment.h"
#include "TimetableRecord.h"
#include "VersionInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Broken texts such as "<html>" are passed here on purpose, so the result has to be tested before
// it is dereferenced, while the readers accept it either way.
Value parse(const std::string& text) { return net::ReplyReader::json(text); }

// Ids are kept as texts because a number would lose information: "0102" has to keep its leading
// zero, and 18446744073709551615, the largest unsigned 64-bit value, fits neither a signed integer
// nor, exactly, a double. Of the eight entries the true, null and object ids drop out, which
// leaves five in reply order.
TEST(RecordReadingTest, IdsComeAsTextsWhateverTheServiceSends) {
  const auto routes = RouteRecord::listFromReply(parse(
      R"({"RouteList":[{"RouteName":"1路","RouteID":101},{"RouteID":"0102"},{"RouteID":1.5},
                       {"RouteID":true},{"RouteID":null},{"RouteID":{"x":1}},{"RouteID":-7},
                       {"RouteID":18446744073709551615}]})"));
  std::vector<std::string> ids;
  for (const auto& route : routes) ids.push_back(route.RouteID);
  // An id that is neither a text nor a number identifies no line.
  EXPECT_EQ(ids, (std::vector<std::string>{"101", "0102", "1.5", "-7", "18446744073709551615"}));
  // Both indexes lie before the first skipped entry, so they match the positions in the reply. A
  // missing name does not drop a line; it reads as an empty text.
  EXPECT_EQ(routes[0].RouteName, "1路");
  EXPECT_EQ(routes[1].RouteName, "");
}

TEST(RecordReadingTest, ListsThatAreAbsentNullOrNotListsAreEmptyAndOddEntriesAreSkipped) {
  // The replies range from no JSON at all, through values of the wrong kind, to objects whose
  // RouteList is not a list. The text "[]" inside RouteList stays a text and is not parsed a
  // second time.
  for (const char* reply : {"", "null", "{}", "\"x\"", "3", R"({"RouteList":null})", R"({"RouteList":{"a":1}})",
                            R"({"RouteList":"[]"})", R"([{"RouteName":"1"}])"}) {
    EXPECT_TRUE(RouteRecord::listFromReply(parse(reply)).empty()) << reply;
  }
  // An empty optional and a JSON null are different arguments, and both have to give an empty
  // list.
  EXPECT_TRUE(StationRouteRecord::listFrom(std::nullopt).empty());
  EXPECT_TRUE(StationRouteRecord::listFrom(Json(nullptr)).empty());
  // Six entries go in and one comes out: the empty object is an object, but has no StationID to
  // identify a station.
  const auto entries = StationRecord::listFrom(parse(R"([1, "S", null, [], {"StationID":"A"}, {}])"));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].StationID, "A");
}

TEST(RecordReadingTest, ListEntriesThatAreNotRecordsOrLackTheRecordsKeyAreSkipped) {
  // Only the last entry has a RouteID; the one before it has a name alone, which does not identify
  // a line. The number 5 comes back as the text "5".
  const auto lines = StationRouteRecord::listFrom(parse(R"([null, 1, "1", {}, {"RouteName":"5路"}, {"RouteID":5}])"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].RouteID, "5");
  // Here the missing key is the only thing wrong with the dropped entries that are objects: a
  // route needs RouteID, and a station of a line needs StationID.
  EXPECT_EQ(RouteRecord::listFrom(parse(R"([{}, {"RouteName":"1路"}, {"RouteID":"1"}])")).size(), 1u);
  EXPECT_EQ(LineStationRecord::listFrom(parse(R"([[], {"StationName":"A"}, {"StationID":"S"}])")).size(), 1u);
}

template <class Record>
std::size_t recordsRead(const Json& list) {
  // Wrapping listFrom() in a template gives each record type a function of the same signature, so
  // that one table can hold pointers to all of them although their lists differ in type.
  return Record::listFrom(list).size();
}

// Each list kind reads only the entries that identify a record of it, or,
// for news and lost notices, that hold something their row shows: not {},
// null, numbers, texts, lists, nor an entry whose key is missing, null,
// empty or of another type.
TEST(RecordReadingTest, EachListKindReadsOnlyTheEntriesThatIdentifyOneOfIt) {
  // One row for one way of identifying a record: good has to be read, and keyless must not be,
  // neither as it stands nor with key set to an unusable value.
  struct Case {
    const char* kind;
    std::size_t (*count)(const Json& list);
    const char* key;
    Json good;
    Json keyless;
  };
  // Where several fields can identify a record, there is a row for each of them. The bus type rows
  // show that an id, a name or a picture is enough by itself, and their key names a different
  // identifying field from the one in good, so that the other fields are tried with bad values
  // too.
  const Case cases[] = {
      {"news by id", &recordsRead<NewsRecord>, "ID", {{"ID", 301}}, {{"Content", "正文"}}},
      {"news by title", &recordsRead<NewsRecord>, "Title", {{"Title", "通知"}}, {{"ID", ""}, {"Content", "正文"}}},
      {"news by date",
       &recordsRead<NewsRecord>,
       "RealeaseTime",
       {{"ID", nullptr}, {"RealeaseTime", "12-01"}},
       {{"ID", ""}}},
      {"lost goods by item",
       &recordsRead<LostGoodsRecord>,
       "GoodsName",
       {{"GoodsName", "雨伞"}},
       {{"IsGet", "1"}, {"Telephone", "110"}}},
      {"lost goods by line",
       &recordsRead<LostGoodsRecord>,
       "RouteName",
       {{"GoodsName", ""}, {"RouteName", "1路"}},
       {{"GoodsName", ""}, {"AddressInfo", "总站"}}},
      {"lost goods by date",
       &recordsRead<LostGoodsRecord>,
       "LostTime",
       {{"LostTime", "2015-05-02"}},
       {{"ContactPerson", "王"}}},
      {"bus type by id", &recordsRead<BusTypeRecord>, "Busvoltype", {{"Bustypeid", 1}}, {{"Chairenum", "30"}}},
      {"bus type by name", &recordsRead<BusTypeRecord>, "Bustypeid", {{"Busvoltype", "中巴"}}, {{"Buslength", "8米"}}},
      {"bus type by picture", &recordsRead<BusTypeRecord>, "Bustypeid", {{"Bustypepic", "p"}}, {{"Facility", "空调"}}},
      {"nearby station",
       &recordsRead<NearbyStationRecord>,
       "StationName",
       {{"StationName", "鼓楼"}},
       {{"StationMemo", "北口"}}},
      {"IC-card point",
       &recordsRead<NearbyICPointRecord>,
       "ICPosName",
       {{"ICPosName", "邮局"}},
       {{"Address", "中山路"}}},
      {"bicycle point",
       &recordsRead<NearbyBikePointRecord>,
       "HireCycleName",
       {{"HireCycleName", "租车点"}},
       {{"HireCycleMemo", "24小时"}}},
      {"feedback", &recordsRead<FeedbackRecord>, "Content", {{"Content", "挤"}}, {{"AnsContent", "加车"}}},
      {"older feedback",
       &recordsRead<LegacyFeedbackRecord>,
       "Quescontent",
       {{"Quescontent", "q"}},
       {{"Answcontent", "a"}}},
      {"ad", &recordsRead<AdRecord>, "adid", {{"adid", "8"}}, {{"title", "小吃"}}},
      {"station", &recordsRead<StationRecord>, "StationID", {{"StationID", "300"}}, {{"StationName", "鼓楼"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The good entry appears here inside a list of its own, which must not count: readers do not
    // look into nested lists for records.
    Json list = Json::array({Json::object(), nullptr, 3, "x", Json::array({c.good}), c.keyless});
    // Each entry is a fresh copy of keyless with only the key changed, so a wrong count points at
    // that value. An empty text is refused just as null, true and an empty object are.
    for (const Json& value : {Json(nullptr), Json(""), Json(true), Json::object()}) {
      Json entry = c.keyless;
      entry[c.key] = value;
      list.push_back(entry);
    }
    // The ten entries so far have to give 0 before the good one is added. The count of 1
    // afterwards then comes from the good entry alone, and shows that bad neighbours do not spoil
    // it.
    EXPECT_EQ(c.count(list), 0u);
    list.push_back(c.good);
    EXPECT_EQ(c.count(list), 1u);
  }
}

// Fares arrive as the number 2 and the text "2.5" and are both kept as texts. The coordinates of
// the first station mix a number and a text too, yet both end up as doubles.
TEST(RecordReadingTest, LineWithTwoDirectionsKeepsFareShiftAndStationsPerDirection) {
  const auto line = RouteDetailRecord::firstFrom(parse(R"([{"RouteName":"1路","SegmentList":[
      {"SegmentID":1011,"SegmentName":"火车站","Baidumapid":"a1","RoutePrice":2,"FirtLastShiftInfo":"06:00-22:30",
       "StationList":[{"StationID":5001,"StationName":"新街口","StationPostion":{"Longitude":118.78,"Latitude":"32.04"}},
                      {"StationID":"5002","StationPostion":{"Longitude":"abc","Latitude":null},"StationMemo":"旁"},
                      {"StationID":"5003","StationPostion":"118,32"}]},
      {"SegmentID":"1012","SegmentName":"南站","RoutePrice":"2.5"}]}])"));
  // Ends the test here if no line was read, since the lines below dereference the optional.
  ASSERT_TRUE(line);
  EXPECT_EQ(line->RouteName, "1路");
  ASSERT_EQ(line->SegmentList.size(), 2u);
  EXPECT_FALSE(line->isCircular());
  const SegmentRecord& up = line->SegmentList[0];
  EXPECT_EQ(up.SegmentID, "1011");
  EXPECT_EQ(up.RoutePrice, "2");
  EXPECT_EQ(up.Baidumapid, "a1");
  EXPECT_EQ(up.FirtLastShiftInfo, "06:00-22:30");
  ASSERT_EQ(up.StationList.size(), 3u);
  EXPECT_EQ(up.StationList[0].StationID, "5001");
  EXPECT_DOUBLE_EQ(up.StationList[0].StationPostion.Longitude, 118.78);
  EXPECT_DOUBLE_EQ(up.StationList[0].StationPostion.Latitude, 32.04);
  // A coordinate that cannot be read as a number becomes exactly 0, whether it is "abc" or null.
  // The same happens when the whole position is a text, as in the third station, where "118,32" is
  // not split into two numbers.
  EXPECT_EQ(up.StationList[1].StationPostion.Longitude, 0);
  EXPECT_EQ(up.StationList[1].StationPostion.Latitude, 0);
  // The record keeps the JSON of its entry in raw, so a field can also be looked up there by its
  // name in the reply.
  EXPECT_EQ(up.StationList[1].raw.value("StationMemo", ""), "旁");
  EXPECT_EQ(up.StationList[2].StationPostion.Longitude, 0);
  const SegmentRecord& down = line->SegmentList[1];
  EXPECT_EQ(down.SegmentID, "1012");
  EXPECT_EQ(down.RoutePrice, "2.5");
  // The second direction leaves out its map id and its stations, and these read as an empty text
  // and an empty list without affecting the direction itself.
  EXPECT_EQ(down.Baidumapid, "");
  EXPECT_TRUE(down.StationList.empty());

  // One direction makes a line circular, two do not. This line has no RouteName and is read all
  // the same; value() would throw, and so fail the test, if it were not.
  EXPECT_TRUE(RouteDetailRecord::firstFrom(parse(R"([{"SegmentList":[{"SegmentID":1}]}])")).value().isCircular());
  // In "[7]" there is a first entry, but it is not an object, so it gives no line, just as an
  // empty list does.
  for (const char* noLine : {"[]", "{}", "[7]", "null", "<html>"}) {
    EXPECT_FALSE(RouteDetailRecord::firstFrom(parse(noLine))) << noLine;
  }
}

// Counts are cut to whole numbers, not rounded: 2.9 becomes 2. A text of digits is converted,
// while "abc", null and a list all become 0, so a count of 0 can also mean that nothing usable was
// sent.
TEST(RecordReadingTest, RealTimeCountsAreWholeNumbersAndEndOfServiceIsExactlyOne) {
  const auto realtime = RealtimeRouteRecord::fromReply(parse(R"({"IsEnd":"1","RStaRealTInfoList":[
      {"StationID":5001,"ExpArriveBusStaNum":"2","StopBusStaNum":0,"BusType":1,"MediaRouteName":"1路"},
      {"StationID":"5002","ExpArriveBusStaNum":2.9,"StopBusStaNum":"abc","BusType":"2"},
      {"StationID":"5003","ExpArriveBusStaNum":null,"StopBusStaNum":[1],"BusType":3.0}]})"));
  EXPECT_TRUE(realtime.hasEnded());
  ASSERT_EQ(realtime.RStaRealTInfoList.size(), 3u);
  const auto& first = realtime.RStaRealTInfoList[0];
  EXPECT_EQ(first.StationID, "5001");
  EXPECT_EQ(first.ExpArriveBusStaNum, 2);
  EXPECT_EQ(first.StopBusStaNum, 0);
  // BusType stays a text even when it arrives as a number, unlike the two counts beside it.
  EXPECT_EQ(first.BusType, "1");
  EXPECT_EQ(first.MediaRouteName, "1路");
  EXPECT_EQ(realtime.RStaRealTInfoList[1].ExpArriveBusStaNum, 2);
  EXPECT_EQ(realtime.RStaRealTInfoList[1].StopBusStaNum, 0);
  EXPECT_EQ(realtime.RStaRealTInfoList[1].BusType, "2");
  EXPECT_EQ(realtime.RStaRealTInfoList[2].ExpArriveBusStaNum, 0);
  EXPECT_EQ(realtime.RStaRealTInfoList[2].StopBusStaNum, 0);

  // The value is compared without trimming, so " 1" with a leading blank does not end the service.
  // Replies that are not objects count as running, with no stations.
  for (const char* running :
       {R"({"IsEnd":"0"})", R"({"IsEnd":""})", "{}", R"({"IsEnd":" 1"})", R"({"IsEnd":null})", "[]", "garbage"}) {
    const auto reply = RealtimeRouteRecord::fromReply(parse(running));
    EXPECT_FALSE(reply.hasEnded()) << running;
    EXPECT_TRUE(reply.RStaRealTInfoList.empty()) << running;
  }
}

// StalineCon is carried along as raw JSON behind an optional. It is compared as parsed JSON, so
// its structure and values matter but not its spacing.
TEST(RecordReadingTest, LineMapReadsPositionsAndKeepsStalineConAsItCame) {
  const auto map = BusPositionListRecord::fromReply(parse(R"({"StalineCon":{"any":[1]},"BusPosList":[
      {"BusName":"苏A-1","NextStaInfo":"鼓楼","BusPostion":{"Longitude":"118.5","Latitude":32.25}}]})"));
  ASSERT_TRUE(map.StalineCon);
  EXPECT_EQ(*map.StalineCon, Json::parse(R"({"any":[1]})"));
  ASSERT_EQ(map.BusPosList.size(), 1u);
  EXPECT_EQ(map.BusPosList[0].NextStaInfo, "鼓楼");
  EXPECT_DOUBLE_EQ(map.BusPosList[0].BusPostion.Longitude, 118.5);
  EXPECT_DOUBLE_EQ(map.BusPosList[0].BusPostion.Latitude, 32.25);
  EXPECT_TRUE(BusPositionListRecord::fromReply(parse(R"({"BusPosList":null})")).BusPosList.empty());
}

// Firing depends on the BusID key being there with a value other than null, not on what the value
// is: 0 and an empty text both fire. This is looser than the rule for list entries, where an empty
// key drops the entry.
TEST(RecordReadingTest, OnlyAPresentNonNullBusIdFiresTheReminder) {
  struct Case {
    const char* reply;
    bool fires;
  };
  const Case cases[] = {
      {R"({"BusID":null,"BusName":"","ExpInfo":""})", false},
      {R"({"BusName":"苏A-1"})", false},
      {"[]", false},
      {"not json", false},
      {R"({"BusID":0})", true},
      {R"({"BusID":""})", true},
      {R"({"BusID":"88012","BusName":"苏A-1","ExpInfo":"还有2站"})", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArrivalPollRecord::fromReply(parse(c.reply)).vehicleQualifies(), c.fires) << c.reply;
  // Index 6 is the last row, the only one with all three fields filled, so rows added before it
  // shift this index.
  const auto poll = ArrivalPollRecord::fromReply(parse(cases[6].reply));
  EXPECT_EQ(poll.BusName, "苏A-1");
  EXPECT_EQ(poll.ExpInfo, "还有2站");
}

// A nullable field has three states: a value, an explicit null, and left out. The three replies
// below put the down direction into each of them in turn.
TEST(RecordReadingTest, TimetableTellsNullDownDirectionFromPresentAndAbsent) {
  const auto two = TimetableRecord::fromReply(parse(R"({"LineMDescript":"全线","SegmomentUpDescript":"上",
      "SegupmList":[{"SendTime":"06:00"},{"SendTime":"06:15"},"bad"],"SegmomentDownDescript":"下",
      "SegdownmList":[{"SendTime":"06:10"},{"SendTime":7}]})"));
  EXPECT_TRUE(two.hasDownDirection());
  EXPECT_EQ(two.LineMDescript, "全线");
  // The entry "bad" is not an object and is skipped, leaving two departures of three; in the other
  // list the number 7 is kept as the text "7".
  EXPECT_EQ(two.SegupmList.value, (std::vector<std::string>{"06:00", "06:15"}));
  EXPECT_EQ(two.SegdownmList.value, (std::vector<std::string>{"06:10", "7"}));
  EXPECT_EQ(two.SegmomentDownDescript.value, "下");

  const auto circular = TimetableRecord::fromReply(
      parse(R"({"SegmomentUpDescript":"环","SegupmList":[],"SegmomentDownDescript":null,"SegdownmList":null})"));
  EXPECT_FALSE(circular.hasDownDirection());
  EXPECT_TRUE(circular.SegmomentDownDescript.isNull());
  EXPECT_TRUE(circular.SegdownmList.isNull());
  // An empty list is still present, which sets it apart from the null list of the down direction.
  EXPECT_TRUE(circular.SegupmList.isPresent());

  // An object stands where the description should be a text, and the list is left out. Neither
  // makes a down direction, but the description must not pass for an explicit null.
  const auto bare = TimetableRecord::fromReply(parse(R"({"SegmomentDownDescript":{"x":1}})"));
  EXPECT_FALSE(bare.hasDownDirection());
  EXPECT_FALSE(bare.SegmomentDownDescript.isNull());
  EXPECT_FALSE(bare.SegdownmList.isPresent());
}

TEST(RecordReadingTest, VehicleStateKnowsUnknownVehiclesAndMissingPositions) {
  // Without a Busid the reply describes no vehicle, whether it is an empty object or an empty
  // list.
  EXPECT_FALSE(BusStateRecord::fromReply(parse("{}")).isKnownVehicle());
  EXPECT_FALSE(BusStateRecord::fromReply(parse("[]")).isKnownVehicle());
  const auto moving = BusStateRecord::fromReply(parse(R"({"Busid":88012,"Longitude":118.78,"Latitude":32.04,
      "BusName":"苏A-1","Routename":"1路","CurrShiftInfo":null,"Rundirtion":"上行"})"));
  EXPECT_TRUE(moving.isKnownVehicle());
  EXPECT_TRUE(moving.hasPosition());
  EXPECT_DOUBLE_EQ(moving.Latitude, 32.04);
  EXPECT_EQ(moving.Routename.value, "1路");
  // CurrShiftInfo was sent as null and NextShiftInfo was not sent at all. The second is neither
  // null nor present, so a check of isPresent() alone cannot tell the two cases apart.
  EXPECT_TRUE(moving.CurrShiftInfo.isNull());
  EXPECT_FALSE(moving.NextShiftInfo.isNull());
  EXPECT_FALSE(moving.NextShiftInfo.isPresent());
  EXPECT_EQ(moving.Rundirtion.value, "上行");
  // The vehicle is known from its Busid alone. A longitude of 0, null or left out means that it
  // has no position, so known does not imply that it can be placed on a map.
  for (const char* still : {R"({"Busid":1,"Longitude":0})", R"({"Busid":1,"Longitude":null})", R"({"Busid":1})"}) {
    const auto state = BusStateRecord::fromReply(parse(still));
    EXPECT_TRUE(state.isKnownVehicle()) << still;
    EXPECT_FALSE(state.hasPosition()) << still;
  }
}

TEST(RecordReadingTest, StationLinesKeepNullSecondShift) {
  const Value reply = parse(R"([{"RouteID":101,"RouteName":"1路","StationID":5001,"StationName":"新街口",
      "EndStaInfo":"开往火车站","FirtLastShiftInfo":"06:05-22:35","FirtLastShiftInfo2":null,"Extra":1,
      "RealtimeInfoList":[{"ArriveStaName":"鼓楼","ForeCastInfo1":"2站","BusName":"苏A-1","ForeCastInfo2":"5分",
                           "BusID":88012,"StationID":"5002"},{}]},
      {"RouteID":"102","FirtLastShiftInfo2":"节假日","RealtimeInfoList":"none"}, {"RouteID":"103"}])");
  // All three lines are kept because each has a RouteID; the second and third show that the
  // remaining fields may be missing or of the wrong type.
  const auto lines = StationRouteRecord::listFrom(reply);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].RouteID, "101");
  EXPECT_EQ(lines[0].StationID, "5001");
  EXPECT_EQ(lines[0].EndStaInfo, "开往火车站");
  EXPECT_TRUE(lines[0].FirtLastShiftInfo2.isNull());
  // The empty object in the inner list is kept as an entry with empty texts. The key rule of the
  // outer lists does not apply here, so a BusID may be empty.
  ASSERT_EQ(lines[0].RealtimeInfoList.size(), 2u);
  EXPECT_EQ(lines[0].RealtimeInfoList[0].BusID, "88012");
  EXPECT_EQ(lines[0].RealtimeInfoList[0].ForeCastInfo1, "2站");
  EXPECT_EQ(lines[0].RealtimeInfoList[1].BusID, "");
  EXPECT_EQ(lines[1].FirtLastShiftInfo2.value, "节假日");
  // The text "none" where a list belongs reads as no vehicles, and the line itself survives.
  EXPECT_TRUE(lines[1].RealtimeInfoList.empty());
  // The third line leaves the second shift out, while the first sent null, and the field keeps
  // that difference.
  EXPECT_FALSE(lines[2].FirtLastShiftInfo2.isNull());
  EXPECT_FALSE(lines[2].FirtLastShiftInfo2.isPresent());

  // Dereferencing without a check is fine here, since the assertion on three lines has already
  // shown that the reply has a first one.
  EXPECT_EQ(StationRouteRecord::firstFrom(reply)->RouteName, "1路");
  EXPECT_FALSE(StationRouteRecord::firstFrom(parse("[]")));
  const auto step = StationRealtimeExRecord::firstFrom(parse(
      R"([{"RouteID":101,"StationID":5001,"RealtimeInfoList":[{"ArriveStaName":"鼓楼","ForeCastInfo2":"5分"}]}])"));
  ASSERT_TRUE(step);
  EXPECT_EQ(step->StationID, "5001");
  EXPECT_EQ(step->RealtimeInfoList.at(0).ForeCastInfo2, "5分");
  EXPECT_FALSE(StationRealtimeExRecord::firstFrom(parse("{}")));
}

// Here the coordinates stay texts exactly as sent, unlike the StationPostion pairs, which turn
// into doubles. A number is written out as its digits, so 3204131 becomes "3204131". Comparing
// with NullableField::of() checks the state of the field as well as its text.
TEST(RecordReadingTest, StationsByNameAndCodeKeepCoordinateTexts) {
  const auto found = StationRecord::listFrom(parse(R"([{"StationID":5001,"StationName":"新街口","StationMemo":"",
      "Longitude":"11878412","Latitude":3204131},{"StationID":"5003","Longitude":118.78}])"));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].StationID, "5001");
  EXPECT_EQ(found[0].Longitude, NullableField<std::string>::of("11878412"));
  EXPECT_EQ(found[0].Latitude, NullableField<std::string>::of("3204131"));
  EXPECT_EQ(found[1].Longitude, NullableField<std::string>::of("118.78"));
  EXPECT_FALSE(found[1].StationName.isPresent()) << "a name left out is told from an empty one";
  EXPECT_FALSE(found[1].Latitude.isPresent());
  // This reader expects a single object, not a list, and gives no station when the object is
  // empty, the reply is a list or there is no reply.
  EXPECT_FALSE(StationRecord::fromCodeReply(parse("{}")));
  EXPECT_FALSE(StationRecord::fromCodeReply(parse("[]")));
  EXPECT_FALSE(StationRecord::fromCodeReply(std::nullopt));
  EXPECT_EQ(StationRecord::fromCodeReply(parse(R"({"StationID":"5001","StationMemo":"换乘"})"))->StationMemo.value,
            "换乘");
  EXPECT_EQ(BusNameRecord::listFrom(parse(R"([{"Cardid":"苏A-1"},{"Cardid":12}])")).at(1).Cardid, "12");
}

TEST(RecordReadingTest, NearbyRecordsTellNullNotesFromTexts) {
  const auto stations = NearbyStationRecord::listFrom(parse(R"([{"StationName":"新街口","StationMemo":null,
      "StationPostion":{"Longitude":118.78,"Latitude":32.04}},{"StationName":"鼓楼","StationMemo":"旁"}])"));
  ASSERT_EQ(stations.size(), 2u);
  EXPECT_TRUE(stations[0].StationMemo.isNull());
  EXPECT_DOUBLE_EQ(stations[0].StationPostion.Latitude, 32.04);
  EXPECT_EQ(stations[1].StationMemo.value, "旁");
  // A station without StationPostion reads as 0, the same number that an unreadable coordinate
  // gives.
  EXPECT_EQ(stations[1].StationPostion.Longitude, 0);

  const auto points = NearbyICPointRecord::listFrom(parse(R"([{"ICPosName":"充值点","Address":null,
      "ICPosition":{"Longitude":"118.7","Latitude":"32.1"}}])"));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0].Address.isNull());
  EXPECT_DOUBLE_EQ(points[0].ICPosition.Longitude, 118.7);

  const auto bikes = NearbyBikePointRecord::listFrom(parse(R"([{"HireCycleName":"租车点","HireCycleMemo":null,
      "Address":"中山路2号","HireCyclePosition":{"Longitude":118.7,"Latitude":32.1}}])"));
  ASSERT_EQ(bikes.size(), 1u);
  EXPECT_TRUE(bikes[0].HireCycleMemo.isNull());
  EXPECT_EQ(bikes[0].Address.value, "中山路2号");
  EXPECT_DOUBLE_EQ(bikes[0].HireCyclePosition.Latitude, 32.1);
}

TEST(RecordReadingTest, NewsKeepsItsEntryForFavouritesAndKnowsWhenItHasNoHtml) {
  // "System.Byte[]" is what .NET prints when a byte array is turned into text, so it names a type
  // and holds no HTML. hasHtmlBody() has to refuse it as well as an empty text.
  const Value reply = parse(R"([{"ID":301,"Title":"通知","Content":"绕行","ContentHtml":"System.Byte[]",
      "RealeaseTime":"2014-05-01 08:00:00","Source":"集团"},{"ID":"302","ContentHtml":"<p>x</p>"},{"ID":0,"ContentHtml":""}])");
  const auto news = NewsRecord::listFrom(reply);
  // The third entry is kept although its ID is 0, because a number counts as an id whatever its
  // value.
  ASSERT_EQ(news.size(), 3u);
  EXPECT_EQ(news[0].ID, "301");
  EXPECT_FALSE(news[0].hasHtmlBody());
  EXPECT_TRUE(news[1].hasHtmlBody());
  EXPECT_FALSE(news[2].hasHtmlBody());
  // An unchanged record writes back the entry it was read from: the ID is the number 301 again,
  // not the text "301" held in the member. Reading that JSON once more gives the same record id.
  EXPECT_EQ(news[0].toJson(), reply->at(0));
  EXPECT_EQ(NewsRecord::from(news[0].toJson()).ID, "301");

  // A copy is edited, so news stays as it was. A changed member has to win over the value in the
  // original entry, while fields left alone are still written.
  NewsRecord edited = news[1];
  edited.Title = "新标题";
  const Json written = edited.toJson();
  EXPECT_EQ(written["ID"], "302");
  EXPECT_EQ(written["Title"], "新标题");
  EXPECT_EQ(written["ContentHtml"], "<p>x</p>");

  NewsRecord made;
  made.ID = "9";
  made.Title = "T";
  // A record that was not read from an entry writes only the members that were filled; empty ones
  // leave no key behind.
  EXPECT_EQ(made.toJson(), Json::parse(R"({"ID":"9","Title":"T"})"));
}

TEST(RecordReadingTest, InformationRecordsReadTheirFields) {
  const auto goods = LostGoodsRecord::listFrom(parse(R"([{"RouteName":"1路","GoodsName":"雨伞","IsGet":"1",
      "Telephone":"025-1","AddressInfo":"调度室"},{"GoodsName":"钱包","IsGet":"0"},{"GoodsName":"钥匙","IsGet":"是"}])"));
  ASSERT_EQ(goods.size(), 3u);
  EXPECT_TRUE(goods[0].isCollected());
  EXPECT_EQ(goods[0].AddressInfo, "调度室");
  // Only "1" counts as collected, so "0" and any word, even one meaning yes, leave the item
  // uncollected.
  EXPECT_FALSE(goods[1].isCollected());
  EXPECT_FALSE(goods[2].isCollected());

  const auto feedback =
      FeedbackRecord::listFrom(parse(R"([{"Content":"挤","AnsContent":"加车","QueTime":"t1","AnsTime":null}])"));
  ASSERT_EQ(feedback.size(), 1u);
  EXPECT_EQ(feedback[0].AnsContent, "加车");
  // AnsTime is a plain text, so null and an empty text cannot be told apart in it. Bustypeid below
  // is nullable and keeps the difference.
  EXPECT_EQ(feedback[0].AnsTime, "");
  EXPECT_EQ(LegacyFeedbackRecord::listFrom(parse(R"([{"Quescontent":"q","Answcontent":"a"}])")).at(0).Answcontent, "a");

  const auto types = BusTypeRecord::listFrom(parse(R"([{"Bustypeid":1,"Busvoltype":"中型","Bustypepic":"p",
      "Buslength":"8米","Chairenum":"30","Facility":"空调"},{"Bustypeid":null,"Busvoltype":null,"Bustypepic":"p2"}])"));
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0].Bustypeid.value, "1");
  EXPECT_EQ(types[0].Chairenum, "30");
  // This entry was read because its picture identifies it. A null field still has an empty text as
  // its value, so reading value without asking isNull() first gives "".
  EXPECT_TRUE(types[1].Bustypeid.isNull());
  EXPECT_EQ(types[1].Bustypeid.value, "");
  EXPECT_TRUE(types[1].Busvoltype.isNull());

  const auto version = VersionInfo::fromReply(parse(R"({"EditionNum":"1.3.0","UrlStr":"http://x/","More":[1]})"));
  ASSERT_TRUE(version);
  EXPECT_TRUE(version->isInstalled("1.3.0"));
  // Versions are compared as texts: "1.3" is not taken as equal to "1.3.0".
  EXPECT_FALSE(version->isInstalled("1.3"));
  // More has no meaning to the reader but stays available in raw.
  EXPECT_EQ(version->raw["More"], Json::parse("[1]"));
  EXPECT_FALSE(VersionInfo::fromReply(parse("\"1.3.0\"")));
}

TEST(RecordReadingTest, AdListsCountOnlyWithSuccessPresentWhateverItsValue) {
  const auto page = AdListRecord::fromReply(parse(R"({"success":false,"data":[{"adid":7,"type":"City","title":"小吃",
      "longitude":"11878500","latitude":32.04},{"adid":"8","type":"Station"},{"adid":"9"}]})"));
  // The reply says false, yet success is true, because only the presence of the key is looked at;
  // the null further down counts as well.
  EXPECT_TRUE(page.success);
  ASSERT_EQ(page.data.size(), 3u);
  EXPECT_EQ(page.data[0].adid, "7");
  // The click location is derived from the type of the ad: "City" gives "1" and "Station" gives
  // "2".
  EXPECT_EQ(page.data[0].clickLocation(), "1");
  EXPECT_EQ(page.data[1].clickLocation(), "2");
  EXPECT_EQ(page.data[0].latitude, "32.04");
  // The argument is compared with the number of ads received. Three ads fall short of 5, so there
  // is no further page, but they fill a page of 3, so another one may follow.
  EXPECT_FALSE(page.offersNextPage(5));
  EXPECT_TRUE(page.offersNextPage(3));

  // Five ads would fill a page of 5, but without the success key the whole list is dropped, and
  // with it the offer of a next page.
  const auto ignored =
      AdListRecord::fromReply(parse(R"({"data":[{"adid":1},{"adid":2},{"adid":3},{"adid":4},{"adid":5}]})"));
  EXPECT_FALSE(ignored.success);
  EXPECT_TRUE(ignored.data.empty());
  EXPECT_FALSE(ignored.offersNextPage(5));
  const auto noData = AdListRecord::fromReply(parse(R"({"success":null})"));
  EXPECT_TRUE(noData.success);
  EXPECT_TRUE(noData.data.empty());
}

// Every reader, applied to one reply value.
void readEverything(const Value& reply) {
  // The results are dropped because the callers only check that nothing throws. A new reader has
  // to be added to this list to be covered by the two sweeps below.
  RouteRecord::listFromReply(reply);
  RouteDetailRecord::firstFrom(reply);
  RealtimeRouteRecord::fromReply(reply);
  BusPositionListRecord::fromReply(reply);
  ArrivalPollRecord::fromReply(reply);
  TimetableRecord::fromReply(reply);
  BusStateRecord::fromReply(reply);
  BusNameRecord::listFrom(reply);
  StationRecord::listFrom(reply);
  StationRecord::fromCodeReply(reply);
  StationRouteRecord::listFrom(reply);
  StationRealtimeExRecord::firstFrom(reply);
  NearbyStationRecord::listFrom(reply);
  NearbyICPointRecord::listFrom(reply);
  NearbyBikePointRecord::listFrom(reply);
  // News is also written back, since toJson() works on whatever odd entry the record was read
  // from.
  for (const auto& news : NewsRecord::listFrom(reply)) news.toJson();
  LostGoodsRecord::listFrom(reply);
  FeedbackRecord::listFrom(reply);
  LegacyFeedbackRecord::listFrom(reply);
  BusTypeRecord::listFrom(reply);
  VersionInfo::fromReply(reply);
  AdListRecord::fromReply(reply);
}

// Shows the tree with each of its values (the whole tree included) replaced
// in turn by each hostile value.
void forEachMutation(const Json& tree, const std::function<void(const Json&)>& visit) {
  // Twelve values that cover each JSON type, numbers far outside the range of an int, and lists
  // whose entries are empty or of mixed types. They are static, so they are built once and not for
  // each sample.
  static const Json hostile[] = {nullptr,
                                 0,
                                 -1,
                                 1e308,
                                 18446744073709551615ull,
                                 "",
                                 "x",
                                 true,
                                 Json::array(),
                                 Json::object(),
                                 Json::parse("[{}]"),
                                 Json::parse("[null,1,\"a\"]")};
  // All changes are made in this copy, and visit always receives the whole of it, however deep the
  // changed node lies.
  Json copy = tree;
  // Held in a std::function because the lambda calls itself by name, which an auto variable could
  // not do in its own initializer.
  std::function<void(Json&)> mutate = [&](Json& node) {
    if (node.is_structured()) {
      // Children go first, while the node still holds its own content. Each call puts its child
      // back before returning, and only replaces values in place, so the iteration over the node
      // stays valid.
      for (auto& child : node) mutate(child);
    }
    const Json original = node;
    for (const Json& replacement : hostile) {
      node = replacement;
      visit(copy);
    }
    // Without this step changes would pile up. With it each visited tree differs from the sample
    // in one place: {"a":1} has two nodes, the object and the 1, and so gives 2 × 12 = 24 visits.
    node = original;
  };
  mutate(copy);
}

TEST(RecordReadingTest, EveryReaderSurvivesEveryFieldOfEveryReplyTurnedHostile) {
  const std::filesystem::path folder = std::filesystem::path(BUSRIDER_SOURCE_DIR) / "tests/fixtures/replies";
  size_t replies = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const Value reply = net::ReplyReader::json(readFile(file.path()));
    // A sample that does not parse ends the test, because the next step dereferences the reply and
    // would have nothing to mutate.
    ASSERT_TRUE(reply) << file.path() << " is a reply sample and must parse";
    ++replies;
    forEachMutation(*reply, [](const Json& mutated) { EXPECT_NO_THROW(readEverything(mutated)); });
  }
  // An empty folder would let the loop pass without checking anything, so at least one sample is
  // required.
  EXPECT_GT(replies, 0u);
}

TEST(RecordReadingTest, EveryReaderSurvivesTheJsonParsingSuite) {
  for (const auto& file : std::filesystem::directory_iterator(BUSRIDER_TESTDATA_DIR "/JSONTestSuite/test_parsing")) {
    // The suite holds malformed texts as well as valid ones, so the outcome of parsing is not
    // asserted. The readers are run on the result in both cases.
    const Value reply = net::ReplyReader::json(readFile(file.path()));
    EXPECT_NO_THROW(readEverything(reply)) << file.path();
    if (reply) {
      // Wraps the value in a list, once as an entry by itself and once inside an object under
      // RouteList. Readers that expect a list then meet the odd value one level down, where the
      // entries are read.
      EXPECT_NO_THROW(readEverything(Json::array({*reply, Json{{"RouteList", *reply}}}))) << file.path();
    }
  }
}

}  // namespace
