#pragma once

#include "AppDelegate.h"
#include "PageLinkPrinter.h"
#include "PageLinks.h"
#include "TestEnvironment.h"
#include "ui/NavigationController.h"
#include "ui/ViewController.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The application's shell as a test meets it: a fresh application, page
// registry and platform kits, a data folder of its own, an installed
// version of "2.1", and the requests answered as the test scripts them
// (news and the festival check answer empty; other unscripted ones fail).
class ShellFixture : public HeadlessTest {
 protected:
  static constexpr const char* kInstalledVersion = "2.1";

  ShellFixture();
  ~ShellFixture() override;

  // The default configuration with these keys added or replaced.
  void useConfigWith(const Json& keys);
  // Starts the application and runs what is due at once.
  std::shared_ptr<AppDelegate> launch();
  // The content navigation stack and its top page.
  std::shared_ptr<ui::NavigationController> content() const;
  std::shared_ptr<ui::ViewController> topPage() const;
  // The URL of each start-up request against the test server.
  static std::string allRoutesUrl();
  static std::string versionUrl();
  static std::string newsUrl();
  // The files shared so far, in name order.
  static std::vector<std::filesystem::path> outbox();

  std::shared_ptr<AppDelegate> delegate;

 private:
  TemporaryFolder data_;
};

// Stands in for a page of another layer: it keeps the link it was opened with.
class StandInPage : public ui::ViewController {
 public:
  explicit StandInPage(PageLink link) : link(std::move(link)) {}
  PageLink link;
};

namespace standin {
// The line detail page as the shell knows it: only its class name matters.
// The namespace keeps it apart from the real page, which the test programs
// also link; a page's class name leaves the namespace out.
class EachBusListPage : public StandInPage {
 public:
  using StandInPage::StandInPage;
};
}  // namespace standin

// Registers a stand-in maker for each class name; the opened pages are
// collected in the order they were made.
std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> registerStandIns(const std::vector<std::string>& classNames);
