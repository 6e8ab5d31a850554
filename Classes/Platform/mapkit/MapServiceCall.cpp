/*
 * Runs one background request to the map server and reduces its outcome to a body and a
 * SearchErrorCode. start() hooks both ends of the request: a reply is sorted by finish(), a
 * failure goes straight to deliver(), which empties the members before it calls the answer.
 */
#include "mapkit/MapServiceCall.h"

#include "HttpRequest.h"
#include "mapkit/CityMapStore.h"
#include "mapkit/MapServerUrl.h"

#include <nlohmann/json.hpp>

#include <iomanip>
#include <sstream>

namespace mapkit {
namespace {

// The server's own code in a body of status 200, or NoError.
SearchErrorCode codeOfBody(const std::string& body) {
  // Parsing without exceptions: an unreadable body gives a discarded value, which is no object and
  // so reads as NoError. Refusing such a body is left to whoever parses the result.
  const auto document = nlohmann::json::parse(body, nullptr, false);
  if (!document.is_object()) return SearchErrorCode::NoError;
  const auto status = document.find("status");
  if (status == document.end() || !status->is_number_integer() || status->get<long long>() == 0) {
    return SearchErrorCode::NoError;
  }
  switch (status->get<long long>()) {
    case static_cast<int>(SearchErrorCode::ResultNotFound):
      return SearchErrorCode::ResultNotFound;
    case static_cast<int>(SearchErrorCode::RouteStartEndTooClose):
      return SearchErrorCode::RouteStartEndTooClose;
    default:
      return SearchErrorCode::ServerError;
  }
}

}  // namespace

MapServiceCall::~MapServiceCall() { cancel(); }

std::string MapServiceCall::degrees(double value) {
  std::ostringstream text;
  // Fixed notation keeps small values out of exponent form: 0.00001 becomes 0.000010.
  text << std::fixed << std::setprecision(6) << value;
  return text.str();
}

bool MapServiceCall::start(const std::string& path, const std::vector<std::pair<std::string, std::string>>& values,
                           Answer answer) {
  const std::string& server = CityMapStore::shared().serverUrl();
  if (server.empty()) return false;
  // Comes after the server check, so a start that returns false leaves a running call alone.
  cancel();
  answer_ = std::move(answer);
  request_ = net::HttpRequest::requestWithURL(MapServerUrl::build(server, path, values));
  request_->setTimeOutSeconds(kTimeoutSeconds);
  // Both callbacks hold a bare `this`, which is why the destructor cancels the request.
  request_->setDidFinish([this](net::HttpRequest& reply) { finish(reply); });
  request_->setDidFail([this](net::HttpRequest&) { deliver({}, SearchErrorCode::NetworkError); });
  request_->startAsynchronous();
  return true;
}

void MapServiceCall::cancel() {
  if (request_) request_->cancel();
  request_.reset();
}

bool MapServiceCall::isRunning() const { return request_ && request_->isExecuting(); }

void MapServiceCall::finish(net::HttpRequest& reply) {
  switch (reply.responseStatusCode()) {
    case 200: {
      const std::string body = reply.responseString();
      deliver(body, codeOfBody(body));
      return;
    }
    case 404:
      deliver({}, SearchErrorCode::ResultNotFound);
      return;
    default:
      deliver({}, SearchErrorCode::ServerError);
  }
}

void MapServiceCall::deliver(const std::string& body, SearchErrorCode code) {
  // The request and the answer stay alive until the answer has returned,
  // even when it starts a new call.
  auto done = std::move(request_);
  // With both members moved out, isRunning() is already false inside the answer, and a start()
  // made there has no request to cancel.
  auto answer = std::move(answer_);
  if (answer) answer(body, code);
}

}  // namespace mapkit
