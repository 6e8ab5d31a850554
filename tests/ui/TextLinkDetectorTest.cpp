/*
 * Runs the link detector over sample texts and compares the addresses it returns, first as whole
 * lists and then as byte ranges within the text. A small helper asks for both kinds of link and
 * keeps only their URLs, in the order found.
 */
#include "ui/TextLinkDetector.h"

#include <gtest/gtest.h>

namespace {

using ui::TextLinkDetector;

struct Case {
  const char* text;
  std::vector<std::string> urls;
};

std::vector<std::string> urlsIn(const std::string& text) {
  std::vector<std::string> urls;
  for (const auto& link : TextLinkDetector::detect(text, TextLinkDetector::WebAddresses | TextLinkDetector::PhoneNumbers)) {
    urls.push_back(link.url);
  }
  return urls;
}

TEST(TextLinkDetectorTest, FindsAddressesAndNumbersAsARiderReadsThem) {
  const Case cases[] = {
      {"详情请访问 http://bus.test/doc/contact.html。", {"http://bus.test/doc/contact.html"}},
      {"见HTTPS://Bus.Test/a?b=1&c=2, 谢谢", {"HTTPS://Bus.Test/a?b=1&c=2"}},
      {"(www.example.com)", {"http://www.example.com"}},
      {"服务热线：025-84000000；服务时间：每日08:00-20:00。", {"tel:02584000000"}},
      {"失主电话13812345678", {"tel:13812345678"}},
      {"call +86 138 1234 5678 now", {"tel:+8613812345678"}},
      {"(025) 8400 0000", {"tel:02584000000"}},
      {"13812345678 12", {"tel:13812345678"}},
      {"发布时间 2014-05-01 10:00:00", {}},
      {"车次 abc1234567 与 12345", {}},
      {"版本 1.2345678", {}},
      {"http://localhost 不是地址", {}},
      {"http://bus.test/12345678 与 96196000", {"http://bus.test/12345678", "tel:96196000"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(urlsIn(c.text), c.urls) << c.text;
  }
}

TEST(TextLinkDetectorTest, GivesTheByteRangeOfEachLinkAndKeepsToTheKindsAskedFor) {
  const std::string text = "电话 025-84000000 网址 www.bus.test";
  const auto both = TextLinkDetector::detect(text, TextLinkDetector::WebAddresses | TextLinkDetector::PhoneNumbers);
  ASSERT_EQ(both.size(), 2u);
  // Offsets count bytes: 电话 takes six in UTF-8 and the space one, so this link starts at 7 and has
  // length 12.
  EXPECT_EQ(text.substr(both[0].start, both[0].length), "025-84000000");
  EXPECT_EQ(text.substr(both[1].start, both[1].length), "www.bus.test");

  const auto web = TextLinkDetector::detect(text, TextLinkDetector::WebAddresses);
  ASSERT_EQ(web.size(), 1u);
  EXPECT_EQ(web[0].url, "http://www.bus.test");
  EXPECT_TRUE(TextLinkDetector::detect(text, 0).empty());
}

}  // namespace
