/*
 * Installs a real-clock run loop as the main one, then a curl transport built on it, and clears
 * both slots in reverse order.
 */
#include "RealNetworkLoop.h"

#include "CurlTransport.h"
#include "HttpClient.h"
#include "RealClock.h"

RealNetworkLoop::RealNetworkLoop()
    : loop_(std::make_shared<platform::RunLoop>(std::make_shared<platform::RealClock>())) {
  platform::RunLoop::setMain(loop_);
  net::HttpClient::setTransport(std::make_shared<net::CurlTransport>(*loop_));
}

RealNetworkLoop::~RealNetworkLoop() {
  net::HttpClient::setTransport(nullptr);
  platform::RunLoop::setMain(nullptr);
}
