/*
 * Compares the texts built from a lost-goods notice with their full wording: the collected state,
 * the shared list, the shared detail and the lines of the detail page. One sample notice serves
 * all tests, varied by its IsGet value.
 */
#include <gtest/gtest.h>

#include "LostGoodsTexts.h"

namespace {

// Telephone is a JSON number on purpose of the expected texts, which show it as "12345". A null
// isGet omits the key.
LostGoodsRecord notice(const Json& isGet) {
  Json entry{{"RouteName", "1路"},         {"LostTime", "2015-05-02"},  {"GoodsName", "雨伞"},
             {"GoodsDescribe", "黑色"},    {"ContactPerson", "王师傅"}, {"Telephone", 12345},
             {"AddressInfo", "北站调度室"}};
  if (!isGet.is_null()) entry["IsGet"] = isGet;
  return LostGoodsRecord::from(entry);
}

TEST(LostGoodsTextsTest, OnlyTheTextOneMeansCollected) {
  struct Case {
    Json isGet;
    const char* expected;
  };
  // The nullptr case stands for a notice without IsGet, as notice() adds no null.
  const Case cases[] = {{"1", "已领取"}, {"0", "未领取"}, {"", "未领取"}, {nullptr, "未领取"}, {"是", "未领取"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isGet.dump());
    EXPECT_EQ(LostGoodsTexts::collectedText(notice(c.isGet)), c.expected);
  }
}

TEST(LostGoodsTextsTest, TheListTextJoinsTheNoticesAndAnEmptyListIsJustTheFrame) {
  LostGoodsRecord second = notice("1");
  second.LostTime = "2015-05-03";
  second.GoodsName = "钱包";
  second.RouteName = "5路";
  // A wide semicolon separates the notices and one full stop closes the text, so the empty list
  // keeps prefix and full stop.
  EXPECT_EQ(LostGoodsTexts::listShareText({notice("0"), second}),
            "失物招领信息：2015-05-02，物品：雨伞，线路：1路，未领取；2015-05-03，物品：钱包，线路：5路，已领取。");
  EXPECT_EQ(LostGoodsTexts::listShareText({}), "失物招领信息：。");
}

TEST(LostGoodsTextsTest, TheDetailTextHasAllEightLinesAndTheCityOnlyChangesThePage) {
  // Each line ends in \r\n, the last one too.
  EXPECT_EQ(LostGoodsTexts::detailShareText(notice("1")),
            "失物招领信息：雨伞\r\n拾取线路：1路\r\n物品描述：黑色\r\n拾取日期：2015-05-02\r\n拾取人：王师傅\r\n"
            "联系方式：12345\r\n联系地址：北站调度室\r\n是否领取：已领取\r\n");
  // This city drops collector, telephone and address; the other keeps all five lines.
  EXPECT_EQ(LostGoodsTexts::detailFixedLines(notice("0"), "Qarnel市"),
            (std::vector<std::string>{"拾取日期：2015-05-02", "是否领取：未领取"}));
  EXPECT_EQ(LostGoodsTexts::detailFixedLines(notice("0"), "南京市"),
            (std::vector<std::string>{"拾取日期：2015-05-02", "拾取人：王师傅", "联系方式：12345",
                                      "联系地址：北站调度室", "是否领取：未领取"}));
}

}  // namespace
