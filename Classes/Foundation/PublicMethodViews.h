#pragma once

#include <string>

namespace ui {
class View;
}

// The toast every page shows its messages with. It is one of the shared
// operations (see PublicMethod.h) but draws a view, so it lives in the
// shell, which links the view toolkit.
namespace PublicMethod {

// Shows the text as a toast over the view (normally the calling page's
// main view): dark grey, at half the view's height, on the application's
// window, fading away by itself (InfoToast).
void setAlertInfo(const std::string& info, const ui::View& superview);

}  // namespace PublicMethod
