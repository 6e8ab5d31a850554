#pragma once

#include "city/ChineseNames.h"
#include "city/DemoCity.h"
#include "city/RandomSource.h"

#include <string>

namespace bussim {

// Fills the demo city's information services once its network exists: news and
// notices, lost goods, answered feedback, charter vehicle types, ads, IC-card and
// bicycle points.
class InformationGenerator {
public:
    InformationGenerator(DemoCity &city, RandomSource &random, ChineseNames &names)
        : city_(city), random_(random), names_(names) {}

    void generate();

private:
    void addNews();
    void addFestivalNews();
    void addNotices();
    void addLostGoods();
    void addPublicFeedback();
    void addCharterTypes();
    void addAds();
    void addServicePoints();
    Ad makeAd(long long id, const std::string &type, int station);
    GeoPoint near(const GeoPoint &point, double spread);
    std::string streetAddress();
    const Line &anyLine();
    const Station &anyStation();

    DemoCity &city_;
    RandomSource &random_;
    ChineseNames &names_;
};

} // namespace bussim
