/*
 * Runs the shared downloader over real loopback sockets, with an HTTP server on a thread of the
 * same process. A test may first leave part of the file in the temporary folder; it then starts a
 * download and turns the network loop until the receiver holds a result. What is checked is the
 * file on disk and, where ranges matter, the Range headers the server wrote down.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "FileDownloader.h"
#include "RealNetworkLoop.h"
#include "TestEnvironment.h"

namespace {

// A loopback file server whose file the library serves with ranges, writing
// down the Range header of every request.
class RangeServer {
 public:
  explicit RangeServer(std::string body) : body_(std::move(body)) {
    server_.Get("/files/base.pvf", [this](const httplib::Request& request, httplib::Response& response) {
      {
        // The handler runs on a thread of the server while the test reads the list from its own.
        std::lock_guard lock(mutex_);
        ranges_.push_back(request.get_header_value("Range"));
      }
      response.set_content(body_, "application/octet-stream");
    });
    server_.Get("/files/missing.pvf", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such file", "text/plain");
    });
    // The port is bound before the thread starts, so url() is right once the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~RangeServer() {
    // stop() makes the listening call return; without it join() would wait forever.
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> ranges() {
    std::lock_guard lock(mutex_);
    return ranges_;
  }

 private:
  std::string body_;
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> ranges_;
};

// The result stays empty until the download ends, which is what run() waits for.
class Outcome : public net::FileDownloadReceiver {
 public:
  void downloadDidProgress(net::FileDownload&, std::uint64_t got, std::uint64_t whole) override {
    received = got;
    expected = whole;
  }
  void downloadDidFinish(net::FileDownload&, bool, const std::string&) override { result = "finished"; }
  void downloadDidFail(net::FileDownload&, const std::string&) override { result = "failed"; }

  std::string result;
  std::uint64_t received = 0;
  std::uint64_t expected = 0;
};

std::string bytes(std::size_t size) {
  std::string made(size, '\0');
  // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, byte 256 is
  // 1793 mod 256 = 1. A rest joined at the wrong place therefore shows.
  for (std::size_t i = 0; i < size; ++i) made[i] = static_cast<char>(i * 7 + i / 251);
  return made;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FileDownloaderIntegrationTest : public ::testing::Test {
 protected:
  // The downloader's transport pumps on the test's loop: it goes first.
  ~FileDownloaderIntegrationTest() override { net::FileDownloader::resetShared(); }

  void run(const std::string& url) {
    outcome = std::make_shared<Outcome>();
    net::FileDownloader::shared().start(url, folder.path().string(), outcome);
    // If nothing ends within 10 seconds the result is still empty, and the test's comparison fails
    // instead of hanging.
    network.loop().runUntil([&] { return !outcome->result.empty(); }, 10);
  }

  // Declared before the server, which is built from it.
  const std::string whole = bytes(300000);
  RangeServer server{whole};
  TemporaryFolder folder;
  std::shared_ptr<Outcome> outcome;
  RealNetworkLoop network;
};

TEST_F(FileDownloaderIntegrationTest, APartialFileIsContinuedWithARangeRequest) {
  std::ofstream(folder.file("base.pvf"), std::ios::binary) << whole.substr(0, 120000);
  run(server.url("/files/base.pvf"));
  EXPECT_EQ(outcome->result, "finished");
  // The count includes the 120000 bytes already on disk, not just the 180000 that were sent.
  EXPECT_EQ(outcome->received, whole.size());
  EXPECT_EQ(outcome->expected, whole.size());
  EXPECT_TRUE(contents(folder.file("base.pvf")) == whole);
  EXPECT_EQ(server.ranges(), std::vector<std::string>{"bytes=120000-"});
}

TEST_F(FileDownloaderIntegrationTest, AFreshFileIsAskedWhole) {
  run(server.url("/files/base.pvf"));
  EXPECT_EQ(outcome->result, "finished");
  EXPECT_TRUE(contents(folder.file("base.pvf")) == whole);
  // httplib gives an empty string for an absent header, so this means one request without a Range.
  EXPECT_EQ(server.ranges(), std::vector<std::string>{""});
}

TEST_F(FileDownloaderIntegrationTest, AMissingFileFailsWithoutWritingTheErrorPage) {
  run(server.url("/files/missing.pvf"));
  EXPECT_EQ(outcome->result, "failed");
  EXPECT_FALSE(std::filesystem::exists(folder.file("missing.pvf")));
}

TEST_F(FileDownloaderIntegrationTest, NoServerIsAFailure) {
  // Relies on nothing listening on port 1 of the loopback address.
  run("http://127.0.0.1:1/files/base.pvf");
  EXPECT_EQ(outcome->result, "failed");
}

}  // namespace
