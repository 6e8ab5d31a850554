#include "HeadlessAppRun.h"
#include "PageCatalogue.h"
#include "PageLinks.h"
#include "PageRegistry.h"
#include "PngPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The class names of the pages the catalogue builds in, read off the link
// variant so that a page is covered as soon as its maker is registered.
template <std::size_t... Index>
std::vector<std::string> registeredAmongLinks(const PageRegistry& registry, std::index_sequence<Index...>) {
  std::vector<std::string> names;
  auto keepRegistered = [&](const char* className) {
    if (registry.contains(className)) names.emplace_back(className);
  };
  (keepRegistered(std::variant_alternative_t<Index, PageLink>::kClassName), ...);
  return names;
}

std::vector<std::string> registeredPageClasses() {
  PageRegistry registry;
  PageCatalogue::registerAll(registry);
  return registeredAmongLinks(registry, std::make_index_sequence<std::variant_size_v<PageLink>>());
}

// The pages are shared out over a few application runs, so that each run
// stays well inside its time limit.
constexpr int kRuns = 4;

std::vector<std::string> pagesOfRun(int run) {
  const auto all = registeredPageClasses();
  std::vector<std::string> pages;
  for (std::size_t index = run; index < all.size(); index += kRuns) pages.push_back(all[index]);
  return pages;
}

// Controllers the catalogue registers whose own view stays empty by design:
// the locator a page embeds for the rider's position, the right menu,
// whose drop-down is shown over the side-menu container's content, and the
// navigation page, a white page with only its bar. They still open by name
// and go back; there is nothing of theirs to draw.
const std::set<std::string> kControllersWithoutAScreen = {"MapLocationViewController", "RightMenuViewController",
                                                          "NavigationPage"};

// The top page's view in a view-tree dump: the view beside the navigation bar.
const Json* pageViewIn(const Json& node) {
  const auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return nullptr;
  const auto isBar = [](const Json& child) { return child.value("class", "") == "NavigationBar"; };
  if (std::any_of(children->begin(), children->end(), isBar)) {
    for (const Json& child : *children) {
      if (!isBar(child)) return &child;
    }
  }
  for (const Json& child : *children) {
    if (const Json* found = pageViewIn(child)) return found;
  }
  return nullptr;
}

bool isShown(const Json& view) { return !view.value("hidden", false) && view.value("alpha", 1.0) > 0; }

// Visible views under the view, whose frames lie on the screen.
int shownViewsUnder(const Json& view) {
  int count = 0;
  if (const auto children = view.find("children"); children != view.end() && children->is_array()) {
    for (const Json& child : *children) {
      if (!isShown(child)) continue;
      const Json frame = child.value("frame", Json::array());
      const bool onScreen = frame.size() == 4 && frame[2].get<double>() > 0 && frame[3].get<double>() > 0 &&
                            frame[0].get<double>() < 320 && frame[1].get<double>() < 568;
      count += (onScreen ? 1 : 0) + shownViewsUnder(child);
    }
  }
  return count;
}

// Pixels (of the 640 x 1136 screenshots) in which two pictures differ clearly.
int differingPixels(const PngPixels& one, const PngPixels& other) {
  int count = 0;
  for (int y = 0; y < one.height(); ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const auto a = one.at(x, y);
      const auto b = other.at(x, y);
      if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > 60) ++count;
    }
  }
  return count;
}

// Every registered page, opened by its class name with no options in the
// built application against bus-sim: it opens, stays on top, draws and goes
// back to the home page without a crash.
class EveryPageOpensIntegrationTest : public ::testing::TestWithParam<int> {
 protected:
  // Opens each page from the home page in turn and goes back; a screenshot
  // and a dump of each, and of the home page to compare with.
  std::string scriptFor(const std::vector<std::string>& pages) const {
    const std::string home = "expect title=\"" + appTitle + "\"\n";
    std::string script = "wait 3\n" + home + "shot home.png\ndump home.json\n";
    for (const auto& page : pages) {
      script += "open " + page + "\nwait 1\nshot " + page + ".png\ndump " + page + ".json\nback\n" + home;
    }
    return script;
  }

  HeadlessAppRun app;
  const std::string appTitle = app.config().value("AppTitle", "");
};

TEST_P(EveryPageOpensIntegrationTest, EachPageOpensByItsClassNameDrawsAndGoesBack) {
  const auto pages = pagesOfRun(GetParam());
  ASSERT_FALSE(pages.empty());
  ASSERT_FALSE(appTitle.empty());

  const HeadlessAppRun::Result run = app.run(scriptFor(pages));
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

  const PngPixels home((app.shots() / "home.png").string());
  ASSERT_TRUE(home.loaded());
  for (const auto& page : pages) {
    const PngPixels shot((app.shots() / (page + ".png")).string());
    ASSERT_TRUE(shot.loaded()) << page;
    EXPECT_GT(differingPixels(shot, home), 640 * 40) << page << " does not cover the home page";
    const Json tree = Json::parse(readFile(app.shots() / (page + ".json")), nullptr, false);
    const Json* pageView = pageViewIn(tree);
    ASSERT_NE(pageView, nullptr) << page << ": no page beside the navigation bar in " << tree.dump();
    EXPECT_TRUE(isShown(*pageView)) << page;
    if (kControllersWithoutAScreen.count(page) == 0) {
      EXPECT_GT(shownViewsUnder(*pageView), 0) << page << " shows no view of its own: " << pageView->dump();
    }
  }
}

TEST(EveryPageOpensCoverageTest, ThePagesWithoutAScreenOfTheirOwnAreRegisteredPages) {
  const auto all = registeredPageClasses();
  for (const auto& page : kControllersWithoutAScreen) {
    EXPECT_NE(std::find(all.begin(), all.end(), page), all.end()) << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, EveryPageOpensIntegrationTest, ::testing::Range(0, kRuns));

}  // namespace
