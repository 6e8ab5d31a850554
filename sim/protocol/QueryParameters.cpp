/*
 * Splits a query into name and value pairs, kept in the order they came, and reads them back as
 * text or numbers. The lookups all go through find(), whose scan from the front lets the first of
 * several equal names win.
 */
#include "protocol/QueryParameters.h"

#include "protocol/PercentDecoding.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace bussim {

QueryParameters QueryParameters::parse(std::string_view query) {
    QueryParameters parameters;
    std::size_t start = 0;
    // After the last piece `start` is one past the size, which ends the loop. An empty query or a
    // trailing "&" gives an empty piece, which is dropped.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) {
            end = query.size();
        }
        const std::string_view piece = query.substr(start, end - start);
        if (!piece.empty()) {
            // Splitting comes before decoding, so an escaped %26 or %3D stays part of its text.
            // Only the first "=" counts: "a=b=c" gives the value "b=c". A name without "=" gets an
            // empty value and has() still finds it.
            const std::size_t equals = piece.find('=');
            const std::string_view name = piece.substr(0, equals);
            const std::string_view value =
                equals == std::string_view::npos ? std::string_view{} : piece.substr(equals + 1);
            parameters.entries_.emplace_back(PercentDecoding::decode(name), PercentDecoding::decode(value));
        }
        start = end + 1;
    }
    return parameters;
}

std::optional<std::string> QueryParameters::find(const std::string &name) const {
    for (const auto &[key, value] : entries_) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::string QueryParameters::value(const std::string &name) const {
    return find(name).value_or(std::string{});
}

bool QueryParameters::has(const std::string &name) const {
    return find(name).has_value();
}

std::optional<long long> QueryParameters::integer(const std::string &name) const {
    const auto text = find(name);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    errno = 0;
    char *end = nullptr;
    const long long parsed = std::strtoll(text->c_str(), &end, 10);
    // Comparing `end` with the full size refuses "12x" and also text with a zero byte inside;
    // errno reports numbers out of range.
    if (errno != 0 || end != text->c_str() + text->size()) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<double> QueryParameters::number(const std::string &name) const {
    const auto text = find(name);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    errno = 0;
    char *end = nullptr;
    const double parsed = std::strtod(text->c_str(), &end);
    // strtod also accepts "nan" and "inf", which the finite check turns away.
    if (errno != 0 || end != text->c_str() + text->size() || !std::isfinite(parsed)) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace bussim
