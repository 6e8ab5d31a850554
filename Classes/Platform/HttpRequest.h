#pragma once

#include "Transport.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace net {

class HttpRequest;

// A target with default finish and fail callbacks, used when the request
// has none of its own. Held weakly: a target that is gone gets no call.
class HttpRequestDelegate {
 public:
  virtual ~HttpRequestDelegate() = default;
  virtual void requestFinished(HttpRequest&) {}
  virtual void requestFailed(HttpRequest&) {}
};

// One GET (or form POST) request: URL, time-out, tag, callbacks; started in
// the background or blocking; once answered it holds the reply text. Any
// reply that arrives is a finish, whatever its status. A cancelled request
// never calls back.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  using Callback = std::function<void(HttpRequest&)>;

  static std::shared_ptr<HttpRequest> requestWithURL(std::string url);
  explicit HttpRequest(std::string url);
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  const std::string& url() const { return url_; }
  void setTimeOutSeconds(double seconds) { timeout_ = seconds; }
  double timeOutSeconds() const { return timeout_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  const std::string& tag() const { return tag_; }

  void setDelegate(std::weak_ptr<HttpRequestDelegate> delegate) { delegate_ = std::move(delegate); }
  void setDidFinish(Callback callback) { onFinish_ = std::move(callback); }
  void setDidFail(Callback callback) { onFail_ = std::move(callback); }
  // Form POST: adds one form value; the request is then sent as a POST.
  void addPostValue(std::string key, std::string value);

  void startAsynchronous();
  // Returns once the reply has arrived or the request has failed, after the
  // callbacks that are set have run.
  void startSynchronous();
  void cancel();
  // Cancels and forgets the delegate, as a page does when it goes away.
  void clearDelegatesAndCancel() { cancel(); }

  bool isFinished() const { return state_ == State::Finished || state_ == State::Failed; }
  bool isCancelled() const { return state_ == State::Cancelled; }
  bool didFail() const { return state_ == State::Failed; }
  bool isExecuting() const { return state_ == State::Running; }
  // The reply decoded to UTF-8 text; empty when no reply arrived.
  const std::string& responseString() const { return responseText_; }
  // The reply's bytes as they came, for replies that are not text (pictures).
  const std::string& responseData() const { return responseData_; }
  int responseStatusCode() const { return status_; }
  // The reply's declared content type, as it came; empty when none.
  const std::string& responseContentType() const { return contentType_; }
  const std::string& error() const { return error_; }

  // True when every byte may stand in a URL as it is: the request can be formed.
  static bool isWellFormedUrl(const std::string& url);

 private:
  enum class State { Ready, Running, Finished, Failed, Cancelled };

  TransportRequest transportRequest() const;
  void complete(TransportOutcome outcome);
  void cancelInTransport();
  void callFinish();
  void callFail();

  std::string url_;
  double timeout_ = 10;
  std::string tag_;
  std::weak_ptr<HttpRequestDelegate> delegate_;
  Callback onFinish_;
  Callback onFail_;
  std::vector<std::pair<std::string, std::string>> form_;
  bool isPost_ = false;
  State state_ = State::Ready;
  Transport::Id transportId_ = 0;
  // Weak: a request destroyed after the transport (at exit) has nothing to cancel.
  std::weak_ptr<Transport> transport_;
  std::string responseText_;
  std::string responseData_;
  int status_ = 0;
  std::string contentType_;
  std::string error_;
};

}  // namespace net
