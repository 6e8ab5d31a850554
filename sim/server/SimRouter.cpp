/*
 * Maps a request path to a reply in two stages. Paths that name a bus or ad operation are
 * recognised first; for them an override file is tried, then the service itself. Other paths go
 * through the offline, map and media handlers in turn, and override files are not consulted for
 * them.
 */
#include "server/SimRouter.h"

#include "protocol/RequestTarget.h"

namespace bussim {
namespace {

// The operation name of "<prefix><name>" or "<prefix><name>/"; nothing when more path follows.
std::optional<std::string> nameAfter(const std::string &path, const std::string &prefix) {
    if (!path.starts_with(prefix)) {
        return std::nullopt;
    }
    std::string name = path.substr(prefix.size());
    if (name.ends_with('/')) {
        name.pop_back();
    }
    // Only one trailing slash is forgiven: "news/" becomes "news", but "news//" still holds a
    // slash and is refused.
    if (name.empty() || name.find('/') != std::string::npos) {
        return std::nullopt;
    }
    return name;
}

} // namespace

// `offlineFiles_` is initialised in the class from `map_`, so `map_` must stay declared before it.
SimRouter::SimRouter(const DemoCity &city, FeedbackBook &feedback, OverrideDirectory overrides)
    : busService_(city, feedback), adService_(city), media_(city), map_(city), overrides_(std::move(overrides)) {}

std::optional<SimRouter::Operation> SimRouter::operationOf(const std::string &path) {
    if (auto name = nameAfter(path, "/BusService/")) {
        return Operation{Operation::Service::Bus, std::move(*name)};
    }
    if (path == "/FeedBackInfo" || path == "/FeedBackInfo/") {
        return Operation{Operation::Service::Bus, "FeedBackInfo"};
    }
    if (auto name = nameAfter(path, "/ad/")) {
        return Operation{Operation::Service::Ad, std::move(*name)};
    }
    if (path == "/o2o/adService/getLBData.xhtml") {
        return Operation{Operation::Service::Ad, "getLBData.xhtml"};
    }
    return std::nullopt;
}

Reply SimRouter::route(std::string_view target, const RequestContext &context) {
    const RequestTarget request(target);
    const auto operation = operationOf(request.path());
    if (!operation) {
        // An empty result passes the path on to the next handler; when media has none either, the
        // reply is a 404.
        if (auto file = offlineFiles_.handle(request.path())) return std::move(*file);
        if (auto map = map_.handle(request.path(), QueryParameters::parse(request.query()), context)) {
            return std::move(*map);
        }
        auto media = media_.handle(request.path());
        return media ? std::move(*media) : Reply::notFound(request.path());
    }
    // The lookup uses the name alone, so query parameters make no difference, and a bus and an ad
    // operation of the same name would share one file. A name that neither service knows can be
    // answered this way too.
    if (auto overridden = overrides_.find(operation->name)) {
        return std::move(*overridden);
    }
    const QueryParameters parameters = QueryParameters::parse(request.query());
    auto reply = operation->service == Operation::Service::Bus
                     ? busService_.handle(operation->name, parameters, context)
                     : adService_.handle(operation->name, parameters, context);
    return reply ? std::move(*reply) : Reply::notFound("unknown operation " + operation->name);
}

} // namespace bussim
