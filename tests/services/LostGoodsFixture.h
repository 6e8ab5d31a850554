#pragma once

#include <string>
#include <vector>

#include "LostGoodsRecord.h"
#include "NewsFixture.h"

// The lost-and-found pages in the headless world of the news pages, with
// notices as the service sends them.
class LostGoodsFixture : public NewsFixture {
 protected:
  static std::string lostGoodsUrl(int page);
  // Notice n: goods "物品<n>" on line "<n>路", collected when isGet is "1".
  static Json notice(int n, const Json& isGet = "0");
  static Json notices(int first, int count);
  // The goods names of the notices, in order.
  static std::vector<std::string> goods(const std::vector<LostGoodsRecord>& notices);
  static std::vector<std::string> goodsRange(int first, int count);
  // The text every share of the session wrote to the outbox.
  static std::string sharedTexts();
};
