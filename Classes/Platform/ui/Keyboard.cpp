/*
 * Posts the keyboard notifications with the text field as sender and the fixed height in the user
 * info; it keeps no state.
 */
#include "ui/Keyboard.h"

#include "ui/NotificationCenter.h"
#include "ui/TextField.h"

namespace ui {

void Keyboard::fieldBeganEditing(const TextField& field) {
  NotificationCenter::defaultCenter().post(kDidShowNotification, &field, Json{{"height", kHeight}});
}

void Keyboard::fieldEndedEditing(const TextField& field) {
  NotificationCenter::defaultCenter().post(kWillHideNotification, &field, Json{{"height", kHeight}});
}

}  // namespace ui
