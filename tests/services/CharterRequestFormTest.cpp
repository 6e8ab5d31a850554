/*
 * Tests the request form's values without any page: which missing value is reported first, how the
 * values are put into the submission URL, and which reply counts as acceptance. Each case starts
 * from a complete form and changes only what it is about.
 */
#include <gtest/gtest.h>

#include "CharterRequestForm.h"
#include "protocol/QueryParameters.h"
#include "TestEnvironment.h"

namespace {

CharterRequestForm filledForm() {
  CharterRequestForm form;
  form.Applydept = "市一中";
  form.Useingtime = "2026-12-14";
  form.Startline = "北站";
  form.Finishline = "南站";
  form.People = "40";
  form.Bustypeid = "2";
  form.Busvoltype = "大巴";
  form.Contact = "王老师";
  form.Contphone = "025-5550100";
  return form;
}

TEST(CharterRequestFormTest, TheFirstEmptyRequiredValueNamesItsToast) {
  struct Case {
    // A pointer to member lets one loop empty a different field in each case, always on a fresh
    // complete form, so that nothing else is missing.
    std::string CharterRequestForm::*emptied;
    const char* toast;
  };
  const Case cases[] = {{&CharterRequestForm::Applydept, "用车单位不能为空！"},
                        {&CharterRequestForm::Startline, "起始地点不能为空！"},
                        {&CharterRequestForm::Finishline, "终止地点不能为空！"},
                        {&CharterRequestForm::People, "人员数量不能为空！"},
                        {&CharterRequestForm::Bustypeid, "车辆要求不能为空！"},
                        {&CharterRequestForm::Contact, "联系人不能为空！"},
                        {&CharterRequestForm::Contphone, "联系方式不能为空！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    CharterRequestForm form = filledForm();
    form.*c.emptied = "";
    EXPECT_EQ(form.missingValueToast(), c.toast);
  }
  // With everything empty the unit wins, because it is checked first.
  EXPECT_EQ(CharterRequestForm{}.missingValueToast(), "用车单位不能为空！");

  CharterRequestForm blanks = filledForm();
  // Two spaces count as a value: only an empty text is missing.
  blanks.Applydept = "  ";
  blanks.Useingtime = "";
  blanks.Busvoltype = "";
  EXPECT_EQ(blanks.missingValueToast(), std::nullopt) << "blanks are text; the date and the type name are not checked";
}

class CharterRequestUrlTest : public HeadlessTest {};

TEST_F(CharterRequestUrlTest, EveryTypedValueTravelsAsOneValue) {
  CharterRequestForm form = filledForm();
  // The ampersand, equals sign and hash would otherwise split or cut off the query, so People must
  // still read 40.
  form.Startline = "北站&People=9 #1";
  form.Contact = "王=老师/张?";
  // Form-style decoding turns a bare plus into a space, and a bare percent sign starts an escape,
  // so both have to be sent encoded.
  form.Contphone = "+86 25%";
  const std::string url = form.submissionUrl();
  ASSERT_TRUE(url.starts_with("http://bus.test/BusService/Submit_BusContracts/?Applydept=")) << url;
  const auto query = bussim::QueryParameters::parse(url.substr(url.find('?') + 1));
  EXPECT_EQ(query.value("Startline"), "北站&People=9 #1");
  EXPECT_EQ(query.value("People"), "40");
  EXPECT_EQ(query.value("Contact"), "王=老师/张?");
  EXPECT_EQ(query.value("Contphone"), "+86 25%");
  EXPECT_EQ(query.value("Bustype"), "2");
  EXPECT_EQ(query.value("Useingtime"), "2026-12-14");
}

TEST(CharterRequestFormTest, OnlyTheExactWordTrueAcceptsTheRequest) {
  EXPECT_TRUE(CharterRequestForm::isAccepted("true"));
  // Case, quotes, surrounding blanks and a line break each make the reply a refusal.
  for (const char* reply : {"true\n", "True", "\"true\"", "false", "", " true"}) {
    EXPECT_FALSE(CharterRequestForm::isAccepted(reply)) << reply;
  }
}

}  // namespace
