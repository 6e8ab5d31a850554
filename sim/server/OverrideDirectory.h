#pragma once

#include "protocol/Reply.h"

#include <filesystem>
#include <optional>
#include <string>

namespace bussim {

// Replies supplied by hand: when DIR/<operation>.json (or .txt) exists, its bytes are
// the reply to that operation. The file is read again at every request, so a test
// or a developer can change the reply while the simulator runs.
class OverrideDirectory {
public:
    OverrideDirectory() = default;
    explicit OverrideDirectory(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::optional<Reply> find(const std::string &operation) const;

    // Only plain names can become file names: no path separators, no leading dot.
    static bool isSafeName(const std::string &operation);

private:
    static std::optional<std::string> readFile(const std::filesystem::path &path);

    std::filesystem::path directory_;
};

} // namespace bussim
