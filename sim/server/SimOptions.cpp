/*
 * Turns the command line into a `SimOptions`. `parse` splits each argument into a flag and a
 * value, then looks the flag up in a table of setters, which convert the text through the strict
 * readers below and store it. The readers throw std::invalid_argument with the flag's name in the
 * message, so the first bad value ends the parse and no half-filled options reach the caller.
 */
#include "server/SimOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <stdexcept>

namespace bussim {
namespace {

double decimal(const std::string &flag, const std::string &text) {
    // strtod sets errno on a range error but does not clear it on success, so an old value would
    // look like a failure.
    errno = 0;
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // `end` must reach the end of the text, which refuses "1x". Empty text needs its own test,
    // since there `end` equals the end as well. strtod also accepts "nan" and "inf", which the
    // last test refuses.
    if (text.empty() || errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) {
        throw std::invalid_argument(flag + " needs a number, not \"" + text + "\"");
    }
    return value;
}

// Both bounds are included. The base is fixed at 10, so "010" is ten, and "0x10" stops at the x
// and is refused, as is "1.5".
long long whole(const std::string &flag, const std::string &text, long long low, long long high) {
    errno = 0;
    char *end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || end != text.c_str() + text.size() || value < low || value > high) {
        throw std::invalid_argument(flag + " needs a whole number from " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not \"" + text + "\"");
    }
    return value;
}

double rate(const std::string &flag, const std::string &text) {
    const double value = decimal(flag, text);
    // NaN would slip past both comparisons, but `decimal` has already refused it.
    if (value < 0 || value > 1) {
        throw std::invalid_argument(flag + " needs a share from 0 to 1");
    }
    return value;
}

GeoPoint centre(const std::string &flag, const std::string &text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        throw std::invalid_argument(flag + " needs LON,LAT");
    }
    // Longitude comes first: "118.78,32.04" gives longitude 118.78 and latitude 32.04. A second
    // comma stays in the latitude text, where `decimal` refuses it.
    const GeoPoint point{decimal(flag, text.substr(0, comma)), decimal(flag, text.substr(comma + 1))};
    if (std::fabs(point.longitude) > 180 || std::fabs(point.latitude) > 85) {
        throw std::invalid_argument(flag + " is off the map");
    }
    return point;
}

// Gives seconds since midnight: "08:30" becomes 8 * 3600 + 30 * 60 = 30600. "24:00" is out of
// range, and "08:30:15" fails because "30:15" is not a whole number.
double clockTime(const std::string &flag, const std::string &text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        throw std::invalid_argument(flag + " needs HH:MM");
    }
    const long long hours = whole(flag, text.substr(0, colon), 0, 23);
    const long long minutes = whole(flag, text.substr(colon + 1), 0, 59);
    return static_cast<double>(hours * 3600 + minutes * 60);
}

using Setter = std::function<void(SimOptions &, const std::string &flag, const std::string &value)>;

const std::map<std::string, Setter> &setters() {
    // Built once, on the first call. `parse` compares iterators from separate calls, which works
    // only because each call returns this same map.
    static const std::map<std::string, Setter> table = {
        {"--port", [](SimOptions &o, const std::string &f, const std::string &v) { o.port = static_cast<int>(whole(f, v, 0, 65535)); }},
        {"--seed", [](SimOptions &o, const std::string &f, const std::string &v) { o.seed = static_cast<std::uint32_t>(whole(f, v, 0, 4294967295LL)); }},
        {"--speed", [](SimOptions &o, const std::string &f, const std::string &v) {
             // Stored before it is checked, which does no harm: the throw discards the options
             // being built. Zero is accepted.
             o.speed = decimal(f, v);
             if (o.speed < 0) {
                 throw std::invalid_argument(f + " cannot be negative");
             }
         }},
        {"--start-time", [](SimOptions &o, const std::string &f, const std::string &v) { o.startSecondsOfDay = clockTime(f, v); }},
        {"--center", [](SimOptions &o, const std::string &f, const std::string &v) { o.centre = centre(f, v); }},
        {"--request-log", [](SimOptions &o, const std::string &, const std::string &v) { o.requestLog = v; }},
        {"--override", [](SimOptions &o, const std::string &, const std::string &v) { o.overrideDirectory = v; }},
        {"--latency-ms", [](SimOptions &o, const std::string &f, const std::string &v) { o.faults.latencyMs = static_cast<int>(whole(f, v, 0, 600000)); }},
        {"--fail-rate", [](SimOptions &o, const std::string &f, const std::string &v) { o.faults.fail = rate(f, v); }},
        {"--garbage-rate", [](SimOptions &o, const std::string &f, const std::string &v) { o.faults.garbage = rate(f, v); }},
        {"--status500-rate", [](SimOptions &o, const std::string &f, const std::string &v) { o.faults.status500 = rate(f, v); }},
        {"--truncate-rate", [](SimOptions &o, const std::string &f, const std::string &v) { o.faults.truncate = rate(f, v); }},
    };
    return table;
}

} // namespace

SimOptions SimOptions::parse(const std::vector<std::string> &arguments) {
    SimOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after a help flag, so a bad argument behind it still throws.
            options.help = true;
            continue;
        }
        std::string value;
        // Only the first '=' splits, so "--override=a=b" gives the value "a=b". "--port=" gives an
        // empty value, which `whole` refuses, while "--request-log=" stores an empty name.
        const std::size_t equals = flag.find('=');
        if (equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        } else if (i + 1 < arguments.size()) {
            // The next word is taken whatever it looks like, which lets "--center -70,40" work.
            // The increment keeps the loop from reading it again as a flag.
            value = arguments[++i];
        } else if (setters().count(flag) != 0) {
            // Reached only for known flags; an unknown one in last place falls through to the
            // "unknown flag" message.
            throw std::invalid_argument(flag + " needs a value");
        }
        const auto setter = setters().find(flag);
        if (setter == setters().end()) {
            throw std::invalid_argument("unknown flag " + flag);
        }
        // A repeated flag overwrites the earlier value, so the last one wins.
        setter->second(options, flag, value);
    }
    return options;
}

std::string SimOptions::usage() {
    return "usage: bus-sim [--port N] [--seed S] [--speed X] [--start-time HH:MM] [--center LON,LAT]\n"
           "               [--request-log FILE] [--override DIR]\n"
           "               [--latency-ms N] [--fail-rate P] [--garbage-rate P] [--status500-rate P] [--truncate-rate P]\n";
}

} // namespace bussim
