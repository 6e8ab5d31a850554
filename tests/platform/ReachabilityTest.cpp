/*
 * Probes a loopback port that listens, the same port after it has closed, and a host name that
 * cannot resolve.
 */
#include "Reachability.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using net::Reachability;

// A listening socket on a free loopback port, closed with the object.
class Listener {
 public:
  // Port 0 in the zeroed address lets the system choose a free port, which getsockname then
  // reports in network byte order. No accept is needed, since the system completes connections up
  // to the backlog itself.
  Listener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(fd_, 1);
    socklen_t length = sizeof(address);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~Listener() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(ReachabilityTest, ReachesAListeningHostAndNotAClosedOrUnknownOne) {
  int closedPort = 0;
  {
    // The inner scope closes the socket, so the second probe meets a port where the listener is
    // gone.
    Listener listener;
    EXPECT_EQ(Reachability::probe("127.0.0.1", listener.port(), 1.5), Reachability::Status::ViaWiFi);
    closedPort = listener.port();
  }
  EXPECT_EQ(Reachability::probe("127.0.0.1", closedPort, 1.5), Reachability::Status::NotReachable);
  // The .invalid top-level domain is reserved and never resolves.
  EXPECT_EQ(Reachability::probe("no-such-host.invalid", 80, 1.5), Reachability::Status::NotReachable);
}

}  // namespace
