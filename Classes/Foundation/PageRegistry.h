#pragma once

#include "Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ui {
class ViewController;
}

// The pages the shell can open by class name (the home entries, the menus,
// the arrival notification). Each feature registers a maker for its page
// (see PageCatalogue); a name without a maker opens nothing, so the shell
// runs before every page exists.
//
// A maker creates the page and applies the options it is given before the
// page's view loads. Options are a record of the page's setters by name,
// e.g. {"XianLuOrZhanDian": 1} for the bus query home or {"ShowType": 0} for
// the QR picture page; a maker documents the keys it reads.
class PageRegistry {
 public:
  using Maker = std::function<std::shared_ptr<ui::ViewController>(const Json& options)>;
  // A page to open: its class name and options.
  struct Request {
    std::string className;
    Json options = Json::object();
  };

  static PageRegistry& shared();
  // An empty registry in place of the shared one (for tests).
  static void resetShared();

  void add(const std::string& className, Maker maker);
  bool contains(const std::string& className) const { return makers_.count(className) != 0; }
  // A new page of the class, or null when no maker is registered.
  std::shared_ptr<ui::ViewController> make(const std::string& className, const Json& options = Json::object()) const;
  std::shared_ptr<ui::ViewController> make(const Request& request) const {
    return make(request.className, request.options);
  }

 private:
  std::map<std::string, Maker> makers_;
};
