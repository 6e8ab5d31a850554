#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PageActions.h"
#include "PageRequests.h"

namespace ui {
class Button;
}

// The submit button of a feedback form is off from the tap until the
// service answers or fails, so that one tap sends one message; a blank
// message is refused with a toast before anything is sent.
class FeedbackSubmitGuard {
 public:
  FeedbackSubmitGuard(PageRequests& requests, PageActions& actions) : requests_(requests), actions_(actions) {}

  // Sends the request the form made for the message; `answered` reads the
  // service's answer before the button comes back.
  void submit(const std::shared_ptr<ui::Button>& button, const std::string& message,
              const std::function<PageRequests::Request(const std::string& message)>& requestFor,
              std::function<void(const Json& reply)> answered);

 private:
  PageRequests& requests_;
  PageActions& actions_;
};
