/*
 * Finds a hand-written reply by operation name in a directory on disk. The name is checked before
 * any path is built from it, then the .json file is tried before the .txt one, and nullopt leaves
 * the answer to the caller. Nothing is kept between calls.
 */
#include "server/OverrideDirectory.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace bussim {

bool OverrideDirectory::isSafeName(const std::string &operation) {
    if (operation.empty() || operation.front() == '.' || operation.size() > 128) {
        return false;
    }
    // A slash is not in the set, so "a/b" is refused, while the dot lets "getLBData.xhtml"
    // through.
    return std::all_of(operation.begin(), operation.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
               c == '-';
    });
}

std::optional<std::string> OverrideDirectory::readFile(const std::filesystem::path &path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<Reply> OverrideDirectory::find(const std::string &operation) const {
    // With an empty directory the name would otherwise be looked up in the working directory.
    if (directory_.empty() || !isSafeName(operation)) {
        return std::nullopt;
    }
    if (auto body = readFile(directory_ / (operation + ".json"))) {
        return Reply::bytes(kJsonContentType, std::move(*body));
    }
    if (auto body = readFile(directory_ / (operation + ".txt"))) {
        return Reply::bytes(kTextContentType, std::move(*body));
    }
    return std::nullopt;
}

} // namespace bussim
