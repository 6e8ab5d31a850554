#include "ApplicationStart.h"

#include "AppDelegate.h"
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "ui/Application.h"

void ApplicationStart::launch(ui::Application& application) {
  // Pages opened by name must be known before the window is built.
  PageCatalogue::registerAll(PageRegistry::shared());
  AppDelegate::startApplication(application);
}
