/*
 * Registers the device once a day: isDue compares the stored day with today, registerIfDue sends
 * the request, and its finish handler stores the day if isSuccessReply accepts the answer.
 */
#include "ClientRegistration.h"

#include "BusServiceUrls.h"
#include "HttpRequest.h"
#include "PublicMethod.h"
#include "RecordFields.h"
#include "ReplyReader.h"

namespace {

constexpr const char* kDayFormat = "yyyy-MM-dd";

}  // namespace

bool ClientRegistration::isDue(Date today) {
  const auto stored = DateFormat::parse(textValueOf(PublicMethod::getObjectForKey(kDateKey)), kDayFormat);
  // Formatting and parsing again drops the time of day. Otherwise 18:00 on the stored day would be
  // later than that day's parsed date and count as due again.
  const auto day = DateFormat::parse(DateFormat::format(today, kDayFormat), kDayFormat);
  return !stored || !day || *day > *stored;
}

bool ClientRegistration::isSuccessReply(std::string_view replyText) {
  const Value reply = net::ReplyReader::json(replyText);
  if (!reply) return false;
  const Json* isSuccess = RecordFields::find(*reply, "IsSuccess");
  if (!isSuccess) return false;
  // Each type is tested before its get, so a number or null is refused without being converted.
  return (isSuccess->is_boolean() && isSuccess->get<bool>()) ||
         (isSuccess->is_string() && isSuccess->get<std::string>() == "true");
}

std::shared_ptr<net::HttpRequest> ClientRegistration::registerIfDue(const Device& device, Date today) {
  if (!isDue(today)) return nullptr;
  auto request = net::HttpRequest::requestWithURL(BusServiceUrls::ClientRegister(
      device.deviceId, device.hardwareModel, device.systemVersion, device.appName, device.appVersion));
  request->setTimeOutSeconds(kTimeOutSeconds);
  const std::string day = DateFormat::format(today, kDayFormat);
  // The day is captured by value because the handler runs after this function may have returned.
  // An answer arriving past midnight thus still records the day of sending.
  request->setDidFinish([day](net::HttpRequest& answered) {
    if (isSuccessReply(answered.responseString())) PublicMethod::setObject(Json(day), kDateKey);
  });
  request->setDidFail([](net::HttpRequest&) {});
  // Started only after both handlers are set, so that no answer can come before them.
  request->startAsynchronous();
  return request;
}
