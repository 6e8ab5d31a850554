/*
 * Checks the page name, decodes the inputs and finds a navigation stack, in that order, before
 * pushing; each step that fails returns false.
 */
#include "RegistryPageOpener.h"

#include "PageLinkCodec.h"
#include "PageRegistry.h"
#include "ui/Driver.h"
#include "ui/NavigationController.h"

bool RegistryPageOpener::open(const std::string& className, const Inputs& inputs, std::string& reason) {
  const auto& registry = PageRegistry::shared();
  if (!registry.contains(className)) {
    reason = "unknown page " + className;
    return false;
  }
  // The decoder gets reason to fill in, so its own explanation reaches the script.
  const auto link = PageLinkCodec::decode(className, inputs, reason);
  if (!link) return false;
  auto top = ui::Driver().topPage();
  auto navigation = top ? top->navigationController() : nullptr;
  if (!navigation) {
    reason = "there is no page stack to open " + className + " on";
    return false;
  }
  if (registry.push(*link, navigation.get(), false)) return true;
  reason = "the page " + className + " did not open";
  return false;
}
