#pragma once

namespace ui {
class Application;
}

// Starts the application as the platform would: its delegate, launched,
// then active, with its key window up.
class ApplicationStart {
 public:
  static void launch(ui::Application& application);
};
