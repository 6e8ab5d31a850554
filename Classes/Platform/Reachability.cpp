/*
 * Probes a host by looking up its address and then opening a TCP connection to it, which is closed
 * at once with nothing sent. Both steps draw on one time budget: the connection gets what the
 * lookup left over. Failure at either step, or running out of time, gives NotReachable.
 */
#include "Reachability.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace net {

namespace {

std::optional<sockaddr_storage> lookUp(const std::string& host, int port, double timeoutSeconds,
                                       socklen_t& length) {
  // The promise is shared because the detached thread may finish after the caller has given up and
  // left; it must still have something to write its result to. Host and port are copied into the
  // thread for the same reason.
  auto promise = std::make_shared<std::promise<std::optional<std::pair<sockaddr_storage, socklen_t>>>>();
  auto future = promise->get_future();
  std::thread([promise, host, port] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    std::optional<std::pair<sockaddr_storage, socklen_t>> address;
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0 && found) {
      sockaddr_storage storage{};
      std::memcpy(&storage, found->ai_addr, found->ai_addrlen);
      address.emplace(storage, found->ai_addrlen);
      freeaddrinfo(found);
    }
    promise->set_value(address);
  }).detach();
  if (future.wait_for(std::chrono::duration<double>(timeoutSeconds)) != std::future_status::ready) {
    return std::nullopt;
  }
  auto address = future.get();
  if (!address) return std::nullopt;
  length = address->second;
  return address->first;
}

bool connects(const sockaddr_storage& address, socklen_t length, double timeoutSeconds) {
  const int fd = socket(address.ss_family, SOCK_STREAM, 0);
  if (fd < 0) return false;
  // Non-blocking, so that connect() returns at once and the wait is bounded by poll() below.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
  bool reached = false;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
    reached = true;
  } else if (errno == EINPROGRESS) {
    pollfd waiting{fd, POLLOUT, 0};
    if (poll(&waiting, 1, static_cast<int>(timeoutSeconds * 1000)) == 1) {
      int error = 0;
      socklen_t size = sizeof(error);
      // A socket turns writable when the attempt has failed as well as when it succeeded; only
      // SO_ERROR being 0 means connected.
      getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
      reached = error == 0;
    }
  }
  close(fd);
  return reached;
}

}  // namespace

Reachability::Status Reachability::probe(const std::string& host, int port, double timeoutSeconds) {
  const auto start = std::chrono::steady_clock::now();
  socklen_t length = 0;
  const auto address = lookUp(host, port, timeoutSeconds, length);
  if (!address) return Status::NotReachable;
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // With 5 seconds allowed and 1.2 spent on the lookup, the connection has 3.8 seconds, a poll()
  // of 3800 ms.
  const double left = timeoutSeconds - spent;
  if (left <= 0 || !connects(*address, length, left)) return Status::NotReachable;
  // A desktop reaches the network over its local link, which counts as Wi-Fi.
  return Status::ViaWiFi;
}

}  // namespace net
