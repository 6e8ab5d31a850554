/*
 * Types into text fields through the driver and checks the text, the editing state and the order
 * of the hooks that fire. The delegate, the editing-changed action and the notification observer
 * all append to one list of events, so a single comparison proves their order relative to each
 * other. Tests that care only about a later step clear that list after typing.
 */
#include "UiFixture.h"
#include "ui/NotificationCenter.h"
#include "ui/TextField.h"

#include <gtest/gtest.h>

namespace {

using ui::TextField;

// Records every hook of the fields it is delegate of, in order.
struct RecordingDelegate : ui::TextFieldDelegate {
  std::vector<std::string> events;
  // The default is a text that no test types, so nothing is refused until a test sets this.
  std::string refused = "<none>";  // keystrokes with this text are refused
  bool begins = true;

  bool textFieldShouldBeginEditing(TextField&) override {
    events.push_back("shouldBegin");
    return begins;
  }
  void textFieldDidBeginEditing(TextField&) override { events.push_back("didBegin"); }
  void textFieldDidEndEditing(TextField&) override { events.push_back("didEnd"); }
  bool textFieldShouldChangeCharacters(TextField& field, ui::TextRange range, const std::string& text) override {
    // The field's text is read while the question is still open, so it is the text before the
    // change: typing 街 after 新 logs "shouldChange 1,0 街 over '新'". The location is 1 although 新
    // takes three bytes in UTF-8, so it counts characters, not bytes.
    events.push_back("shouldChange " + std::to_string(range.location) + "," + std::to_string(range.length) + " " +
                     text + " over '" + field.text() + "'");
    return text != refused;
  }
  bool textFieldShouldReturn(TextField& field) override {
    events.push_back("shouldReturn");
    // Giving up the focus inside the hook is what makes "didEnd" follow "shouldReturn" in the
    // list.
    field.resignFirstResponder();
    return true;
  }
};

class TextFieldTest : public UiFixture {
 protected:
  TextFieldTest() {
    field = std::make_shared<TextField>(ui::Rect{10, 100, 300, 30});
    field->setTag(21);
    field->setDelegate(delegate);
    field->addAction([this](ui::Control& sender) {
      delegate->events.push_back("changed '" + static_cast<TextField&>(sender).text() + "'");
    }, ui::ControlEvent::EditingChanged);
    window->addSubview(field);
    // Passing the field as the last argument limits the registration to notes about this field;
    // the handler still compares the object and logs "?" if another one comes through.
    ui::NotificationCenter::defaultCenter().addObserver(
        observer, TextField::kTextDidChangeNotification,
        [this](const auto& note) {
          delegate->events.push_back(std::string("notified ") + (note.object == field.get() ? "by field" : "?"));
        },
        field.get());
  }

  // Built by its initializer before the constructor body runs, which already hands it to the field
  // and captures its owner in the handlers.
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<TextField> field;
  // Its number means nothing; its lifetime does. It stands for the observer at the notification
  // center, and resetting it ends the notifications.
  std::shared_ptr<int> observer = std::make_shared<int>(0);
};

TEST_F(TextFieldTest, EachKeystrokeAsksChangesActsThenNotifies) {
  ASSERT_TRUE(driver.typeText(21, "新街"));
  EXPECT_EQ(field->text(), "新街");
  EXPECT_TRUE(field->isFirstResponder());
  EXPECT_EQ(delegate->events, (std::vector<std::string>{
                                  "shouldBegin", "didBegin",
                                  "shouldChange 0,0 新 over ''", "changed '新'", "notified by field",
                                  "shouldChange 1,0 街 over '新'", "changed '新街'", "notified by field"}));
}

TEST_F(TextFieldTest, ARefusedKeystrokeChangesNothingAndNotifiesNobody) {
  delegate->refused = "x";
  ASSERT_TRUE(driver.typeText(21, "axb"));
  EXPECT_EQ(field->text(), "ab");
  // Of the three keystrokes a and b pass and x is refused, so two notifications remain.
  EXPECT_EQ(std::count(delegate->events.begin(), delegate->events.end(), "notified by field"), 2);
}

TEST_F(TextFieldTest, DeleteBackwardRemovesOneWholeCharacter) {
  ASSERT_TRUE(driver.typeText(21, "路口"));
  field->deleteBackward();
  EXPECT_EQ(field->text(), "路");
  EXPECT_EQ(delegate->events.back(), "notified by field");
}

TEST_F(TextFieldTest, TheReturnKeyAsksTheDelegateWhichMayEndEditing) {
  ASSERT_TRUE(driver.typeText(21, "a"));
  delegate->events.clear();
  ASSERT_TRUE(driver.pressReturn());
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"shouldReturn", "didEnd"}));
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_FALSE(driver.pressReturn());  // nothing is being edited now
}

TEST_F(TextFieldTest, OnlyOneFieldEditsAtATime) {
  // This field has no delegate, so it logs nothing, and the last event is the first field's
  // "didEnd".
  auto other = std::make_shared<TextField>(ui::Rect{10, 200, 300, 30});
  other->setTag(22);
  window->addSubview(other);
  ASSERT_TRUE(driver.typeText(21, "a"));
  ASSERT_TRUE(driver.typeText(22, "b"));
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_TRUE(other->isFirstResponder());
  EXPECT_EQ(delegate->events.back(), "didEnd");
}

TEST_F(TextFieldTest, AFieldThatWillNotBeginTakesNoTyping) {
  delegate->begins = false;
  EXPECT_FALSE(driver.typeText(21, "a"));
  EXPECT_EQ(field->text(), "");
}

TEST_F(TextFieldTest, AGoneDelegateOrObserverIsNotCalled) {
  auto gone = std::make_shared<RecordingDelegate>();
  field->setDelegate(gone);
  // The test's last reference goes here, and the field must not call the delegate afterwards. The
  // fixture's own delegate was replaced above but lives on, because the action writes into its
  // list directly.
  gone.reset();
  observer.reset();
  delegate->events.clear();
  ASSERT_TRUE(driver.typeText(21, "z"));
  EXPECT_EQ(field->text(), "z");
  // Only the editing-changed action is left to record anything.
  EXPECT_EQ(delegate->events, (std::vector<std::string>{"changed 'z'"}));
}

}  // namespace
