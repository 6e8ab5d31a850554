/*
 * Answers the download paths with bodies made in memory on each request. Both the package list and
 * the package download take their bytes from packageBytes, which keeps the listed size and
 * checksum true of what is sent. City packages are asked of the MapHandler, which is held by
 * reference and must outlive this object. File and package bodies go out through throttled; the
 * list and the 404 replies do not.
 */
#include "map/OfflineFileHandler.h"

#include "map/MapDataFileWriter.h"
#include "protocol/SimJson.h"

#include <cstdio>
#include <vector>

namespace bussim {
namespace {

constexpr const char *kBinaryContentType = "application/octet-stream";
constexpr const char *kPackagePrefix = "/map/offline/";
constexpr const char *kPackageSuffix = ".pkg";

// Bytes that look like data and are the same on every run: a linear
// congruential sequence seeded by the file's name.
std::string fixedBytes(const std::string &name, std::size_t size) {
    std::uint64_t state = std::hash<std::string>{}(name) | 1U;
    std::string bytes(size, '\0');
    for (char &byte : bytes) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top byte is used because the low bits of such a sequence, taken modulo 2^64, repeat
        // after short cycles.
        byte = static_cast<char>(state >> 56);
    }
    return bytes;
}

// A map data file of exactly `size` bytes: four sections of data of its own.
std::string mapDataFile(const std::string &name, std::size_t size) {
    constexpr std::size_t kSections = 4;
    // The size must be at least 80, the header and four entries, or this unsigned subtraction
    // wraps. For 3 MiB it leaves 3145728 - 80 = 3145648 bytes, which is 786412 a section.
    const std::size_t data = size - MapDataFileWriter::kHeaderBytes - kSections * MapDataFileWriter::kEntryBytes;
    std::vector<std::string> sections;
    for (std::size_t i = 0; i < kSections; ++i) {
        // The last section also takes what the division leaves over, so the lengths add up to the
        // data: 10 bytes would split into 2, 2, 2 and 4.
        const std::size_t length = i + 1 < kSections ? data / kSections : data - i * (data / kSections);
        sections.push_back(fixedBytes(name + "#" + std::to_string(i), length));
    }
    return MapDataFileWriter::write(sections);
}

Reply throttled(std::string body) {
    Reply reply = Reply::bytes(kBinaryContentType, std::move(body));
    reply.bytesPerSecond = OfflineFileHandler::kBytesPerSecond;
    return reply;
}

std::optional<int> packageIdOf(const std::string &path) {
    const std::string prefix = kPackagePrefix;
    const std::string suffix = kPackageSuffix;
    // The length is tested first, so that prefix and suffix cannot overlap and at least one
    // character lies between them.
    if (path.size() <= prefix.size() + suffix.size() || path.compare(0, prefix.size(), prefix) != 0 ||
        path.compare(path.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    const std::string digits = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    // Nine digits at most keep the number within a 32-bit int, so stoi cannot throw. Leading zeros
    // pass: "001" is package 1.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(digits);
}

} // namespace

const std::vector<OfflineFileHandler::Package> &OfflineFileHandler::packages() {
    static const std::vector<Package> list{{1, "全国基础包", ""},
                                           {kCityPackageId, "南京市", "南京市"},
                                           {131, "北京市", "北京市"},
                                           {289, "上海市", "上海市"},
                                           {257, "广州市", "广州市"}};
    return list;
}

std::string OfflineFileHandler::checksum(const std::string &bytes) {
    // Room for 16 hex digits and the terminating null. The format pads with zeros, so the text has
    // 16 characters for a small hash too.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(MapDataFileWriter::checksum(bytes)));
    return text;
}

std::string OfflineFileHandler::packageBytes(const Package &package) const {
    if (package.city.empty()) {
        return fixedBytes(package.name, 4 * 1024 * 1024);
    }
    // Asking the handler, rather than writing the map again, keeps the package equal to the
    // /map/city/ reply. City packages differ only in the name at their start.
    const auto city = map_.handle("/map/city/", QueryParameters::parse("city=" + package.city));
    return city ? city->body : std::string();
}

Reply OfflineFileHandler::packageList() const {
    Json list = Json::array();
    for (const Package &package : packages()) {
        // The whole package is built just to measure and hash it, again on each list request.
        const std::string bytes = packageBytes(package);
        list.push_back(Json{{"id", package.id},
                            {"name", package.name},
                            {"city", package.city},
                            {"size", bytes.size()},
                            {"version", "1"},
                            {"checksum", checksum(bytes)}});
    }
    return Reply::json(list);
}

std::optional<Reply> OfflineFileHandler::handle(const std::string &path) const {
    if (path == "/base.pvf") {
        return throttled(mapDataFile("base.pvf", 3 * 1024 * 1024));
    }
    if (path == "/jiangsu.pvf") {
        return throttled(mapDataFile("jiangsu.pvf", 2 * 1024 * 1024));
    }
    if (path == "/map/offline/list" || path == "/map/offline/list/") {
        return packageList();
    }
    if (const auto id = packageIdOf(path)) {
        for (const Package &package : packages()) {
            if (package.id == *id) {
                return throttled(packageBytes(package));
            }
        }
        return Reply::notFound(path);
    }
    // Claims the rest of the prefix as a 404 instead of passing it on. It must stay after the list
    // and package tests, or it would swallow their paths.
    if (path.rfind(kPackagePrefix, 0) == 0) {
        return Reply::notFound(path);
    }
    return std::nullopt;
}

} // namespace bussim
