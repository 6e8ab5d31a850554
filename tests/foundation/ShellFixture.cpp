/*
 * Gives each shell test a fresh application: shared objects are reset, the data folder is a
 * temporary one, and configuration, version file and quiet replies are in place before anything
 * starts. launch() starts the application, and content() and topPage() then walk from its side
 * menu to the page on top. Replies for start-up requests have to be scripted before launch(),
 * which already runs due work.
 */
#include "ShellFixture.h"

#include "AudioSession.h"
#include "BusServiceUrls.h"
#include "Config.h"
#include "DataFolder.h"
#include "MapEngine.h"
#include "PageRegistry.h"
#include "SharingKit.h"
#include "share/ShareOutbox.h"
#include "ui/Application.h"
#include "ui/SideMenuController.h"

#include <algorithm>

namespace {

// CityCode is repeated as a literal in versionUrl(), so the two have to change together.
Json defaultConfig() {
  return Json{{"SERVERURL", "http://bus.test/"}, {"ADServiceURL", "http://ad.test/"}, {"AppTitle", "测试公交"},
              {"AppName", "Zuvivudo"}, {"CityCode", "320100"}, {"BaiduMapKey", "map-key"}};
}

}  // namespace

ShellFixture::ShellFixture() {
  ui::Application::resetShared();
  PageRegistry::resetShared();
  platform::AudioSession::resetShared();
  platform::SharingKit::resetShared();
  platform::MapEngine::resetShared();
  DataFolder::setCurrent(data_.path().string());
  // An empty object leaves the defaults as they are. This must precede the scripted replies below,
  // whose URLs are built on the configured server.
  useConfigWith(Json::object());
  writeConfigPlist(Config::resourcesDirectory() + "/Info.plist", Json{{"CFBundleShortVersionString", kInstalledVersion}});
  // Quiet defaults; tests script the replies they look at.
  transport().reply(newsUrl(), "[]");
  transport().reply(BusServiceUrls::Query_GetButtonName(), "null");
}

ShellFixture::~ShellFixture() {
  // The application and its pages go before the run loop they scheduled on.
  delegate.reset();
  ui::Application::resetShared();
  PageRegistry::resetShared();
}

// Starts from the defaults each time, so calls do not add up: after one call with AppName and
// another with CityCode, AppName has its default again.
void ShellFixture::useConfigWith(const Json& keys) {
  Json config = defaultConfig();
  config.update(keys);
  useConfig(config);
}

std::shared_ptr<AppDelegate> ShellFixture::launch() {
  delegate = AppDelegate::startApplication(ui::Application::shared());
  loop().runDue();
  return delegate;
}

// Null before launch(), without a side menu, or when its content is not a navigation controller.
// Tests that push pages need launch() first.
std::shared_ptr<ui::NavigationController> ShellFixture::content() const {
  if (!delegate || !delegate->sideMenu()) return nullptr;
  return std::dynamic_pointer_cast<ui::NavigationController>(delegate->sideMenu()->contentViewController());
}

std::shared_ptr<ui::ViewController> ShellFixture::topPage() const {
  auto navigation = content();
  return navigation ? navigation->topViewController() : nullptr;
}

std::string ShellFixture::allRoutesUrl() { return BusServiceUrls::Require_AllRouteData(); }

std::string ShellFixture::versionUrl() { return BusServiceUrls::UpdateIOS(kInstalledVersion, "320100"); }

std::string ShellFixture::newsUrl() { return BusServiceUrls::Query_ByNewInfoPartNP(1); }

std::vector<std::filesystem::path> ShellFixture::outbox() {
  std::vector<std::filesystem::path> files;
  std::error_code ignored;
  // With an error code a missing folder gives an empty range instead of an exception, so "nothing
  // shared yet" is an empty list. Directory order is unspecified, hence the sort.
  for (const auto& entry : std::filesystem::directory_iterator(share::ShareOutbox::folder(), ignored)) {
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::shared_ptr<std::vector<std::shared_ptr<StandInPage>>> registerStandIns(const std::vector<std::string>& classNames) {
  auto opened = std::make_shared<std::vector<std::shared_ptr<StandInPage>>>();
  for (const auto& name : classNames) {
    // The maker outlives this loop, so it holds a copy of the name and a share of the list. That
    // list in turn keeps the opened pages alive for the test.
    PageRegistry::shared().add(name, [opened, name](const PageLink& link) -> std::shared_ptr<ui::ViewController> {
      std::shared_ptr<StandInPage> page = name == EachBusListPageLink::kClassName
                                              ? std::make_shared<standin::EachBusListPage>(link)
                                              : std::make_shared<StandInPage>(link);
      page->setTitle(name);
      opened->push_back(page);
      return page;
    });
  }
  return opened;
}
