#include "HttpClient.h"

#include "CurlTransport.h"
#include "RunLoop.h"

namespace net {

namespace {

std::shared_ptr<Transport>& slot() {
  // The transport lives on the main loop and unregisters from it when it is
  // destroyed, so the loop must be made first: statics die in reverse order.
  platform::RunLoop::main();
  static std::shared_ptr<Transport> transport;
  return transport;
}

}  // namespace

Transport& HttpClient::transport() { return *sharedTransport(); }

std::shared_ptr<Transport> HttpClient::sharedTransport() {
  auto& current = slot();
  if (!current) current = std::make_shared<CurlTransport>(platform::RunLoop::main());
  return current;
}

void HttpClient::setTransport(std::shared_ptr<Transport> transport) { slot() = std::move(transport); }

}  // namespace net
