/*
 * Runs scripts whose open command goes through RegistryPageOpener to the shared page registry,
 * which makes the page that is pushed on the navigation stack. A page name or option that is not
 * accepted comes back as a ScriptFailure with line, source and reason, and the stack stays as it
 * was. The registry is shared by the whole process, so the fixture resets it before and after each
 * test.
 */
#include "PageCatalogue.h"
#include "PageRegistry.h"
#include "RegistryPageOpener.h"
#include "ScriptParser.h"
#include "ScriptRunner.h"
#include "UiFixture.h"
#include "ui/NavigationController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A script opening the application's own pages by name on a bare stack.
class RegistryPageOpenerTest : public UiFixture {
 protected:
  RegistryPageOpenerTest() {
    PageRegistry::resetShared();
    PageCatalogue::registerAll(PageRegistry::shared());
    home = std::make_shared<ui::ViewController>();
    home->setTitle("首页");
    navigation = std::make_shared<ui::NavigationController>(home);
    show(navigation);
    // The runner is given the address of a member; opener is declared before runner and is
    // therefore destroyed after it.
    runner.setPageOpener(&opener);
  }
  ~RegistryPageOpenerTest() override { PageRegistry::resetShared(); }

  std::optional<script::ScriptFailure> run(const std::string& text) {
    return runner.run(script::ScriptParser::parse(text));
  }

  std::shared_ptr<ui::ViewController> home;
  std::shared_ptr<ui::NavigationController> navigation;
  RegistryPageOpener opener;
  script::ScriptRunner runner;
};

TEST_F(RegistryPageOpenerTest, AnOpenWithOptionsThePageDoesNotTakeStopsAtItsLineAndOpensNothing) {
  struct Case {
    const char* open;
    const char* reason;
  };
  const Case cases[] = {
      {"open EveryBusInZhanDianPage StationId=\"1\"",
       "EveryBusInZhanDianPage has no option StationId= (it takes StationID, title)"},
      {"open EveryBusInZhanDianPage StationID=1",
       "StationID= of EveryBusInZhanDianPage takes a text in double quotes, not 1"},
      {"open NearbyMapPage", "unknown page NearbyMapPage"},
  };
  for (const auto& c : cases) {
    const auto failure = run(std::string("expect title=\"首页\"\n") + c.open + "\nexpect title=\"首页\"\n");
    ASSERT_TRUE(failure) << c.open;
    EXPECT_EQ(failure->line, 2) << c.open;
    EXPECT_EQ(failure->source, c.open);
    EXPECT_EQ(failure->reason, c.reason);
    EXPECT_EQ(navigation->topViewController(), home) << c.open;
  }
}

TEST_F(RegistryPageOpenerTest, AnOpenWithThePagesOwnOptionsPushesIt) {
  const auto failure = run("open EveryBusInZhanDianPage StationID=\"300\" title=\"鼓楼\"\nexpect title=\"鼓楼\"\n");
  EXPECT_FALSE(failure) << failure->message();
  // The home page and the pushed one.
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

}  // namespace
