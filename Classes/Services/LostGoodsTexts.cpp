#include "LostGoodsTexts.h"

#include "RecordFields.h"

std::string LostGoodsTexts::field(const Json& notice, const char* key) { return RecordFields::text(notice, key); }

bool LostGoodsTexts::isCollected(const Json& notice) { return field(notice, "IsGet") == "1"; }

std::string LostGoodsTexts::collectedText(const Json& notice) { return isCollected(notice) ? "已领取" : "未领取"; }

std::string LostGoodsTexts::listShareText(const std::vector<Json>& notices) {
  std::string text = "失物招领信息：";
  for (std::size_t i = 0; i < notices.size(); ++i) {
    const Json& notice = notices[i];
    if (i > 0) text += "；";
    text += field(notice, "LostTime") + "，物品：" + field(notice, "GoodsName") + "，线路：" +
            field(notice, "RouteName") + "，" + collectedText(notice);
  }
  return text + "。";
}

std::string LostGoodsTexts::detailShareText(const Json& notice) {
  const std::vector<std::string> lines = {
      "失物招领信息：" + field(notice, "GoodsName"), "拾取线路：" + field(notice, "RouteName"),
      "物品描述：" + field(notice, "GoodsDescribe"), "拾取日期：" + field(notice, "LostTime"),
      "拾取人：" + field(notice, "ContactPerson"),    "联系方式：" + field(notice, "Telephone"),
      "联系地址：" + field(notice, "AddressInfo"),    "是否领取：" + collectedText(notice)};
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::vector<std::string> LostGoodsTexts::detailFixedLines(const Json& notice, const std::string& city) {
  std::vector<std::string> lines = {"拾取日期：" + field(notice, "LostTime")};
  if (city != kCityWithoutContacts) {
    lines.push_back("拾取人：" + field(notice, "ContactPerson"));
    lines.push_back("联系方式：" + field(notice, "Telephone"));
    lines.push_back("联系地址：" + field(notice, "AddressInfo"));
  }
  lines.push_back("是否领取：" + collectedText(notice));
  return lines;
}
