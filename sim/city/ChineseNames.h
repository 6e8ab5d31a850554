#pragma once

#include "city/RandomSource.h"

#include <set>
#include <string>
#include <vector>

namespace bussim {

// Makes the Chinese names of the demo city: roads, places, merchants, people.
// Every name it hands out through `unique...` is distinct within one generator.
class ChineseNames {
public:
    explicit ChineseNames(RandomSource &random) : random_(random) {}

    // `count` distinct road names ("中山路", "翠屏大街", ...).
    std::vector<std::string> roads(int count);
    // A distinct place name ("凤凰公园", "文昌中学", ...).
    std::string uniqueLandmark();
    std::string merchant();
    std::string goods();
    std::string person();
    std::string mobileNumber();
    std::string landlineNumber();
    std::string word();

private:
    RandomSource &random_;
    std::set<std::string> used_;
};

} // namespace bussim
