#include "HttpClient.h"

#include "CurlTransport.h"
#include "RunLoop.h"

namespace net {

namespace {

std::shared_ptr<Transport>& slot() {
  static std::shared_ptr<Transport> transport;
  return transport;
}

}  // namespace

Transport& HttpClient::transport() {
  auto& current = slot();
  if (!current) current = std::make_shared<CurlTransport>(platform::RunLoop::main());
  return *current;
}

void HttpClient::setTransport(std::shared_ptr<Transport> transport) { slot() = std::move(transport); }

}  // namespace net
