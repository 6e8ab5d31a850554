#pragma once

#include "city/DemoCity.h"
#include "protocol/Reply.h"

#include <optional>
#include <string>

namespace bussim {

// Serves the pictures ("/img/bus/ID.png", "/img/ad/ID.png", "/img/charter/ID.png",
// "/img/news/ID.png") and the charter documents ("/doc/NAME.html", in GBK) that the
// other replies point to.
class MediaHandler {
public:
    explicit MediaHandler(const DemoCity &city) : city_(city) {}

    // The reply for a decoded path, or nothing when no such picture or document exists.
    std::optional<Reply> handle(const std::string &path) const;

private:
    std::optional<Reply> picture(const std::string &kind, long long id) const;
    static std::optional<Reply> document(const std::string &name);
    static std::optional<long long> idBefore(const std::string &fileName, const std::string &extension);

    const DemoCity &city_;
};

} // namespace bussim
