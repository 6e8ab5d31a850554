#pragma once

#include <string>
#include <vector>

#include "LostGoodsRecord.h"

// The texts made from lost-and-found notices (each value shown as the
// service sent it; an absent or null value reads as empty): the detail
// lines and the two shared texts.
class LostGoodsTexts {
 public:
  // The city whose detail page leaves out the finder's contact lines.
  static constexpr const char* kCityWithoutContacts = "Qarnel市";

  // "已领取" or "未领取".
  static std::string collectedText(const LostGoodsRecord& notice);

  // The whole list in one text: "失物招领信息：" parts joined by "；", then "。".
  static std::string listShareText(const std::vector<LostGoodsRecord>& notices);
  // The eight lines of one notice, each ended by CR LF.
  static std::string detailShareText(const LostGoodsRecord& notice);
  // The fixed lines under the description on the detail page, by city.
  static std::vector<std::string> detailFixedLines(const LostGoodsRecord& notice, const std::string& city);
};
