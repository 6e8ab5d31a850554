#pragma once

#include "map/MapHandler.h"
#include "protocol/QueryParameters.h"
#include "protocol/Reply.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bussim {

// Files the application downloads whole, each answered with a Range when one is
// asked (a continued download gets "206 Partial Content" from its offset on) and
// sent at kBytesPerSecond so that a rider can watch, pause and continue it:
//   /base.pvf, /jiangsu.pvf     the two offline map data files (MapDataFileWriter), their
//                               sections fixed bytes of their own
//   /map/offline/list/          the offline packages: [{id, name, city, size, version,
//                               checksum}], checksum the FNV-1a 64 of the bytes in hex
//   /map/offline/<id>.pkg       one package's bytes: the nationwide package (id 1) is
//                               data of its own, a city's package is the city's map
//                               document, the same bytes as /map/city/?city=<city>
// An unknown package is a 404.
class OfflineFileHandler {
public:
    static constexpr int kBytesPerSecond = 1024 * 1024;
    static constexpr int kCityPackageId = 315;

    explicit OfflineFileHandler(const MapHandler &map) : map_(map) {}

    std::optional<Reply> handle(const std::string &path) const;

    static std::string checksum(const std::string &bytes);

private:
    struct Package {
        int id;
        std::string name;
        std::string city;
    };
    static const std::vector<Package> &packages();
    std::string packageBytes(const Package &package) const;
    Reply packageList() const;

    const MapHandler &map_;
};

} // namespace bussim
