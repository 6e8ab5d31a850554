/*
 * Builds the service's replies for lost goods and the values a test expects from them, both from
 * the same running numbers, so notices(first, count) and goodsRange(first, count) describe the
 * same list.
 */
#include "LostGoodsFixture.h"

#include <filesystem>

#include "TestEnvironment.h"
#include "share/ShareOutbox.h"

std::string LostGoodsFixture::lostGoodsUrl(int page) {
  return serviceUrl("Query_LostGoods/?Index=" + std::to_string(page));
}

Json LostGoodsFixture::notice(int n, const Json& isGet) {
  // The day stays one digit, 01 to 09, because of the remainder: n = 8 gives 09 and n = 9 starts
  // again at 01.
  const std::string number = std::to_string(n);
  Json entry{{"RouteName", number + "路"},       {"LostTime", "2026-12-0" + std::to_string(1 + n % 9)},
             {"GoodsName", "物品" + number},     {"GoodsDescribe", "描述" + number},
             {"ContactPerson", "司机" + number}, {"Telephone", "0255550" + number},
             {"AddressInfo", "站务室" + number}};
  // A null isGet leaves the key out altogether instead of sending a JSON null.
  if (!isGet.is_null()) entry["IsGet"] = isGet;
  return entry;
}

Json LostGoodsFixture::notices(int first, int count) {
  Json list = Json::array();
  for (int n = first; n < first + count; ++n) list.push_back(notice(n));
  return list;
}

std::vector<std::string> LostGoodsFixture::goods(const std::vector<LostGoodsRecord>& notices) {
  std::vector<std::string> names;
  for (const LostGoodsRecord& notice : notices) names.push_back(notice.GoodsName);
  return names;
}

std::vector<std::string> LostGoodsFixture::goodsRange(int first, int count) {
  std::vector<std::string> names;
  for (int n = first; n < first + count; ++n) names.push_back("物品" + std::to_string(n));
  return names;
}

std::string LostGoodsFixture::sharedTexts() {
  std::string shared;
  // Iterating a folder that does not exist would throw; before the first share the result is
  // empty.
  if (!std::filesystem::exists(share::ShareOutbox::folder())) return shared;
  for (const auto& file : std::filesystem::directory_iterator(share::ShareOutbox::folder())) shared += readFile(file);
  return shared;
}
