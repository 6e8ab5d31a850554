/*
 * Checks how a request target is split and its query read. RequestTarget decodes the path but
 * leaves the query raw, and QueryParameters splits that raw text before decoding names and values,
 * so an encoded & stays inside its value.
 */
#include "protocol/QueryParameters.h"
#include "protocol/RequestTarget.h"

#include <gtest/gtest.h>

using namespace bussim;

TEST(QueryParameters, DecodesNamesAndValuesAndKeepsTheirCase) {
    struct Case {
        const char *query;
        const char *name;
        std::optional<std::string> value;
    };
    // A name without = has an empty value, while an absent name has none. Of repeated names the
    // first counts, malformed escapes stay as written, and + is not turned into a space.
    const Case cases[] = {
        {"StationName=%E7%8F%A0%E6%B1%9F", "StationName", "珠江"},
        {"Content=a%26b%3Dc&pType=x", "Content", "a&b=c"},
        {"Content=a%26b%3Dc&pType=x", "pType", "x"},
        {"Segmentid=5", "SegmentID", std::nullopt},
        {"Segmentid=5", "Segmentid", "5"},
        {"Busselfid=", "Busselfid", ""},
        {"flag", "flag", ""},
        {"a=1&a=2", "a", "1"},
        {"a=%zz%4", "a", "%zz%4"},
        {"a=1+2", "a", "1+2"},
        {"%61=b", "a", "b"},
        {"&&a=1&", "a", "1"},
        {"", "a", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(QueryParameters::parse(c.query).find(c.name), c.value) << c.query << " / " << c.name;
    }
}

TEST(QueryParameters, ReadsNumbersStrictly) {
    // The whole value must be a number: 12a is refused, not read as 12, and the twenty-digit value
    // is refused because it does not fit.
    const QueryParameters parameters = QueryParameters::parse("i=12&n=-3&x=12a&e=&big=99999999999999999999&d=118.5");
    EXPECT_EQ(parameters.integer("i"), 12);
    EXPECT_EQ(parameters.integer("n"), -3);
    EXPECT_EQ(parameters.integer("x"), std::nullopt);
    EXPECT_EQ(parameters.integer("e"), std::nullopt);
    EXPECT_EQ(parameters.integer("big"), std::nullopt);
    EXPECT_EQ(parameters.integer("missing"), std::nullopt);
    EXPECT_EQ(parameters.number("d"), 118.5);
    EXPECT_EQ(parameters.number("x"), std::nullopt);
}

TEST(RequestTarget, SplitsTheDecodedPathFromTheRawQuery) {
    // The fragment is dropped. Decoding %26 at this stage would make a second parameter out of the
    // 2.
    const RequestTarget target("/BusService/Query_ByStationID/?StationID=1%262#frag");
    EXPECT_EQ(target.path(), "/BusService/Query_ByStationID/");
    EXPECT_EQ(target.query(), "StationID=1%262");
    EXPECT_EQ(RequestTarget("/BusService/Query_GetButtonName").query(), "");
    EXPECT_EQ(RequestTarget("/img/%62us/1.png").path(), "/img/bus/1.png");
}
