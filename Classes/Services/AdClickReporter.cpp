/*
 * Starts one request per click and holds it in a list; finished ones are dropped at the next
 * report and the rest are cancelled on destruction.
 */
#include "AdClickReporter.h"

#include "AdServiceUrls.h"
#include "HttpRequest.h"

AdClickReporter::~AdClickReporter() {
  for (const auto& request : requests_) request->cancel();
}

void AdClickReporter::report(const std::string& adid, const std::string& location) {
  std::erase_if(requests_, [](const auto& request) { return !request->isExecuting(); });
  auto request = net::HttpRequest::requestWithURL(AdServiceUrls::updateClickNum(adid, location));
  request->setTimeOutSeconds(kTimeoutSeconds);
  request->startAsynchronous();
  requests_.push_back(std::move(request));
}
