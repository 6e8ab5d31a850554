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
    // Escapes alone, first, last and between plain runs of one and of many bytes.
    const std::vector<std::string> texts{"",
                                         "plain",
                                         "开往 新街口",
                                         "quote \" and \\ slash /",
                                         "\b\f\n\r\t",
                                         "\x01\x1f\x7f",
                                         "emoji \xF0\x9F\x9A\x8C",
                                         "\"starts and ends\"",
                                         "a\nb\\c\x02" "d",
                                         std::string("nul\0inside", 10)};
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

// The writer looks at text eight bytes at a time: an escape must be found wherever it
// stands in such a group, in the last group and in the bytes left after the groups.
TEST(JsonWriterTest, EscapesACharacterWhereverItStandsInTheText) {
    const std::string plain = "line 12 to the river gate ~\x7f";
    for (const char special : {'"', '\\', '\n', '\x01', '\x1f', ' ', '\x7f'}) {
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            std::string text = plain;
            text.insert(at, 1, special);
            text += "\xE5\xBC\x80"; // UTF-8 after it, bytes of 0x80 and up
            JsonWriter out;
            EXPECT_EQ(out.value(text).take(), Json(text).dump()) << "byte " << int(special) << " at " << at;
        }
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
