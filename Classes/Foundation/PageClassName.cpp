/*
 * Reads the page's run-time type name, demangles it and keeps the part after the last "::".
 */
#include "PageClassName.h"

#include "ui/ViewController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

std::string PageClassName::of(const ui::ViewController& page) {
  const char* mangled = typeid(page).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so free releases it; the mangled name stands in on
  // failure.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
  const auto last = name.rfind("::");
  return last == std::string::npos ? name : name.substr(last + 2);
}
