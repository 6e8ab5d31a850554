#include "server/RequestLog.h"

namespace bussim {

RequestLog::RequestLog(const std::filesystem::path &path) : file_(std::fopen(path.c_str(), "w")) {}

RequestLog::~RequestLog() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void RequestLog::write(const std::string &target) {
    const std::lock_guard lock(mutex_);
    if (file_ == nullptr) {
        return;
    }
    std::fwrite(target.data(), 1, target.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

} // namespace bussim
