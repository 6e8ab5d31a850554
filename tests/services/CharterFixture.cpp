/*
 * Builds the vehicle types that scripted replies are made of, and counts toasts by exact text.
 */
#include "CharterFixture.h"

// Type 1 is 10米 long with 21 seats. Seats are a JSON number and the id is text.
Json CharterFixture::busType(int n) {
  const std::string number = std::to_string(n);
  return Json{{"Bustypeid", number},
              {"Busvoltype", "车型" + number},
              {"Bustypepic", "http://pictures.test/" + number + ".png"},
              {"Buslength", number + "0米"},
              {"Chairenum", 20 + n},
              {"Facility", "空调"}};
}

Json CharterFixture::busTypes(int count) {
  Json list = Json::array();
  for (int n = 1; n <= count; ++n) list.push_back(busType(n));
  return list;
}

std::size_t CharterFixture::toastCount(const std::string& text) const {
  std::size_t count = 0;
  for (const auto& toast : driver.toasts()) count += toast.text == text ? 1 : 0;
  return count;
}
