/*
 * Joins words from fixed lists into names and numbers, choosing with the shared RandomSource. The
 * results depend on the sequence of draws, so adding, removing or reordering a draw, or editing a
 * list, changes what the same seed produces afterwards. roads and uniqueLandmark record their
 * names in `used_` and draw again on a repeat; the other methods may return the same text twice.
 */
#include "city/ChineseNames.h"

namespace bussim {
namespace {

const std::vector<std::string> &words() {
    static const std::vector<std::string> list = {
        "中山", "太平", "珠江", "长江", "黄河", "中华", "建康", "龙江", "凤凰", "玄武",
        "紫金", "钟山", "莫愁", "石城", "金陵", "江东", "仙鹤", "明月", "青云", "文昌",
        "学府", "新华", "人民", "解放", "和平", "建设", "光明", "幸福", "团结", "胜利",
        "友谊", "丹凤", "朝阳", "红旗", "东风", "桃源", "杏林", "梅园", "竹山", "松柏",
        "兰亭", "荷花", "翠屏", "碧波", "银杏", "枫林", "柳营", "桂花", "锦绣", "春晖",
        "秋实", "湖滨", "清溪", "白鹭", "宝塔", "双龙", "天元", "瑞祥", "嘉禾", "永安",
        "长乐", "安德", "迎宾", "望江", "雨花", "百花", "观音", "云台", "九华", "万寿"};
    return list;
}

const std::vector<std::string> &roadSuffixes() {
    // Repeated entries act as weights: if the pick is even, 路 comes up in three of six draws.
    static const std::vector<std::string> list = {"路", "路", "路", "街", "大街", "大道"};
    return list;
}

const std::vector<std::string> &landmarkSuffixes() {
    static const std::vector<std::string> list = {
        "公园", "医院", "小学", "中学", "广场", "小区", "新村", "大厦", "市场", "体育馆",
        "图书馆", "花园", "商城", "菜场", "大桥", "科技园", "汽车站", "文化宫", "博物馆", "家园"};
    return list;
}

const std::vector<std::string> &directions() {
    // The three empty entries leave a share of the landmarks without a prefix.
    static const std::vector<std::string> list = {"", "", "", "东", "西", "南", "北", "新"};
    return list;
}

} // namespace

std::string ChineseNames::word() {
    return random_.pick(words());
}

std::vector<std::string> ChineseNames::roads(int count) {
    std::vector<std::string> names;
    // The 70 words and four different suffixes allow at most 280 road names per generator, counted
    // over all calls; asking for more would loop forever.
    while (static_cast<int>(names.size()) < count) {
        const std::string &suffix = random_.pick(roadSuffixes());
        const std::string name = word() + suffix;
        if (used_.insert(name).second) {
            names.push_back(name);
        }
    }
    return names;
}

std::string ChineseNames::uniqueLandmark() {
    for (;;) {
        // Suffix and word are drawn in statements of their own because C++ does not fix the order
        // in which operands of + are evaluated. Several draws in one expression could give
        // different names for one seed on different compilers.
        const std::string &suffix = random_.pick(landmarkSuffixes());
        const std::string middle = word();
        const std::string name = random_.pick(directions()) + middle + suffix;
        // The set is shared with roads, so a landmark cannot repeat a road name either. The loop
        // ends only while unused combinations remain.
        if (used_.insert(name).second) {
            return name;
        }
    }
}

std::string ChineseNames::merchant() {
    static const std::vector<std::string> kinds = {"餐厅", "超市", "健身房", "眼镜店", "书店",
                                                   "咖啡馆", "影城", "面馆", "花店", "药房"};
    const std::string &kind = random_.pick(kinds);
    return word() + kind;
}

std::string ChineseNames::goods() {
    static const std::vector<std::string> list = {"黑色双肩包", "棕色钱包", "手机", "折叠雨伞", "公交卡",
                                                  "一串钥匙", "近视眼镜", "保温杯", "文件袋", "蓝牙耳机"};
    return random_.pick(list);
}

std::string ChineseNames::person() {
    static const std::vector<std::string> families = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
    static const std::vector<std::string> titles = {"师傅", "女士", "先生"};
    // Drawn before the family name for the same reason as in uniqueLandmark: a fixed order of
    // draws.
    const std::string &title = random_.pick(titles);
    return random_.pick(families) + title;
}

std::string ChineseNames::mobileNumber() {
    // Nine digits after the prefix make up the eleven of a mainland mobile number.
    return "13" + random_.digits(9);
}

std::string ChineseNames::landlineNumber() {
    return "025-8" + random_.digits(7);
}

} // namespace bussim
