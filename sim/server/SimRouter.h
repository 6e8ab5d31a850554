#pragma once

#include "ads/AdServiceHandler.h"
#include "bus/BusServiceHandler.h"
#include "bus/FeedbackBook.h"
#include "city/DemoCity.h"
#include "map/MapHandler.h"
#include "map/OfflineFileHandler.h"
#include "media/MediaHandler.h"
#include "protocol/Reply.h"
#include "protocol/RequestContext.h"
#include "server/OverrideDirectory.h"

#include <optional>
#include <string>
#include <string_view>

namespace bussim {

// Sends a request target to the service that answers it:
//   /BusService/<operation>/?...   and /BusService/<operation>   the bus-information service
//   /FeedBackInfo/?...                                           its feedback operation, under the root
//   /ad/<operation>?...  and /o2o/adService/getLBData.xhtml?...  the ad service
//   /img/..., /doc/...                                           pictures and documents
//   /map/city/?..., /map/busline/?...                            the map kit's city and line search
//   /base.pvf, /jiangsu.pvf, /map/offline/...                    files downloaded whole (OfflineFileHandler)
// An override file for the operation wins over the service. Anything else is a 404.
class SimRouter {
public:
    SimRouter(const DemoCity &city, FeedbackBook &feedback, OverrideDirectory overrides);

    Reply route(std::string_view target, const RequestContext &context);

private:
    struct Operation {
        enum class Service { Bus, Ad } service;
        std::string name;
    };
    static std::optional<Operation> operationOf(const std::string &path);

    BusServiceHandler busService_;
    AdServiceHandler adService_;
    MediaHandler media_;
    MapHandler map_;
    OfflineFileHandler offlineFiles_{map_};
    OverrideDirectory overrides_;
};

} // namespace bussim
