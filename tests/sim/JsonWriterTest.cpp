#include "protocol/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace bussim;

namespace {

// The writer must give the very bytes the tree gives, since the app and the tests
// read the replies as the tree wrote them.
TEST(JsonWriterTest, WritesWhatTheTreeWritesForEveryKindOfValue) {
    const std::vector<std::string> texts{"",          "plain",      "开往 新街口", "quote \" and \\ slash /",
                                         "\b\f\n\r\t", "\x01\x1f\x7f", "emoji \xF0\x9F\x9A\x8C"};
    for (const std::string &text : texts) {
        JsonWriter out;
        EXPECT_EQ(out.value(text).take(), Json(text).dump()) << text;
    }
    for (const double number : {0.0, 2.0, -0.5, 118.781234, 32.04, 1e-7, 1e21, 123456789.125}) {
        JsonWriter out;
        EXPECT_EQ(out.value(number).take(), Json(number).dump()) << number;
    }
    for (const long long number : {0LL, -1LL, 42LL, 9007199254740993LL, std::numeric_limits<long long>::min()}) {
        JsonWriter out;
        EXPECT_EQ(out.value(number).take(), Json(number).dump()) << number;
    }
}

TEST(JsonWriterTest, NestsObjectsAndArraysWithTheirCommasAndKeepsTheKeyOrder) {
    JsonWriter out;
    out.beginArray();
    out.beginObject().field("b", 1).field("a", "x").key("list").beginArray().endArray().field("none", nullptr).endObject();
    out.beginObject().endObject();
    out.beginArray().value(1).beginArray().value(2).value(3).endArray().endArray();
    out.value(Json{{"z", 1}, {"y", Json::array({true, false})}});
    out.endArray();
    const Json tree = Json::array({Json{{"b", 1}, {"a", "x"}, {"list", Json::array()}, {"none", nullptr}}, Json::object(),
                                   Json::array({1, Json::array({2, 3})}), Json{{"z", 1}, {"y", Json::array({true, false})}}});
    EXPECT_EQ(out.take(), tree.dump());
}

} // namespace
