/*
 * Sends HTTP requests for one owner and sorts each ending into an answer or a failure. send wraps
 * its callback and goes through sendKeepingText, which sets up the request, records it in running_
 * and starts it. Both end handlers lead to ended and then respond, where answerOf decides which
 * callback runs. running_ is what isBusy reads and cancelAll empties.
 */
#include "PageRequests.h"

#include "HttpRequest.h"
#include "ProgressHud.h"
#include "PublicMethodViews.h"
#include "ReplyReader.h"
#include "ui/ViewController.h"

PageRequests::PageRequests(ui::ViewController& page, OnFailure policy) : owner_(page), policy_(policy) {
  page.addPageEventListener([this](ui::ViewController::PageEvent event) {
    if (event == ui::ViewController::PageEvent::WillBeReleased) cancelAll();
  });
}

// No page event is listened to here, so a panel's requests are cancelled by the destructor or an
// explicit cancelAll.
PageRequests::PageRequests(ui::View& panel, OnFailure policy) : owner_(panel), policy_(policy) {}

PageRequests::~PageRequests() { cancelAll(); }

void PageRequests::send(const Request& request, Answer onAnswer, Failure onFailure) {
  AnswerWithText answer;
  // An empty onAnswer is left unwrapped, so that the check in respond still sees it as empty.
  if (onAnswer) answer = [onAnswer = std::move(onAnswer)](Json reply, const std::string&) { onAnswer(reply); };
  sendKeepingText(request, std::move(answer), std::move(onFailure));
}

void PageRequests::sendKeepingText(const Request& request, AnswerWithText onAnswer, Failure onFailure) {
  auto http = net::HttpRequest::requestWithURL(request.url);
  for (const auto& [key, value] : request.form) http->addPostValue(key, value);
  http->setTimeOutSeconds(request.timeoutSeconds);
  // Both ends go the same way: a finish may still be a failure.
  auto end = [this, owner = owner_.weak(), request, onAnswer = std::move(onAnswer),
              onFailure = std::move(onFailure)](net::HttpRequest& done) {
    // The locked pointer keeps the owner alive until ended returns, even if a callback drops the
    // other references to it.
    auto alive = owner.lock();
    if (!alive) return;
    ended(done, request, onAnswer, onFailure);
  };
  http->setDidFinish(end);
  http->setDidFail(end);
  if (request.overlay == Overlay::Shown || request.overlay == Overlay::ShownThroughAnswer) showOverlay();
  // Recorded before the start, because a blocking request ends within startSynchronous and ended
  // must find it here to erase it.
  running_.push_back(http);
  if (request.mode == Mode::Blocking) {
    http->startSynchronous();
  } else {
    http->startAsynchronous();
  }
}

void PageRequests::ended(const net::HttpRequest& done, const Request& request, const AnswerWithText& onAnswer,
                         const Failure& onFailure) {
  // Erased before the callbacks run, so that isBusy no longer counts this request when they ask.
  std::erase_if(running_, [&](const auto& running) { return running.get() == &done; });
  const bool keepsOverlay = request.overlay == Overlay::ShownThroughAnswer;
  // RemovedOnReply also comes through here, taking off an overlay this request did not put up
  // itself.
  if (request.overlay != Overlay::None && !keepsOverlay) removeOverlay();
  respond(done, request, onAnswer, onFailure);
  if (keepsOverlay) removeOverlay();
}

void PageRequests::respond(const net::HttpRequest& done, const Request& request, const AnswerWithText& onAnswer,
                           const Failure& onFailure) {
  Value answer = answerOf(done, request.replyShape);
  // This tests for presence, not content: an empty array is still an answer.
  if (answer) {
    if (onAnswer) onAnswer(std::move(*answer), done.responseString());
    return;
  }
  // The request's own choice wins over the page's policy, and it governs the toast alone:
  // onFailure runs either way.
  if (request.onFailure.value_or(policy_) == OnFailure::Toast) {
    if (auto host = owner_.hostView()) PublicMethod::setAlertInfo(kNetworkToast, *host);
  }
  if (onFailure) onFailure();
}

Value PageRequests::answerOf(const net::HttpRequest& done, Expects expects) {
  if (done.didFail() || !done.isFinished()) return std::nullopt;
  const int status = done.responseStatusCode();
  if (status < 200 || status > 299) return std::nullopt;
  // Returned before any parsing, so the body true becomes the string "true", not a boolean.
  if (expects == Expects::Text) return Json(done.responseString());
  Value reply = net::ReplyReader::json(done.responseString());
  if (!reply) return std::nullopt;
  const bool rightShape = expects == Expects::Array ? reply->is_array() : reply->is_object();
  if (!rightShape) return std::nullopt;
  return reply;
}

void PageRequests::cancelAll() {
  // Cancelling calls nothing back, so the list cannot change under the loop.
  auto running = std::move(running_);
  // Emptied before the first cancel, so isBusy is already false while the requests are being
  // cancelled.
  running_.clear();
  for (const auto& request : running) request->cancel();
}

void PageRequests::showOverlay() const {
  if (auto host = owner_.hostView()) ProgressHud::show(host, ProgressHud::kWaitLabel);
}

void PageRequests::removeOverlay() const {
  if (auto host = owner_.hostView()) ProgressHud::remove(*host);
}
