#pragma once

#include <string>

#include "NewsFixture.h"

// The charter-bus pages in the headless world of the news pages.
class CharterFixture : public NewsFixture {
 protected:
  static std::string typesUrl() { return serviceUrl("Query_GetContractBusType/?Timestamp=Timestamp"); }
  static std::string picturesUrl() { return serviceUrl("Query_GetDefaultPic/?Timestamp=Timestamp"); }
  static std::string submitUrlPrefix() { return serviceUrl("Submit_BusContracts/?*"); }
  // Vehicle type n: id "<n>", name "车型<n>".
  static Json busType(int n);
  static Json busTypes(int count);
  // How many toasts with the text were shown.
  std::size_t toastCount(const std::string& text) const;
};
