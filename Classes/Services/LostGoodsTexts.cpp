/*
 * Joins the fields of lost-and-found notices into labelled Chinese text for sharing and for the
 * detail page. The three longer builders take their collected-or-not wording from collectedText,
 * so the shared texts and the page agree. Nothing is stored between calls.
 */
#include "LostGoodsTexts.h"

std::string LostGoodsTexts::collectedText(const LostGoodsRecord& notice) {
  return notice.isCollected() ? "已领取" : "未领取";
}

std::string LostGoodsTexts::listShareText(const std::vector<LostGoodsRecord>& notices) {
  std::string text = "失物招领信息：";
  for (std::size_t i = 0; i < notices.size(); ++i) {
    const LostGoodsRecord& notice = notices[i];
    // The separator goes before a part, never after the last: two notices read as header, A；B。 and
    // an empty list gives the header followed directly by 。
    if (i > 0) text += "；";
    text +=
        notice.LostTime + "，物品：" + notice.GoodsName + "，线路：" + notice.RouteName + "，" + collectedText(notice);
  }
  return text + "。";
}

std::string LostGoodsTexts::detailShareText(const LostGoodsRecord& notice) {
  const std::vector<std::string> lines = {"失物招领信息：" + notice.GoodsName, "拾取线路：" + notice.RouteName,
                                          "物品描述：" + notice.GoodsDescribe, "拾取日期：" + notice.LostTime,
                                          "拾取人：" + notice.ContactPerson,   "联系方式：" + notice.Telephone,
                                          "联系地址：" + notice.AddressInfo,   "是否领取：" + collectedText(notice)};
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> LostGoodsTexts::detailFixedLines(const LostGoodsRecord& notice, const std::string& city) {
  std::vector<std::string> lines = {"拾取日期：" + notice.LostTime};
  // The match is exact. That city gets two lines, the date and the collected state; another city,
  // or an empty one, gets five.
  if (city != kCityWithoutContacts) {
    lines.push_back("拾取人：" + notice.ContactPerson);
    lines.push_back("联系方式：" + notice.Telephone);
    lines.push_back("联系地址：" + notice.AddressInfo);
  }
  lines.push_back("是否领取：" + collectedText(notice));
  return lines;
}
