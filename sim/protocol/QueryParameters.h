#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bussim {

// The parameters of a request's query text, names and values percent-decoded.
// Names are case-sensitive, as the service reads them ("Segmentid", "StaionId").
// When a name comes twice the first value counts.
class QueryParameters {
public:
    QueryParameters() = default;
    static QueryParameters parse(std::string_view query);

    std::optional<std::string> find(const std::string &name) const;
    // The value, or the empty text when the parameter is absent.
    std::string value(const std::string &name) const;
    bool has(const std::string &name) const;
    // The value read as a whole number; nothing when absent or not a number.
    std::optional<long long> integer(const std::string &name) const;
    // The value read as a decimal number; nothing when absent or not a number.
    std::optional<double> number(const std::string &name) const;

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

} // namespace bussim
