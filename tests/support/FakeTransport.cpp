/*
 * Answers requests from rules that the test registers, without a network. Both start() and
 * perform() record the request and let outcomeFor() settle the result and its delay at once, so
 * rules added later do not affect it. They differ in delivery: start() queues the completion on
 * the run loop, while perform() moves the virtual clock forward and returns the outcome.
 */
#include "FakeTransport.h"

#include "BlockingWait.h"
#include "RunLoop.h"
#include "VirtualClock.h"

namespace net {

FakeTransport::FakeTransport(platform::RunLoop& loop) : loop_(loop) {}

void FakeTransport::reply(std::string pattern, std::string body, int status, std::string contentType) {
  replyAfter(std::move(pattern), 0, std::move(body), status, std::move(contentType));
}

void FakeTransport::replyAfter(std::string pattern, double delaySeconds, std::string body, int status,
                               std::string contentType) {
  Rule rule;
  rule.pattern = std::move(pattern);
  rule.delay = delaySeconds;
  rule.status = status;
  rule.contentType = std::move(contentType);
  rule.body = std::move(body);
  rules_.push_back(std::move(rule));
}

void FakeTransport::fail(std::string pattern, std::string reason) {
  Rule rule;
  rule.pattern = std::move(pattern);
  rule.fails = true;
  rule.reason = std::move(reason);
  rules_.push_back(std::move(rule));
}

void FakeTransport::replyWith(std::string pattern, std::function<std::string(const std::string&)> body) {
  Rule rule;
  rule.pattern = std::move(pattern);
  rule.contentType = kJsonType;
  rule.bodyOf = std::move(body);
  rules_.push_back(std::move(rule));
}

std::vector<std::string> FakeTransport::requestedUrlsContaining(const std::string& part) const {
  std::vector<std::string> found;
  for (const auto& url : requested_) {
    if (url.find(part) != std::string::npos) found.push_back(url);
  }
  return found;
}

void FakeTransport::clearRecord() {
  requested_.clear();
  requests_.clear();
}

const FakeTransport::Rule* FakeTransport::match(const std::string& url) const {
  // Searched from the newest, so a later rule overrides earlier ones that match the same URL.
  for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule) {
    const std::string& pattern = rule->pattern;
    // A final '*' makes the rest a prefix: "abc*" matches "abc" and "abcd" but not "ab", and "*"
    // alone matches every URL.
    const bool prefix = !pattern.empty() && pattern.back() == '*';
    if (prefix ? url.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0 : url == pattern) {
      return &*rule;
    }
  }
  return nullptr;
}

void FakeTransport::record(const TransportRequest& request) {
  requested_.push_back(request.url);
  requests_.push_back(request);
}

double FakeTransport::outcomeFor(const TransportRequest& request, TransportOutcome& outcome) const {
  const Rule* rule = match(request.url);
  if (!rule) {
    outcome = TransportOutcome::failure("could not connect to host");
    return 0;
  }
  // Comes before the timeout test, so a failing rule reports its reason without delay.
  if (rule->fails) {
    outcome = TransportOutcome::failure(rule->reason);
    return 0;
  }
  // A delay equal to the timeout already counts as timed out: with a timeout of 5, a delay of 5
  // fails after 5 seconds, while a delay of 4 replies after 4.
  if (rule->delay >= request.timeoutSeconds) {
    outcome = TransportOutcome::failure("the request timed out");
    return request.timeoutSeconds;
  }
  outcome.arrived = true;
  outcome.status = rule->status;
  outcome.contentType = rule->contentType;
  outcome.date = replyDate_;
  outcome.body = rule->bodyOf ? rule->bodyOf(request.url) : rule->body;
  return rule->delay;
}

Transport::Id FakeTransport::start(const TransportRequest& request, Completion completion) {
  record(request);
  TransportOutcome outcome;
  const double delay = outcomeFor(request, outcome);
  const Id id = nextId_++;
  live_->insert(id);
  pending_[id] = loop_.after(delay, [this, id, live = live_, completion = std::move(completion),
                                     outcome = std::move(outcome)]() mutable {
    // Cancelling removes the id from the set, so a call that still runs stops here before it
    // touches the object or the completion. The pending entry goes before the completion runs, so
    // cancelling this id from inside it finds nothing.
    if (live->erase(id) == 0) return;
    pending_.erase(id);
    completion(std::move(outcome));
  });
  return id;
}

void FakeTransport::cancel(Id id) {
  live_->erase(id);
  auto found = pending_.find(id);
  if (found == pending_.end()) return;
  loop_.cancelCall(found->second);
  pending_.erase(found);
}

TransportOutcome FakeTransport::perform(const TransportRequest& request) {
  record(request);
  TransportOutcome outcome;
  const double delay = outcomeFor(request, outcome);
  // The wait passes on the clock while nothing else of the loop runs, in
  // the slices a real transfer gives the wait's hook.
  if (platform::VirtualClock* clock = loop_.virtualClock()) {
    const double end = loop_.now() + delay;
    // With a delay of 2.5 slices the hook runs twice and the final set() covers the remaining
    // half. A delay of one slice or less never calls the hook.
    while (loop_.now() + platform::BlockingWait::kSliceSeconds < end) {
      clock->set(loop_.now() + platform::BlockingWait::kSliceSeconds);
      platform::BlockingWait::slice();
    }
    clock->set(end);
  }
  return outcome;
}

}  // namespace net
