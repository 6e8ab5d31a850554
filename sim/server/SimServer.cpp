#include "server/SimServer.h"

#include "clock/SimCalendar.h"
#include "server/ConnectionDropper.h"
#include "server/ConnectionWorkers.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace bussim {

struct SimServer::Impl {
    Impl(SimRouter &router, const SimClock &clock, FaultInjector &faults, RequestLog *log)
        : router(router), clock(clock), faults(faults), log(log) {}

    SimRouter &router;
    const SimClock &clock;
    FaultInjector &faults;
    RequestLog *log;
    httplib::Server server;
    std::string host = "127.0.0.1";
    int port = 0;
    int listeningSocket = -1;

    void serve(const httplib::Request &request, httplib::Response &response);
    std::string baseUrl(const httplib::Request &request) const;
    static void send(Reply reply, httplib::Response &response);
    static void sendThrottled(Reply reply, httplib::Response &response);
    static void sendTruncated(Reply reply, httplib::Response &response);
};

namespace {

// A client that keeps its connection gets this many replies on it before the server
// closes it; the library's default of 5 would make a busy client reconnect all the time.
constexpr std::size_t kRequestsPerConnection = 1000;
// Each open connection holds a worker: room for many riders' phones and test clients
// at once, with a bound so that a flood of connections cannot start threads without end.
constexpr std::size_t kMostWorkers = 256;

bool isPlainHost(const std::string &host) {
    return !host.empty() && host.size() < 256 && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == ':' || c == '[' || c == ']';
    });
}

} // namespace

std::string SimServer::Impl::baseUrl(const httplib::Request &request) const {
    const std::string named = request.get_header_value("Host");
    return "http://" + (isPlainHost(named) ? named : host + ":" + std::to_string(port)) + "/";
}

void SimServer::Impl::send(Reply reply, httplib::Response &response) {
    response.status = reply.status;
    if (reply.bytesPerSecond > 0) {
        sendThrottled(std::move(reply), response);
        return;
    }
    // What set_content does, but the body moves instead of being copied.
    response.body = std::move(reply.body);
    response.headers.erase("Content-Type");
    response.set_header("Content-Type", reply.contentType);
}

void SimServer::Impl::sendThrottled(Reply reply, httplib::Response &response) {
    // Slices of a tenth of the rate, each after a tenth of a second; the library cuts
    // the range a request asks for out of the same provider.
    auto body = std::make_shared<std::string>(std::move(reply.body));
    const std::size_t slice = std::max<std::size_t>(1, static_cast<std::size_t>(reply.bytesPerSecond) / 10);
    response.set_content_provider(body->size(), reply.contentType,
                                  [body, slice](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
                                      std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                      return sink.write(body->data() + offset, std::min(length, slice));
                                  });
}

void SimServer::Impl::sendTruncated(Reply reply, httplib::Response &response) {
    // The headers promise the whole body; the connection closes after half of it.
    auto body = std::make_shared<std::string>(std::move(reply.body));
    response.status = reply.status;
    response.set_content_provider(body->size(), reply.contentType,
                                  [body](std::size_t offset, std::size_t length, httplib::DataSink &sink) {
                                      const std::size_t half = body->size() / 2;
                                      if (offset >= half) {
                                          return false;
                                      }
                                      sink.write(body->data() + offset, std::min(length, half - offset));
                                      return true;
                                  });
}

void SimServer::Impl::serve(const httplib::Request &request, httplib::Response &response) {
    if (log != nullptr) {
        // A continued download shows where it continues from.
        const std::string range = request.get_header_value("Range");
        log->write(range.empty() ? request.target : request.target + " Range: " + range);
    }
    const Fault fault = faults.next();
    if (faults.latencyMs() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(faults.latencyMs()));
    }
    if (fault == Fault::Drop && ConnectionDropper::drop(request.local_port, request.remote_port)) {
        response.status = 200;
        return;
    }
    const double now = clock.now();
    // Every reply, a fault's too, tells the simulated time it left at.
    response.set_header("Date", SimCalendar::httpDate(now));
    Reply reply = router.route(request.target, RequestContext{now, baseUrl(request)});
    // The library cuts the asked range out of the body; the status must say so.
    if (reply.status == 200 && !request.ranges.empty()) {
        reply.status = 206;
    }
    switch (fault) {
    case Fault::Garbage:
        send(FaultInjector::garbage(), response);
        break;
    case Fault::ServerError:
        send(FaultInjector::serverError(), response);
        break;
    case Fault::Truncate:
    case Fault::Drop: // the connection could not be found: break it off in the body instead
        sendTruncated(std::move(reply), response);
        break;
    case Fault::None:
        send(std::move(reply), response);
        break;
    }
}

SimServer::SimServer(SimRouter &router, const SimClock &clock, FaultInjector &faults, RequestLog *log)
    : impl_(std::make_unique<Impl>(router, clock, faults, log)) {
    // A reply leaves in several writes (headers, then body). With Nagle's algorithm the
    // later ones wait for the client's delayed acknowledgement, about 40 ms, on every
    // reply after the first on a kept connection. Connections accepted later inherit the
    // option from the listening socket.
    impl_->server.set_tcp_nodelay(true);
    impl_->server.set_keep_alive_max_count(kRequestsPerConnection);
    impl_->server.set_socket_options([impl = impl_.get()](socket_t socket) {
        httplib::default_socket_options(socket);
        impl->listeningSocket = socket;
    });
    impl_->server.new_task_queue = [] { return new ConnectionWorkers(kMostWorkers); };
    impl_->server.Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        impl_->serve(request, response);
    });
    // A form post is answered as the GET whose query carries the form's fields after the
    // target's own (the article list posts its page index).
    impl_->server.Post(".*", [this](const httplib::Request &request, httplib::Response &response) {
        httplib::Request asGet = request;
        asGet.target += (asGet.target.find('?') == std::string::npos ? "?" : "&") + request.body;
        impl_->serve(asGet, response);
    });
}

SimServer::~SimServer() = default;

int SimServer::bind(const std::string &host, int port) {
    impl_->host = host;
    impl_->port =
        port == 0 ? impl_->server.bind_to_any_port(host) : (impl_->server.bind_to_port(host, port) ? port : -1);
    // The library listens with a queue of 5. When many clients connect at once, the
    // kernel drops the attempts past it and each one waits a second to try again:
    // make room for as many as the system allows.
    if (impl_->port > 0 && impl_->listeningSocket >= 0)
        ::listen(impl_->listeningSocket, SOMAXCONN);
    return impl_->port;
}

void SimServer::run() {
    impl_->server.listen_after_bind();
}

bool SimServer::isRunning() const {
    return impl_->server.is_running();
}

void SimServer::stop() {
    impl_->server.stop();
}

} // namespace bussim
