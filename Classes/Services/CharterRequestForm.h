#pragma once

#include <optional>
#include <string>

// The values of one charter-bus request as the form collects them, the
// check that each required value holds text (in the order the rider sees
// the rows, with the toast of the first empty one), and the request that
// sends them, each value escaped as one value so that no typed text can
// change the query.
struct CharterRequestForm {
  static constexpr const char* kSubmitted = "提交成功！";
  static constexpr const char* kRefused = "提交失败！";

  std::string Applydept;
  std::string Useingtime;
  std::string Startline;
  std::string Finishline;
  std::string People;
  std::string Bustypeid;
  std::string Busvoltype;
  std::string Contact;
  std::string Contphone;

  // The field that a text row with the tag edits; nothing for other tags.
  std::string* valueForTag(int tag);
  // The toast of the first required value that is empty, or nothing when
  // every one holds text (blanks count as text; the date is not checked).
  std::optional<std::string> missingValueToast() const;
  std::string submissionUrl() const;
  // Only the exact reply "true" accepts the request.
  static bool isAccepted(const std::string& reply) { return reply == "true"; }
};
