#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PageOwner.h"
#include "Value.h"

namespace net {
class HttpRequest;
}

// The requests of one page (or panel). Each is sent with its time-out and
// mode and says what its reply means: the answer callback hears only a
// real reply of the shape the operation returns; an HTTP status other than
// 2xx, a body that is not that JSON, a time-out or a dropped connection
// goes to the failure path, where the page's failure policy applies (the
// toast "网络连接不畅", or silence). A reply removes the one progress
// overlay its request showed. Callbacks run only while the page exists,
// and everything still running is cancelled when the page is let go.
class PageRequests {
 public:
  static constexpr const char* kNetworkToast = "网络连接不畅";

  enum class Mode { Background, Blocking };
  // The shape of the operation's reply. Text is any body at all (a reply
  // compared as text, such as "true"); only the transport and the status
  // can make it a failure.
  enum class Expects { Array, Object, Text };
  enum class OnFailure { Toast, Silence };
  // Shown: the request shows the overlay, and its reply takes it off before
  // the answer runs. ShownThroughAnswer: it stays while the answer (or the
  // failure path) runs, for an answer that goes on with a blocking request
  // of its own before the page is ready, so the rider sees one overlay.
  enum class Overlay { None, Shown, ShownThroughAnswer, RemovedOnReply };

  // One request as a page describes it:
  //   Request(url).timeout(5).expects(Expects::Object).blocking()
  struct Request {
    explicit Request(std::string address) : url(std::move(address)) {}
    Request& timeout(double seconds) { timeoutSeconds = seconds; return *this; }
    Request& expects(Expects shape) { replyShape = shape; return *this; }
    Request& blocking() { mode = Mode::Blocking; return *this; }
    Request& showsOverlay() { overlay = Overlay::Shown; return *this; }
    Request& showsOverlayThroughAnswer() { overlay = Overlay::ShownThroughAnswer; return *this; }
    Request& removesOverlay() { overlay = Overlay::RemovedOnReply; return *this; }
    Request& silent() { onFailure = OnFailure::Silence; return *this; }
    // Sent as a form post of the fields, in their order.
    Request& post(std::vector<std::pair<std::string, std::string>> fields) {
      form = std::move(fields);
      return *this;
    }

    std::string url;
    std::vector<std::pair<std::string, std::string>> form;
    double timeoutSeconds = 10;
    Mode mode = Mode::Background;
    Expects replyShape = Expects::Array;
    Overlay overlay = Overlay::None;
    // The page's policy unless the request has its own.
    std::optional<OnFailure> onFailure;
  };
  // The reply read as the shape asked for (a Text reply is a JSON string).
  using Answer = std::function<void(const Json& reply)>;
  // The same, with the reply's text as it came, for a page that keeps the
  // text itself rather than writing the parsed reply out again; the parsed
  // reply is the page's to keep.
  using AnswerWithText = std::function<void(Json reply, const std::string& text)>;
  using Failure = std::function<void()>;

  PageRequests(ui::ViewController& page, OnFailure policy);
  PageRequests(ui::View& panel, OnFailure policy);
  ~PageRequests();
  PageRequests(const PageRequests&) = delete;
  PageRequests& operator=(const PageRequests&) = delete;

  // A blocking request has run its callbacks when this returns.
  void send(const Request& request, Answer onAnswer, Failure onFailure = {});
  void sendKeepingText(const Request& request, AnswerWithText onAnswer, Failure onFailure = {});
  void cancelAll();
  bool isBusy() const { return !running_.empty(); }

  // The answer a finished request holds, or nothing when it is a failure.
  static Value answerOf(const net::HttpRequest& done, Expects expects);

 private:
  void ended(const net::HttpRequest& done, const Request& request, const AnswerWithText& onAnswer,
             const Failure& onFailure);
  // The answer, or the failure path with the page's policy.
  void respond(const net::HttpRequest& done, const Request& request, const AnswerWithText& onAnswer,
               const Failure& onFailure);
  void showOverlay() const;
  void removeOverlay() const;

  PageOwner owner_;
  OnFailure policy_;
  std::vector<std::shared_ptr<net::HttpRequest>> running_;
};
