#pragma once

// The headless application a page benchmark runs in: a configuration whose
// service root is the given one, the main run loop on the given clock, the
// transport made for that loop, an in-memory store, the project's images,
// and a key window showing a navigation stack. Everything is put back when
// the world goes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Clock.h"
#include "Config.h"
#include "HttpClient.h"
#include "KeyValueStore.h"
#include "RunLoop.h"
#include "Transport.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

class HeadlessPageWorld {
 public:
  using TransportMaker = std::function<std::shared_ptr<net::Transport>(platform::RunLoop&)>;

  HeadlessPageWorld(const std::string& serviceRoot, std::shared_ptr<platform::Clock> clock,
                    const TransportMaker& makeTransport) {
    folder_ = std::filesystem::temp_directory_path() / ("busrider-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "Config.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>SERVERURL</key><string>" << serviceRoot << "</string>"
        << "</dict></plist>\n";
    Config::setResourcesDirectory(folder_.string());
    Config::resetForTesting();
    ui::Image::setSearchPath(BUSRIDER_SOURCE_DIR "/Resources/images");

    loop_ = std::make_shared<platform::RunLoop>(std::move(clock));
    platform::RunLoop::setMain(loop_);
    net::HttpClient::setTransport(makeTransport(*loop_));
    store::KeyValueStore::setShared(std::make_shared<store::KeyValueStore>(":memory:"));

    ui::Application::resetShared();
    window_ = std::make_shared<ui::Window>();
    window_->makeKeyAndVisible();
    navigation_ = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    window_->setRootViewController(navigation_);
  }

  ~HeadlessPageWorld() {
    navigation_.reset();
    window_.reset();
    ui::Application::resetShared();
    store::KeyValueStore::setShared(nullptr);
    net::HttpClient::setTransport(nullptr);
    platform::RunLoop::setMain(nullptr);
    Config::resetForTesting();
    std::filesystem::remove_all(folder_);
  }
  HeadlessPageWorld(const HeadlessPageWorld&) = delete;
  HeadlessPageWorld& operator=(const HeadlessPageWorld&) = delete;

  // Pushes the page and lets it load and send what it sends at once.
  void show(const std::shared_ptr<ui::ViewController>& page) {
    navigation_->pushViewController(page, false);
    loop_->runDue();
  }

  platform::RunLoop& loop() { return *loop_; }
  ui::Window& window() { return *window_; }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<platform::RunLoop> loop_;
  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::NavigationController> navigation_;
};
