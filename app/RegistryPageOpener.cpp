#include "RegistryPageOpener.h"

#include "PageRegistry.h"
#include "ui/Driver.h"
#include "ui/NavigationController.h"

#include <exception>

bool RegistryPageOpener::open(const std::string& className, const Inputs& inputs, std::string& reason) {
  auto top = ui::Driver().topPage();
  auto navigation = top ? top->navigationController() : nullptr;
  if (!navigation) {
    reason = "there is no page stack to open " + className + " on";
    return false;
  }
  Json options = Json::object();
  for (const auto& [key, value] : inputs) options[key] = value;
  std::shared_ptr<ui::ViewController> page;
  try {
    page = PageRegistry::shared().make(className, options);
  } catch (const std::exception& error) {
    // A maker reading an input of another type than it takes.
    reason = "the page " + className + " refused its inputs: " + error.what();
    return false;
  }
  if (!page) {
    reason = "unknown page " + className;
    return false;
  }
  navigation->pushViewController(page, false);
  return true;
}
