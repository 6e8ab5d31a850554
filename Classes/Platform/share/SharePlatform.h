#pragma once

#include <string>
#include <vector>

namespace share {

// A place a share can go, by the kit's platform code.
struct SharePlatform {
  int code = 0;
  std::string name;

  // Every platform the kit knows, in the order the share sheet lists them.
  static const std::vector<SharePlatform>& all() {
    static const std::vector<SharePlatform> platforms = {
        {1, "新浪微博"}, {2, "腾讯微博"}, {6, "QQ空间"},  {24, "QQ好友"},
        {22, "微信好友"}, {23, "微信朋友圈"}, {7, "人人网"}, {37, "易信好友"},
    };
    return platforms;
  }
};

}  // namespace share
