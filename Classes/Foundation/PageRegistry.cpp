#include "PageRegistry.h"

#include "ui/ViewController.h"

namespace {

std::unique_ptr<PageRegistry>& sharedSlot() {
  static std::unique_ptr<PageRegistry> registry = std::make_unique<PageRegistry>();
  return registry;
}

}  // namespace

PageRegistry& PageRegistry::shared() { return *sharedSlot(); }

void PageRegistry::resetShared() { sharedSlot() = std::make_unique<PageRegistry>(); }

void PageRegistry::add(const std::string& className, Maker maker) { makers_[className] = std::move(maker); }

std::shared_ptr<ui::ViewController> PageRegistry::make(const std::string& className, const Json& options) const {
  const auto found = makers_.find(className);
  if (found == makers_.end() || !found->second) return nullptr;
  return found->second(options.is_object() ? options : Json::object());
}
