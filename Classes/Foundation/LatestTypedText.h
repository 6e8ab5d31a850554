#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ui {
class TextField;
}

// The rule every field that offers completions as the rider types keeps:
// each change of the text is asked about at once, in the background, so that
// no key waits for the network, and a reply is shown only while it answers
// the text its field holds. A reply to an earlier text, to a text the page
// has since replaced, or one that comes after the rider is done with the
// list is dropped; a failed reply is no answer, so what is shown stays.
class LatestTypedText {
 public:
  // The field holds the text now, and a question about it is on its way.
  void ask(std::weak_ptr<ui::TextField> field, std::string text);
  // The rider is done with the list: no reply on its way may bring it back.
  void forget();
  // Whether a reply to the text may be shown now.
  bool isAnsweredBy(const std::string& repliedText) const;

 private:
  std::weak_ptr<ui::TextField> field_;
  std::optional<std::string> asked_;
};
