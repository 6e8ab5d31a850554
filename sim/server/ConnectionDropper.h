#pragma once

namespace bussim {

// Breaks off one accepted connection of this process, found by its two port numbers,
// so that the client sees the connection close without any reply. The HTTP server
// gives its handlers no socket, so the socket is looked up among the process's
// open descriptors.
class ConnectionDropper {
public:
    // True when the connection was found and shut down.
    static bool drop(int localPort, int remotePort);
};

} // namespace bussim
