/*
 * Holds the typed values of one charter request and turns them into either a toast or a submission
 * address. Text rows write through valueForTag, and the other two methods read the same fields
 * afterwards.
 */
#include "CharterRequestForm.h"

#include <utility>

#include "BusServiceUrls.h"

// The pointer leads into this form, so it must not outlive it. Tags between the cases, such as 201
// and 205, give nullptr.
std::string* CharterRequestForm::valueForTag(int tag) {
  switch (tag) {
    case 200: return &Applydept;
    case 202: return &Startline;
    case 203: return &Finishline;
    case 204: return &People;
    case 206: return &Contact;
    case 207: return &Contphone;
    default: return nullptr;
  }
}

std::optional<std::string> CharterRequestForm::missingValueToast() const {
  // The array order picks the toast: with Startline and People both empty, Startline's is
  // returned.
  const std::pair<const std::string*, const char*> required[] = {
      {&Applydept, "用车单位不能为空！"}, {&Startline, "起始地点不能为空！"}, {&Finishline, "终止地点不能为空！"},
      {&People, "人员数量不能为空！"},    {&Bustypeid, "车辆要求不能为空！"}, {&Contact, "联系人不能为空！"},
      {&Contphone, "联系方式不能为空！"}};
  for (const auto& [value, toast] : required) {
    if (value->empty()) return std::string(toast);
  }
  return std::nullopt;
}

std::string CharterRequestForm::submissionUrl() const {
  // Bustypeid travels as Bustype, while Busvoltype is not sent.
  return BusServiceUrls::Submit_BusContracts(BusServiceUrls::BusContract{.Applydept = Applydept,
                                                                         .Useingtime = Useingtime,
                                                                         .Startline = Startline,
                                                                         .Finishline = Finishline,
                                                                         .People = People,
                                                                         .Bustype = Bustypeid,
                                                                         .Contact = Contact,
                                                                         .Contphone = Contphone});
}
