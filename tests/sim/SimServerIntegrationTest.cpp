#include "SimTestCity.h"
#include "bus/FeedbackBook.h"
#include "clock/SimClock.h"
#include "server/FaultInjector.h"
#include "server/SimRouter.h"
#include "server/SimServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace bussim;

namespace {

int portOf(const sockaddr_in &address) { return ntohs(address.sin_port); }

std::optional<sockaddr_in> localAddress(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0 || address.sin_family != AF_INET) {
        return std::nullopt;
    }
    return address;
}

std::optional<sockaddr_in> peerAddress(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0 || address.sin_family != AF_INET) {
        return std::nullopt;
    }
    return address;
}

// The simulator on a free loopback port, served from this process so that the test can
// look at the server's end of a connection.
class InProcessSim {
public:
    explicit InProcessSim(double clockSpeed = 1.0)
        : router_(sharedTestCity(), feedback_, OverrideDirectory()), faults_(FaultRates{}, 1), clock_(8 * 3600, clockSpeed),
          server_(router_, clock_, faults_, nullptr), port_(server_.bind("127.0.0.1", 0)),
          thread_([this] { server_.run(); }) {}
    ~InProcessSim() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    FeedbackBook feedback_;
    SimRouter router_;
    FaultInjector faults_;
    SimClock clock_;
    SimServer server_;
    int port_;
    std::thread thread_;
};

// One client connection that sends requests one after another, HTTP/1.1 keep-alive.
class KeptAliveConnection {
public:
    explicit KeptAliveConnection(int port, int timeoutSeconds = 5) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        timeval timeout{timeoutSeconds, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    }
    ~KeptAliveConnection() { ::close(socket_); }
    KeptAliveConnection(const KeptAliveConnection &) = delete;
    KeptAliveConnection &operator=(const KeptAliveConnection &) = delete;

    bool connected() const { return connected_; }
    int localPort() const { return localAddress(socket_) ? portOf(*localAddress(socket_)) : -1; }

    struct Answer {
        std::string head; // the status line and the header lines
        std::string body;
    };

    // The status line of the reply; empty when the connection gave no whole reply.
    std::string get(const std::string &target) {
        const Answer answer = fetch(target);
        return answer.head.substr(0, answer.head.find("\r\n"));
    }

    // The whole reply; an empty head when the connection gave no whole reply.
    Answer fetch(const std::string &target) {
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::send(socket_, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
            return {};
        }
        std::size_t headerEnd;
        while ((headerEnd = pending_.find("\r\n\r\n")) == std::string::npos) {
            if (!receiveMore()) {
                return {};
            }
        }
        const std::string head = pending_.substr(0, headerEnd);
        const std::size_t total = headerEnd + 4 + contentLength(head);
        while (pending_.size() < total) {
            if (!receiveMore()) {
                return {};
            }
        }
        Answer answer{head, pending_.substr(headerEnd + 4, total - headerEnd - 4)};
        pending_.erase(0, total);
        return answer;
    }

private:
    bool receiveMore() {
        char buffer[16384];
        const ssize_t received = ::recv(socket_, buffer, sizeof buffer, 0);
        if (received <= 0) {
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(received));
        return true;
    }

    static std::size_t contentLength(const std::string &head) {
        const std::string name = "\r\nContent-Length: ";
        const std::size_t at = head.find(name);
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + name.size()));
    }

    int socket_;
    bool connected_ = false;
    std::string pending_;
};

// The server's end of the connection from `clientPort` to `serverPort`, found among this
// process's open descriptors; -1 when there is none.
int serverEndOf(int serverPort, int clientPort) {
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename().string());
        const auto local = localAddress(descriptor);
        const auto peer = peerAddress(descriptor);
        if (local && peer && portOf(*local) == serverPort && portOf(*peer) == clientPort) {
            return descriptor;
        }
    }
    return -1;
}

constexpr const char *kTarget = "/BusService/Query_GetButtonName";

// A reply goes out as more than one write (headers, then body). With Nagle's algorithm
// on, the body of every reply after the first on a kept connection waits for the
// client's delayed acknowledgement, about 40 ms a request.
TEST(SimServer, SendsRepliesWithoutWaitingForAcknowledgements) {
    InProcessSim sim;
    KeptAliveConnection connection(sim.port());
    ASSERT_TRUE(connection.connected());
    ASSERT_EQ(connection.get(kTarget), "HTTP/1.1 200 OK");

    const int serverEnd = serverEndOf(sim.port(), connection.localPort());
    ASSERT_GE(serverEnd, 0) << "the server's end of the connection";
    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    ASSERT_EQ(getsockopt(serverEnd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0) << "TCP_NODELAY is set on the accepted connection";
}

TEST(SimServer, KeepsOneConnectionForManyRequests) {
    InProcessSim sim;
    KeptAliveConnection connection(sim.port());
    ASSERT_TRUE(connection.connected());
    for (int request = 1; request <= 50; ++request) {
        ASSERT_EQ(connection.get(kTarget), "HTTP/1.1 200 OK") << "request " << request << " on the same connection";
    }
}

// A kept connection holds the server's worker between its requests: no client may wait
// for another one to hang up (the server closes an idle one after five seconds).
TEST(SimServer, AnswersEveryClientWhileManyKeepTheirConnections) {
    InProcessSim sim;
    std::vector<std::unique_ptr<KeptAliveConnection>> clients;
    for (int client = 1; client <= 24; ++client) {
        clients.push_back(std::make_unique<KeptAliveConnection>(sim.port(), 2));
        ASSERT_TRUE(clients.back()->connected());
        ASSERT_EQ(clients.back()->get(kTarget), "HTTP/1.1 200 OK") << "client " << client << " while the others keep theirs";
    }
    for (auto &client : clients) {
        EXPECT_EQ(client->get(kTarget), "HTTP/1.1 200 OK") << "again on the kept connection";
    }
}

// Every reply tells the simulated time (Beijing's) as an HTTP Date, in GMT.
TEST(SimServer, StampsEveryReplyWithTheSimulatedTime) {
    InProcessSim sim(0.0); // 08:00 of the first day, standing still
    KeptAliveConnection connection(sim.port());
    ASSERT_TRUE(connection.connected());
    for (const char *target : {kTarget, "/BusService/Query_Nothing/?a=1", "/nothing"}) {
        const KeptAliveConnection::Answer answer = connection.fetch(target);
        EXPECT_NE(answer.head.find("\r\nDate: Mon, 03 Jun 2024 00:00:00 GMT\r\n"), std::string::npos) << answer.head;
    }
}

// The server hands each reply on as the services wrote it: the same content type and
// the very same bytes, whatever the kind of reply.
TEST(SimServer, SendsEveryReplyByteForByteAsTheServiceWroteIt) {
    InProcessSim sim(0.0); // the clock stands still, so both ask at the same moment
    FeedbackBook feedback;
    SimRouter expected(sharedTestCity(), feedback, OverrideDirectory());
    const RequestContext context{8 * 3600, "http://127.0.0.1/"};
    const std::string station = sharedTestCity().stations.front().id;
    const std::vector<std::string> targets = {
        "/BusService/Query_ByStationID/?StationID=" + station,
        "/BusService/Query_ByRouteID/?RouteID=" + std::to_string(sharedTestCity().lines.front().id),
        "/BusService/Query_ByNewInfoPartNP/?Index=0",
        "/BusService/Query_StaByStationNameOri/?StationName=%E8%B7%AF",
        "/ad/getCityData.xhtml?page=1&rows=5",
        "/img/ad/1.png",
        "/doc/contact.html",
        "/BusService/Query_Nothing/?a=1",
    };
    KeptAliveConnection connection(sim.port());
    ASSERT_TRUE(connection.connected());
    for (const std::string &target : targets) {
        const Reply reply = expected.route(target, context);
        const KeptAliveConnection::Answer answer = connection.fetch(target);
        EXPECT_NE(answer.head.find("\r\nContent-Type: " + reply.contentType + "\r\n"), std::string::npos) << target;
        EXPECT_EQ(answer.body, reply.body) << target;
    }
}

} // namespace
