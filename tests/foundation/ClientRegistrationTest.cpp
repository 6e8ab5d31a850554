/*
 * Checks the once-a-day client registration against a scripted transport and the stored day that
 * decides whether the next one is due. A test scripts a reply, registers on a chosen day, then
 * looks at the requests sent and the day stored. The day is written only after a confirming reply,
 * so a failed attempt leaves the registration due.
 */
#include "ClientRegistration.h"

#include "DateFormat.h"
#include "HttpRequest.h"
#include "PublicMethod.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ClientRegistrationTest : public HeadlessTest {
 protected:
  // The parse result is dereferenced unchecked, so text must be a valid yyyy-MM-dd day.
  static ClientRegistration::Date day(const std::string& text) {
    return *DateFormat::parse(text + " 12:00", "yyyy-MM-dd HH:mm");
  }
  // The trailing star covers the query, so one rule fits any device values.
  static constexpr const char* kRegister = "http://bus.test/BusService/ClientRegister/*";

  const ClientRegistration::Device device{"ID-1", "iPhone5,2", "7.0.4", "公交", "1.0"};

  Value storedDate() { return PublicMethod::getObjectForKey(ClientRegistration::kDateKey); }

  void registerOn(const std::string& today) {
    // The day is passed in, so no test depends on the real clock; advance then lets the reply be
    // handled before the caller reads the stored day.
    ClientRegistration::registerIfDue(device, day(today));
    advance(1);
  }
};

TEST_F(ClientRegistrationTest, SendsTheEscapedRegistrationAndRecordsTheDayItWasConfirmed) {
  transport().reply(kRegister, R"({"IsSuccess":true})");
  registerOn("2014-05-01");
  ASSERT_EQ(transport().requestedUrls().size(), 1u);
  EXPECT_EQ(transport().requestedUrls()[0],
            "http://bus.test/BusService/ClientRegister/?UUID=ID-1&Brand=Apple&Model=iPhone5%2C2&OS=1&SDK=7.0.4"
            "&AppName=%E5%85%AC%E4%BA%A4&AppVersion=1.0");
  EXPECT_EQ(transport().requests()[0].timeoutSeconds, 60);
  EXPECT_EQ(storedDate(), Json("2014-05-01"));
}

TEST_F(ClientRegistrationTest, OnlyAnIsSuccessOfTrueRecordsTheDay) {
  struct Case {
    const char* reply;
    bool recorded;
  };
  // The text "true" counts as well as the boolean. A bare true, or the right object wrapped in a
  // list, does not.
  const Case cases[] = {
      {R"({"IsSuccess":true})", true},   {R"({"IsSuccess":"true"})", true}, {R"({"IsSuccess":false})", false},
      {R"({"IsSuccess":null})", false},  {R"({"IsSuccess":"false"})", false}, {R"({"IsSuccess":0})", false},
      {R"({"IsSuccess":""})", false},    {"{}", false},                       {"true", false},
      {"<html>500</html>", false},       {R"([{"IsSuccess":true}])", false},
  };
  for (const Case& c : cases) {
    // A day left by an earlier case would make this registration not due, and no request would go
    // out.
    PublicMethod::removeObjectForKey(ClientRegistration::kDateKey);
    transport().clearRules();
    transport().reply(kRegister, c.reply);
    registerOn("2014-05-01");
    EXPECT_EQ(storedDate().has_value(), c.recorded) << c.reply;
  }
}

TEST_F(ClientRegistrationTest, FailureRecordsNothingAndTheNextCallTriesAgain) {
  transport().fail(kRegister);
  registerOn("2014-05-01");
  EXPECT_FALSE(storedDate());
  transport().reply(kRegister, R"({"IsSuccess":true})");
  registerOn("2014-05-01");
  // The count includes the failed attempt; the second went out on the same day because nothing had
  // been stored.
  EXPECT_EQ(transport().requestedUrls().size(), 2u);
  EXPECT_EQ(storedDate(), Json("2014-05-01"));
}

TEST_F(ClientRegistrationTest, SendsAtMostOnceADay) {
  transport().reply(kRegister, R"({"IsSuccess":true})");
  registerOn("2014-05-01");
  registerOn("2014-05-01");
  EXPECT_EQ(transport().requestedUrls().size(), 1u);
  registerOn("2014-05-02");
  EXPECT_EQ(transport().requestedUrls().size(), 2u);
  EXPECT_EQ(storedDate(), Json("2014-05-02"));

  // A stored day after today (the clock was set back) also waits.
  PublicMethod::setObject(Json("2014-06-01"), ClientRegistration::kDateKey);
  // 2014-06-01 is later than 2014-05-20, so nothing is sent and the call returns false.
  EXPECT_FALSE(ClientRegistration::registerIfDue(device, day("2014-05-20")));
  // An unreadable stored day does not stop the registration.
  PublicMethod::setObject(Json("soon"), ClientRegistration::kDateKey);
  // Asks isDue directly, which checks the decision without sending a request.
  EXPECT_TRUE(ClientRegistration::isDue(day("2014-05-20")));
}

}  // namespace
