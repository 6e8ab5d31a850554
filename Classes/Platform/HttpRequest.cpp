/*
 * Carries one request from Ready through Running to Finished, Failed or Cancelled. Both ways of
 * starting check the URL, hand the same description to the shared transport and end in one
 * completion step, which stores the reply or the error before it calls back. The state guards each
 * step: a request starts once only, and an asynchronous outcome that comes after a cancel is
 * dropped.
 */
#include "HttpRequest.h"

#include "HttpClient.h"
#include "RunLoop.h"
#include "ServiceClock.h"
#include "TextDecoder.h"

#include <cstring>

namespace net {

std::shared_ptr<HttpRequest> HttpRequest::requestWithURL(std::string url) {
  return std::make_shared<HttpRequest>(std::move(url));
}

HttpRequest::HttpRequest(std::string url) : url_(std::move(url)) {}

HttpRequest::~HttpRequest() { cancelInTransport(); }

void HttpRequest::cancelInTransport() {
  if (state_ != State::Running) return;
  if (auto transport = transport_.lock()) transport->cancel(transportId_);
}

void HttpRequest::addPostValue(std::string key, std::string value) {
  isPost_ = true;
  form_.emplace_back(std::move(key), std::move(value));
}

bool HttpRequest::isWellFormedUrl(const std::string& url) {
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
  static const char* const kAllowedPunctuation = "-._~:/?#[]@!$&'()*+,;=%";
  for (const char ch : url) {
    const auto c = static_cast<unsigned char>(ch);
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    // The zero byte needs its own test, since strchr would find it as the end of the list. Bytes
    // above 127 are not in the list, so raw UTF-8 must be percent-encoded beforehand.
    if (!alphanumeric && (c == 0 || std::strchr(kAllowedPunctuation, c) == nullptr)) return false;
  }
  return true;
}

TransportRequest HttpRequest::transportRequest() const {
  TransportRequest request;
  request.method = isPost_ ? "POST" : "GET";
  request.url = url_;
  request.timeoutSeconds = timeout_;
  request.form = form_;
  return request;
}

void HttpRequest::startAsynchronous() {
  if (state_ != State::Ready) return;
  state_ = State::Running;
  std::weak_ptr<HttpRequest> weakSelf = weak_from_this();
  if (!isWellFormedUrl(url_)) {
    // Reported on the loop, like any other failure, never inside the start call.
    auto self = shared_from_this();
    platform::RunLoop::main().post([self] {
      if (self->state_ == State::Running) {
        self->complete(TransportOutcome::failure("the URL cannot be formed"));
      }
    });
    return;
  }
  auto transport = HttpClient::sharedTransport();
  transport_ = transport;
  auto self = shared_from_this();
  // The captured pointer keeps the request alive while the transport holds the callback, even if
  // the caller has let go of it.
  transportId_ = transport->start(transportRequest(), [self](TransportOutcome outcome) {
    if (self->state_ == State::Running) self->complete(std::move(outcome));
  });
}

void HttpRequest::startSynchronous() {
  if (state_ != State::Ready) return;
  state_ = State::Running;
  // Locking the weak pointer gives null for a request no shared_ptr owns, where shared_from_this
  // would throw. Otherwise it keeps the request alive through its callbacks.
  auto keepAlive = weak_from_this().lock();
  if (!isWellFormedUrl(url_)) {
    complete(TransportOutcome::failure("the URL cannot be formed"));
    return;
  }
  complete(HttpClient::transport().perform(transportRequest()));
}

void HttpRequest::cancel() {
  onFinish_ = nullptr;
  onFail_ = nullptr;
  delegate_.reset();
  cancelInTransport();
  // A request cancelled before its start can no longer be started; one that has already ended
  // keeps its state and reply.
  if (state_ == State::Running || state_ == State::Ready) state_ = State::Cancelled;
}

void HttpRequest::complete(TransportOutcome outcome) {
  transport_.reset();
  if (outcome.arrived) {
    state_ = State::Finished;
    // Before the reply is applied, so that it is read on the service's time.
    ServiceClock::shared().noteReplyDate(outcome.date);
    status_ = outcome.status;
    // Decoding reads the body, so it has to come before the body is moved away below.
    responseText_ = TextDecoder::decode(outcome.body, outcome.contentType);
    contentType_ = outcome.contentType;
    responseData_ = std::move(outcome.body);
    callFinish();
  } else {
    state_ = State::Failed;
    error_ = std::move(outcome.error);
    callFail();
  }
}

void HttpRequest::callFinish() {
  if (onFinish_) {
    // Runs a copy, since the callback may cancel the request or set another one, which would
    // destroy the function while it runs.
    Callback callback = onFinish_;
    callback(*this);
  } else if (auto delegate = delegate_.lock()) {
    delegate->requestFinished(*this);
  }
}

void HttpRequest::callFail() {
  if (onFail_) {
    Callback callback = onFail_;
    callback(*this);
  } else if (auto delegate = delegate_.lock()) {
    delegate->requestFailed(*this);
  }
}

}  // namespace net
