/*
 * Maps class names to makers and turns a link into a page by looking up its name; push builds on
 * make.
 */
#include "PageRegistry.h"

#include "PageLinkCodec.h"
#include "ui/NavigationController.h"

namespace {

std::unique_ptr<PageRegistry>& sharedSlot() {
  static std::unique_ptr<PageRegistry> registry = std::make_unique<PageRegistry>();
  return registry;
}

}  // namespace

PageRegistry& PageRegistry::shared() { return *sharedSlot(); }

// The old registry is destroyed here, so a reference taken earlier from shared() must not be used
// afterwards.
void PageRegistry::resetShared() { sharedSlot() = std::make_unique<PageRegistry>(); }

// A second maker for the same class name replaces the first.
void PageRegistry::add(const std::string& className, Maker maker) { makers_[className] = std::move(maker); }

PageRegistry::Page PageRegistry::make(const PageLink& link) const {
  const auto found = makers_.find(PageLinkCodec::className(link));
  // Calling an empty std::function would throw, so one counts as no maker.
  if (found == makers_.end() || !found->second) return nullptr;
  return found->second(link);
}

bool PageRegistry::push(const PageLink& link, ui::NavigationController* navigation, bool animated) const {
  if (!navigation) return false;
  auto page = make(link);
  if (!page) return false;
  navigation->pushViewController(page, animated);
  return true;
}
