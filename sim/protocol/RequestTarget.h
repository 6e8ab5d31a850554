#pragma once

#include <string>
#include <string_view>

namespace bussim {

// A request target as it arrives ("/BusService/Query_ByRouteID/?RouteID=1&Segmentid=2"),
// split into its decoded path and its raw query text.
class RequestTarget {
public:
    explicit RequestTarget(std::string_view target);

    const std::string &path() const { return path_; }
    const std::string &query() const { return query_; }

private:
    std::string path_;
    std::string query_;
};

} // namespace bussim
