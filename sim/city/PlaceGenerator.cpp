/*
 * Walks each street of the city's map piece by piece and sets named, categorised places beside it.
 * Each piece returns its length, which feeds the running distance that house numbers are counted
 * from. Every draw comes from the one random_ member, so adding, dropping or reordering a draw
 * changes all the places after it. The map's streets must be filled before generate() runs.
 */
#include "city/PlaceGenerator.h"

#include "geo/LocalMetres.h"

#include <cmath>
#include <utility>
#include <vector>

namespace bussim {
namespace {

struct Category {
    const char *name;
    int weight;
    std::vector<std::string> suffixes;
};

const std::vector<Category> &categories() {
    static const std::vector<Category> list = {
        {"美食", 25, {"小吃", "面馆", "火锅", "酒家", "饺子馆", "烧烤", "快餐", "茶餐厅", "汤包馆"}},
        {"住宿", 12, {"宾馆", "酒店", "大酒店", "快捷酒店", "青年旅舍", "招待所"}},
        {"银行", 12, {"支行", "分理处", "储蓄所"}},
        {"休闲娱乐", 12, {"KTV", "电影院", "茶馆", "健身馆", "棋牌室", "保龄球馆", "书吧"}},
        {"学校", 7, {"小学", "中学", "实验学校", "幼儿园"}},
        {"医院", 5, {"医院", "社区医院", "诊所", "中医院"}},
        {"公园", 4, {"公园", "游园", "绿地"}},
        {"购物", 8, {"商场", "超市", "购物中心", "便利店", "药店"}},
        {"自行车租赁", 5, {"自行车租赁点"}},
        {"生活服务", 10, {"加油站", "邮政所", "洗衣店", "照相馆", "营业厅"}},
    };
    return list;
}

const std::vector<std::string> &banks() {
    static const std::vector<std::string> list = {"工商银行", "农业银行", "中国银行", "建设银行", "交通银行", "招商银行"};
    return list;
}

const std::vector<std::string> &words() {
    static const std::vector<std::string> list = {
        "金陵", "凤凰", "紫金", "钟山", "玄武", "莫愁", "秦淮", "青云", "文昌", "明月",
        "桃源", "梅园", "银杏", "锦绣", "春晖", "湖滨", "白鹭", "嘉禾", "永安", "长乐",
        "迎宾", "望江", "雨花", "百花", "云台", "天元", "瑞祥", "翠屏", "碧波", "清溪",
        "老街", "好运", "如意", "福满", "东方", "南山", "北辰", "西园", "新城", "阳光"};
    return list;
}

// Draws a category in proportion to its weight. The weights add up to 100, so a draw of 30 passes
// the first entry (30 - 25 = 5) and falls in the second, as 5 < 12.
const Category &pickCategory(RandomSource &random) {
    int total = 0;
    for (const Category &category : categories()) {
        total += category.weight;
    }
    int draw = random.between(0, total - 1);
    for (const Category &category : categories()) {
        if (draw < category.weight) {
            return category;
        }
        draw -= category.weight;
    }
    return categories().front();
}

} // namespace

// The unsigned product wraps modulo 2^32, which spreads neighbouring seeds far apart.
PlaceGenerator::PlaceGenerator(DemoCity &city, std::uint32_t seed) : city_(city), random_(seed * 2654435761u + 97) {}

void PlaceGenerator::generate() {
    city_.places.clear();
    for (const MapStreet &street : city_.map.streets) {
        double along = 0;
        // Written as piece + 1 < size() because size() - 1 would wrap round for a street without
        // points.
        for (std::size_t piece = 0; piece + 1 < street.points.size(); ++piece) {
            along += addPlacesAlong(street, piece, along);
        }
    }
}

double PlaceGenerator::addPlacesAlong(const MapStreet &street, std::size_t piece, double along) {
    const GeoPoint &from = street.points[piece];
    const GeoPoint &to = street.points[piece + 1];
    const LocalMetres frame(from);
    const auto end = frame.of(to);
    const double length = std::hypot(end.first, end.second);
    // Two equal points give no direction, and dividing by the length below would yield NaN.
    if (length <= 0) {
        return 0;
    }
    const int count = random_.between(2, 4);
    for (int i = 0; i < count; ++i) {
        // Keeps places within 15 to 85 percent of the piece, away from the crossings at its ends.
        const double t = 0.15 + 0.7 * random_.unit();
        const bool left = random_.chance(0.5);
        // Off the street to the left or right of its drawn direction.
        const double side = left ? 1 : -1;
        // (-end.second, end.first) / length is the unit vector to the left of the piece. On a
        // piece running due east, the left side therefore lies kSetBack metres north.
        const double east = end.first * t - side * end.second / length * kSetBack;
        const double north = end.second * t + side * end.first / length * kSetBack;
        Place place = makePlace(pickCategory(random_).name);
        place.position = frame.at(east, north);
        // Left lots get odd numbers, right lots even ones: 130 m along plus 50 m into the piece is
        // lot 9, so number 19 or 20.
        const int lot = static_cast<int>((along + t * length) / kLotLength);
        if (!random_.chance(0.1)) {
            place.address = street.name + std::to_string(lot * 2 + (left ? 1 : 2)) + "号";
        }
        city_.places.push_back(std::move(place));
    }
    return length;
}

Place PlaceGenerator::makePlace(const std::string &category) {
    Place place;
    place.category = category;
    place.name = uniqueName(category);
    return place;
}

// An unknown category falls back to the first one's suffixes. A name counts as taken once it is in
// names_, whatever its category.
std::string PlaceGenerator::uniqueName(const std::string &category) {
    const Category *found = &categories().front();
    for (const Category &candidate : categories()) {
        if (category == candidate.name) {
            found = &candidate;
        }
    }
    std::string name;
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string &suffix = random_.pick(found->suffixes);
        const std::string &word = random_.pick(words());
        name = category == "银行" ? random_.pick(banks()) + word + suffix : word + suffix;
        if (names_.insert(name).second) {
            return name;
        }
    }
    // Every short name is taken: number the branch.
    for (int branch = 2;; ++branch) {
        // Builds on the name of the last failed attempt; names_ is finite, so some number is free
        // in the end.
        const std::string numbered = name + "(" + std::to_string(branch) + "店)";
        if (names_.insert(numbered).second) {
            return numbered;
        }
    }
}

} // namespace bussim
