/*
 * Maps a request path to a generated picture or a built-in page. A picture path is split into a
 * kind and a numeric id; for kinds other than news the id must be known to the city, and the drawn
 * image is then encoded as PNG. A page name is looked up in a fixed table and its page converted
 * to GBK. A path that matches nothing yields an empty result, not an error reply.
 */
#include "media/MediaHandler.h"

#include "media/GbkText.h"
#include "media/PictureMaker.h"
#include "media/PngEncoder.h"

#include <algorithm>
#include <map>

namespace bussim {

std::optional<Reply> MediaHandler::handle(const std::string &path) const {
    if (path.starts_with("/img/")) {
        const std::string rest = path.substr(5);
        const std::size_t slash = rest.find('/');
        if (slash == std::string::npos) {
            return std::nullopt;
        }
        // "/img/bus/12.png" gives the kind "bus" and the file name "12.png". A further slash would
        // stay in the file name and fail the digit check.
        const auto id = idBefore(rest.substr(slash + 1), ".png");
        return id ? picture(rest.substr(0, slash), *id) : std::nullopt;
    }
    if (path.starts_with("/doc/") && path.ends_with(".html")) {
        // Prefix and suffix are five characters each and cannot overlap, so the length is never
        // negative. "/doc/contact.html" has 17 characters, which leaves the 7 of "contact".
        return document(path.substr(5, path.size() - 5 - 5));
    }
    return std::nullopt;
}

std::optional<long long> MediaHandler::idBefore(const std::string &fileName, const std::string &extension) {
    // With ".png", 18 characters leave at most 14 digits, which fit a long long, and a bare
    // extension is refused. Together with the digit check this keeps std::stoll from throwing.
    if (!fileName.ends_with(extension) || fileName.size() == extension.size() || fileName.size() > 18) {
        return std::nullopt;
    }
    const std::string digits = fileName.substr(0, fileName.size() - extension.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoll(digits);
}

std::optional<Reply> MediaHandler::picture(const std::string &kind, long long id) const {
    std::optional<IndexedImage> image;
    if (kind == "bus") {
        const Vehicle *vehicle = city_.findVehicleById(id);
        if (vehicle != nullptr && vehicle->hasPhoto) {
            image = PictureMaker::vehiclePhoto(id);
        }
    } else if (kind == "ad") {
        const bool known = std::any_of(city_.ads.begin(), city_.ads.end(), [id](const Ad &ad) { return ad.id == id; });
        if (known) {
            image = PictureMaker::adBanner(id);
        }
    } else if (kind == "charter") {
        const bool known = std::any_of(city_.charterTypes.begin(), city_.charterTypes.end(),
                                       [id](const CharterType &type) { return type.id == id; });
        if (known) {
            image = PictureMaker::charterVehicle(id);
        }
    } else if (kind == "news") {
        // No list of news ids is consulted: each number that idBefore() accepts gets a picture.
        image = PictureMaker::newsPicture(id);
    }
    if (!image) {
        return std::nullopt;
    }
    return Reply::bytes("image/png", PngEncoder::encode(*image));
}

std::optional<Reply> MediaHandler::document(const std::string &name) {
    static const std::map<std::string, std::pair<std::string, std::string>> documents = {
        {"profile", {"公司简介", "本公司承接各类定制班车、通勤班车及旅游包车业务，车辆整洁，司机经验丰富。"}},
        {"character", {"服务特色", "准时发车、专车专线、全程空调、可按需定制线路与时间。"}},
        {"contact", {"联系我们", "服务热线：025-84000000；服务时间：每日08:00-20:00。"}},
        {"download", {"版本更新", "新版本已发布，请前往应用商店下载更新。"}},
    };
    const auto found = documents.find(name);
    if (found == documents.end()) {
        return std::nullopt;
    }
    const auto &[title, text] = found->second;
    // The charset named in the page and in the content type must match the encoding that
    // fromUtf8() produces, so change them together.
    const std::string page = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\"><title>" +
                             title + "</title></head><body><h3>" + title + "</h3><p>" + text + "</p></body></html>";
    return Reply::bytes("text/html; charset=GBK", GbkText::fromUtf8(page));
}

} // namespace bussim
