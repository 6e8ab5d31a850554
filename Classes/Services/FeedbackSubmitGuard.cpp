/*
 * Keeps the submit button off while one message is being sent. It is switched off before anything
 * else, and the blank message, the answer and the failure each switch it on again, so a new way
 * out of submit has to do the same.
 */
#include "FeedbackSubmitGuard.h"

#include "Console.h"
#include "FeedbackFormViews.h"
#include "FeedbackMessageRules.h"
#include "ui/Button.h"

void FeedbackSubmitGuard::submit(const std::shared_ptr<ui::Button>& button, const std::string& message,
                                 const std::function<PageRequests::Request(const std::string& message)>& requestFor,
                                 std::function<void(const Json& reply)> answered) {
  button->setEnabled(false);
  if (FeedbackMessageRules::isBlank(message)) {
    actions_.toast(FeedbackFormViews::kEmptyMessageToast);
    button->setEnabled(true);
    return;
  }
  // The answer is a text such as "true".
  const PageRequests::Request request = requestFor(message).expects(PageRequests::Expects::Text);
  platform::Console::log(request.url);
  // Both callbacks share ownership of the button, so it stays alive for as long as they are kept.
  requests_.send(
      request,
      [button, answered = std::move(answered)](const Json& reply) {
        answered(reply);
        button->setEnabled(true);
      },
      [button] { button->setEnabled(true); });
}
