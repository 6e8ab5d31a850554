#include "LinesToast.h"

#include "ui/Application.h"

// Until the shared toast view is in place the text is only reported to the
// application, where tests and scripts read it.
void LinesToast::show(const std::string& text, ui::View&) { ui::Application::shared().recordToast(text); }
