/*
 * Fills the city's information lists from fixed Chinese texts, into which it sets drawn lines,
 * stations, names and numbers. The add functions share one random source and run in a fixed order,
 * so a draw added, dropped or moved in one of them changes what the later ones produce. Bus lines
 * and stations must already exist, since items quote their names and ids and service points are
 * placed around them. Which optional parts an item gets mostly follows from its loop index, so
 * filled and empty fields both turn up in every city.
 */
#include "city/InformationGenerator.h"

#include "clock/SimCalendar.h"

#include <cstdio>

namespace bussim {
namespace {

// Counts days backwards, so a larger `daysBefore` is an older item. Minute 570 becomes "
// 09:30:00"; the leading space separates it from the date. The minute must lie within 0 to 1439,
// as nothing here carries over into the next day.
std::string releaseTime(int daysBefore, int minuteOfDay) {
    char clock[32];
    std::snprintf(clock, sizeof clock, " %02d:%02d:00", minuteOfDay / 60, minuteOfDay % 60);
    return SimCalendar::dateText(-daysBefore) + clock;
}

constexpr const char *kHotline = "025-84000000";

// The closing paragraph of every HTML body: the hotline to call and the
// operator's contact page on the simulator.
std::string contactParagraph() {
    return std::string("<p>详情请咨询服务热线 <a href=\"tel:") + kHotline + "\">" + kHotline +
           "</a>，或查看<a href=\"{BASE}doc/contact.html\">联系我们</a>。</p>";
}

// A timetable of the item's line as an HTML table.
std::string timetable() {
    return "<table border=\"1\" cellpadding=\"4\" style=\"border-collapse:collapse\">"
           "<tr><th>时段</th><th>发车间隔</th></tr>"
           "<tr><td>早高峰 07:00-09:00</td><td>5分钟</td></tr>"
           "<tr><td>平峰</td><td>10分钟</td></tr>"
           "<tr><td>晚高峰 17:00-19:00</td><td>6分钟</td></tr></table>";
}

// The HTML body of a news item: empty for some, the service's "System.Byte[]"
// placeholder for others, and for the rest a real page: the title, the text,
// a bold reminder, a list of service hours, a timetable, pictures served by
// the simulator and links to call and to read on.
std::string htmlBody(long long id, int i, const std::string &title, const std::string &content) {
    // Tested before the empty case, so index 24, which meets both conditions (24 % 7 is 3, 24 % 5
    // is 4), gets the placeholder.
    if (i % 7 == 3) {
        return "System.Byte[]";
    }
    if (i % 5 == 4) {
        return "";
    }
    std::string html = "<h3>" + title + "</h3><p>" + content + "</p>";
    // The parts below depend on different remainders of the index, so their mix varies. Index 0
    // gets the reminder, the hours and both pictures; index 1 gets the hours and the timetable
    // only.
    if (i % 2 == 0) {
        html += "<p><b>温馨提示：</b>请乘客提前规划出行路线，留意车站公告，<strong>先下后上</strong>。</p>";
    }
    if (i % 4 == 0 || i % 4 == 1) {
        html += "<ul><li>首班车 06:00</li><li>末班车 22:30</li><li>节假日运营时间不变</li></ul>";
    }
    if (i % 3 == 1) {
        html += timetable();
    }
    if (i % 3 == 0) {
        html += "<p><img src=\"{BASE}img/news/" + std::to_string(id) + ".png\" width=\"280\"/></p>";
    }
    // A multiple of 6 is also a multiple of 3, so this picture always follows the first one.
    // Adding 1000 keeps its number apart from the news ids: item 501 shows 501 and 1501.
    if (i % 6 == 0) {
        html += "<p>改造后的候车站台：</p><p><img src=\"{BASE}img/news/" + std::to_string(id + 1000) +
                ".png\" width=\"280\"/></p>";
    }
    return html + contactParagraph();
}

// The plain text of an item whose HTML cannot be shown carries the hotline
// and the contact page as text, for the rider to tap.
std::string plainContent(const std::string &content, const std::string &html) {
    // Must match the placeholder in htmlBody exactly. An item with an empty body keeps its text
    // unchanged.
    if (html != "System.Byte[]") {
        return content;
    }
    return content + "详情请致电 " + kHotline + " 或访问 {BASE}doc/contact.html";
}

} // namespace

// Most lists are appended to, so a second call would repeat their items with the same ids.
void InformationGenerator::generate() {
    addNews();
    addFestivalNews();
    addNotices();
    addLostGoods();
    addPublicFeedback();
    addCharterTypes();
    addAds();
    addServicePoints();
}

const Line &InformationGenerator::anyLine() {
    return random_.pick(city_.lines);
}

const Station &InformationGenerator::anyStation() {
    return random_.pick(city_.stations);
}

void InformationGenerator::addNews() {
    for (int i = 0; i < 32; ++i) {
        // Line and station are drawn for every item, even for the texts that mention neither, so
        // the draws do not depend on which text is chosen.
        const std::string line = anyLine().name;
        const std::string station = anyStation().name;
        NewsItem item;
        item.id = 501 + i;
        switch (i % 6) {
        case 0:
            item.title = "关于" + line + "临时调整走向的通知";
            item.content = "因道路施工，" + line + "自即日起临时调整走向，" + station + "站暂停停靠，请乘客相互转告。";
            break;
        case 1:
            item.title = line + "增设" + station + "站的公告";
            item.content = "为方便市民出行，" + line + "自下周一起增设" + station + "站，首末班时间不变。";
            break;
        case 2:
            item.title = "夏季运营时间调整通知";
            item.content = "自本月起，部分线路末班车时间延后三十分钟，具体以站牌公示为准。";
            break;
        case 3:
            item.title = "公交IC卡优惠政策说明";
            item.content = "持公交IC卡乘车享受九折优惠，九十分钟内换乘第二条线路再减一元。";
            break;
        case 4:
            item.title = station + "站台改造施工公告";
            item.content = station + "站台将进行改造施工，施工期间临时站点设在原站点以东五十米处。";
            break;
        default:
            item.title = "文明乘车倡议书";
            item.content = "请乘客排队候车、先下后上，主动为老弱病残孕乘客让座。";
            break;
        }
        // The HTML is built from the text before the hotline sentence is added, and plainContent
        // then needs the finished HTML to decide whether to add it.
        item.contentHtml = htmlBody(item.id, i, item.title, item.content);
        item.content = plainContent(item.content, item.contentHtml);
        // Two items a day, newest first: index 0 is dated one day back at 09:30, index 1 the same
        // day at 08:15, index 2 two days back at 09:30.
        item.releaseTime = releaseTime(1 + i / 2, 9 * 60 + 30 - (i % 2) * 75);
        city_.news.push_back(std::move(item));
    }
}

void InformationGenerator::addFestivalNews() {
    const char *titles[] = {"节日期间公交运营安排", "节日夜间加开班次的通知", "灯会专线运营安排", "节日期间部分站点临时调整",
                            "节日出行温馨提示", "景区接驳专线开通公告", "节日期间客服热线服务时间", "节后恢复正常运营的通知"};
    // The bound equals the number of titles; a higher one would read past the array. Index 0 is
    // dated today at 08:00, and each later item one day earlier.
    for (int i = 0; i < 8; ++i) {
        NewsItem item;
        item.id = 901 + i;
        item.title = titles[i];
        item.content = std::string(titles[i]) + "：请广大市民合理安排出行时间，注意乘车安全。";
        item.contentHtml = "<h3>" + item.title + "</h3><p>" + item.content + "</p>";
        item.releaseTime = releaseTime(i, 8 * 60);
        city_.festivalNews.push_back(std::move(item));
    }
}

void InformationGenerator::addNotices() {
    // The counter runs on through both loops, so line notices and station notices share one series
    // of ids without repeats.
    long long id = 701;
    for (std::size_t l = 0; l < city_.lines.size(); l += 3) {
        const Line &line = city_.lines[l];
        NewsItem item;
        item.id = id++;
        item.title = line.name + "线路调整公告";
        item.content = line.name + "因道路施工临时绕行，绕行期间部分站点暂停停靠，敬请谅解。";
        item.contentHtml = "<p>" + item.content + "</p>";
        // `l` advances by 3, so `l % 9` is 0, 3 or 6 and the notices are dated 1, 4 or 7 days
        // back.
        item.releaseTime = releaseTime(static_cast<int>(l % 9) + 1, 10 * 60);
        // The same text form of the id that buildIndexes uses as a key, so findLine can resolve
        // it. `stationId` stays empty here, as `routeId` does for station notices.
        item.routeId = std::to_string(line.id);
        city_.notices.push_back(std::move(item));
    }
    for (std::size_t s = 0; s < city_.stations.size(); s += 20) {
        const Station &station = city_.stations[s];
        NewsItem item;
        item.id = id++;
        item.title = station.name + "站点临时迁移公告";
        item.content = station.name + "站因施工临时向北迁移三十米，请乘客注意候车位置。";
        item.contentHtml = "<p>" + item.content + "</p>";
        // `s` advances by 20, which shares no factor with 11, so the ages spread over 1 to 11
        // days: station 0 gives 1 day, station 20 gives 10.
        item.releaseTime = releaseTime(static_cast<int>(s % 11) + 1, 15 * 60);
        item.stationId = station.id;
        city_.notices.push_back(std::move(item));
    }
}

void InformationGenerator::addLostGoods() {
    for (int i = 0; i < 26; ++i) {
        LostItem item;
        item.routeName = anyLine().name;
        // Three items a day, at times from 07:00 to before 19:00. Index 20 gives 740 % 720 = 20,
        // so 07:20 seven days back.
        item.lostTime = releaseTime(1 + i / 3, 7 * 60 + (i * 37) % 720);
        item.goodsName = names_.goods();
        item.isGet = random_.chance(0.35) ? "1" : "0";
        item.describe = "乘客遗落在车厢后排座位上的" + item.goodsName + "，请失主携带有效证件认领。";
        item.contactPerson = names_.person();
        item.telephone = names_.mobileNumber();
        item.address = anyStation().name + "公交调度室";
        city_.lostGoods.push_back(std::move(item));
    }
}

void InformationGenerator::addPublicFeedback() {
    const std::pair<const char *, const char *> entries[] = {
        {"早高峰车太挤，能否加开班次？", "您好，高峰期已加密发车，感谢您的建议。"},
        {"电子站牌显示的时间不准。", "您好，我们已安排技术人员检查该站牌。"},
        {"司机服务态度很好，提出表扬。", "感谢您的肯定，我们会继续努力。"},
        {"希望末班车能晚一点。", "您好，夏季运营时间已延后三十分钟。"},
        {"车内空调太冷。", "您好，已通知车队调整车内温度。"},
        {"站台雨棚漏雨。", "您好，已报修，预计本周内修复。"}};
    for (const auto &[question, answer] : entries) {
        city_.publicFeedback.push_back(PublicFeedback{question, answer});
    }
}

void InformationGenerator::addCharterTypes() {
    // Assigned as a whole, unlike the other lists, so it replaces whatever was there.
    city_.charterTypes = {
        CharterType{1, "大型客车", "12米", "49", "空调、车载电视、行李舱"},
        CharterType{2, "中型客车", "9米", "35", "空调、车载电视"},
        CharterType{3, "小型客车", "7米", "19", "空调"},
        CharterType{4, "商务车", "5米", "7", "空调、真皮座椅"}};
}

// A `station` of 0 or more places the ad beside that station. With -1 a random station only
// supplies a location, and the record keeps -1 to show that it belongs to none.
Ad InformationGenerator::makeAd(long long id, const std::string &type, int station) {
    Ad ad;
    ad.id = id;
    ad.type = type;
    ad.title = names_.merchant();
    ad.price = random_.chance(0.5) ? "人均¥" + std::to_string(random_.between(20, 120))
                                   : "¥" + std::to_string(random_.between(9, 99)) + "起";
    ad.tel = names_.landlineNumber();
    ad.station = station;
    const GeoPoint around = station >= 0 ? city_.stations[static_cast<std::size_t>(station)].position : anyStation().position;
    ad.position = near(around, 0.002);
    ad.address = streetAddress();
    return ad;
}

void InformationGenerator::addAds() {
    for (int i = 0; i < 13; ++i) {
        // City ads take ids 1 to 13 and station ads start at 101, so the two series do not meet.
        city_.ads.push_back(makeAd(1 + i, "City", -1));
    }
    long long id = 101;
    // Only every sixth station gets ads, from one to seven of them; the others have none.
    for (int s = 0; s < static_cast<int>(city_.stations.size()); s += 6) {
        const int count = random_.between(1, 7);
        for (int i = 0; i < count; ++i) {
            city_.ads.push_back(makeAd(id++, "Station", s));
        }
    }
}

void InformationGenerator::addServicePoints() {
    for (int i = 0; i < 60; ++i) {
        const Station &station = anyStation();
        ServicePoint point;
        point.name = station.name + (i % 2 == 0 ? "便利店充值点" : "公交卡服务网点");
        // Every fourth point is left without an address, and then no address is drawn for it
        // either.
        if (i % 4 != 3) {
            point.address = streetAddress();
        }
        point.position = near(station.position, 0.0015);
        city_.icPoints.push_back(std::move(point));
    }
    for (int i = 0; i < 80; ++i) {
        const Station &station = anyStation();
        ServicePoint point;
        point.name = station.name + "自行车租赁点";
        // Memo and address are left out on different cycles, so all combinations occur: index 14
        // has neither, index 2 lacks only the memo and index 4 only the address.
        if (i % 3 != 2) {
            point.memo = "共" + std::to_string(random_.between(10, 40)) + "个车桩";
        }
        if (i % 5 != 4) {
            point.address = station.name + "站旁";
        }
        point.position = near(station.position, 0.001);
        city_.bikePoints.push_back(std::move(point));
    }
}

// The house number is drawn before the street, the order seeded cities have
// always been made in.
std::string InformationGenerator::streetAddress() {
    // Held in a variable because the operands of + may be evaluated in either order, which would
    // leave the order of the two draws open.
    const int number = random_.between(1, 300);
    return names_.word() + "路" + std::to_string(number) + "号";
}

GeoPoint InformationGenerator::near(const GeoPoint &point, double spread) {
    // Braces evaluate their items left to right, so longitude is drawn before latitude. With
    // unit() between 0 and 1, a spread of 0.002 moves the point at most 0.001 degrees each way on
    // either axis.
    return GeoPoint{point.longitude + (random_.unit() - 0.5) * spread, point.latitude + (random_.unit() - 0.5) * spread};
}

} // namespace bussim
