#pragma once

// The demo city of bus-sim served on a free loopback port, on a thread of
// this process, until destroyed; the fault rates are bus-sim's own
// (--latency-ms and the others), and a request log is written when a path is
// given (--request-log, as the demo run and the tests start it).
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "bus/FeedbackBook.h"
#include "city/CityGenerator.h"
#include "clock/SimClock.h"
#include "server/FaultInjector.h"
#include "server/OverrideDirectory.h"
#include "server/RequestLog.h"
#include "server/SimRouter.h"
#include "server/SimServer.h"

class LoopbackSim {
 public:
  explicit LoopbackSim(bussim::FaultRates faults = {}, const std::filesystem::path& requestLog = {})
      : city_(bussim::CityGenerator({1, {118.78, 32.04}}).generate()),
        router_(city_, feedback_, bussim::OverrideDirectory()),
        faults_(faults, 1),
        clock_(8 * 3600, 1.0),
        log_(requestLog.empty() ? nullptr : std::make_unique<bussim::RequestLog>(requestLog)),
        server_(router_, clock_, faults_, log_.get()),
        port_(server_.bind("127.0.0.1", 0)),
        thread_([this] { server_.run(); }) {}

  ~LoopbackSim() {
    server_.stop();
    thread_.join();
  }
  LoopbackSim(const LoopbackSim&) = delete;
  LoopbackSim& operator=(const LoopbackSim&) = delete;

  bool listening() const { return port_ > 0; }
  // The service root, as Config.plist names it.
  std::string root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  const bussim::DemoCity& city() const { return city_; }
  // The router the server answers with, to time a reply without the transport.
  bussim::SimRouter& router() { return router_; }

 private:
  bussim::DemoCity city_;
  bussim::FeedbackBook feedback_;
  bussim::SimRouter router_;
  bussim::FaultInjector faults_;
  bussim::SimClock clock_;
  std::unique_ptr<bussim::RequestLog> log_;
  bussim::SimServer server_;
  int port_;
  std::thread thread_;
};
