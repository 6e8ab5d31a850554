/*
 * Goes through the process's own descriptors under /proc/self/fd, which Linux provides, and shuts
 * down the first connected socket whose local and remote ports both match. If the directory cannot
 * be opened, the loop visits nothing and the result is false.
 */
#include "server/ConnectionDropper.h"

#include <arpa/inet.h>
#include <filesystem>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>

namespace bussim {
namespace {

int portOf(const sockaddr_storage &address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in &>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6 &>(address).sin6_port);
    }
    // No real port is negative, so sockets of other families match none.
    return -1;
}

bool hasPorts(int descriptor, int localPort, int remotePort) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) {
        return false;
    }
    sockaddr_storage local{};
    sockaddr_storage remote{};
    socklen_t localLength = sizeof local;
    socklen_t remoteLength = sizeof remote;
    // A listening socket has no peer, so it drops out here although it shares the local port.
    if (getsockname(descriptor, reinterpret_cast<sockaddr *>(&local), &localLength) != 0 ||
        getpeername(descriptor, reinterpret_cast<sockaddr *>(&remote), &remoteLength) != 0) {
        return false;
    }
    return portOf(local) == localPort && portOf(remote) == remotePort;
}

} // namespace

bool ConnectionDropper::drop(int localPort, int remotePort) {
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const int descriptor = std::stoi(name);
        if (hasPorts(descriptor, localPort, remotePort)) {
            // Shut down but not closed: the descriptor still belongs to the HTTP server.
            return shutdown(descriptor, SHUT_RDWR) == 0;
        }
    }
    return false;
}

} // namespace bussim
