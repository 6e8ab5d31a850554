/*
 * Drives the downloader through a fake transport, so that each test decides the status, offset,
 * total size and bytes of a reply and when it ends. A test may put a partial file in the temporary
 * folder, starts a download, checks the offset asked for and plays the reply. The outcome is read
 * from the file on disk and from the receiver's log of reports. Together the tests fix when a
 * partial file is continued, kept, replaced or thrown away. With a file kind given, the content
 * must fit that kind as well as the stated size.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FakeDownloadTransport.h"
#include "FileDownloader.h"
#include "TestEnvironment.h"
#include "map/MapDataFileWriter.h"
#include "mapkit/MapDataFile.h"
#include "server/FaultInjector.h"

namespace fs = std::filesystem;

namespace {

// Writes down every report as a line.
class ReportLog : public net::FileDownloadReceiver {
 public:
  void downloadDidReceiveResponse(net::FileDownload&) override { lines.push_back("response"); }
  void downloadDidProgress(net::FileDownload&, std::uint64_t received, std::uint64_t expected) override {
    lines.push_back("progress " + std::to_string(received) + "/" + std::to_string(expected));
  }
  void downloadDidFinish(net::FileDownload&, bool success, const std::string& path) override {
    // Only the file name is logged, as the temporary folder's path differs from run to run.
    lines.push_back(std::string("finish ") + (success ? "1 " : "0 ") + fs::path(path).filename().string());
  }
  void downloadDidFail(net::FileDownload&, const std::string&) override { lines.push_back("fail"); }

  std::vector<std::string> lines;
};

class FileDownloaderTest : public HeadlessTest {
 protected:
  // The members are initialized before this body runs, so the transport already exists here.
  FileDownloaderTest() { net::FileDownloader::shared().setTransport(transport); }

  // The default URL carries a query, which must not become part of the file name.
  std::shared_ptr<net::FileDownload> start(const std::string& url = "http://files.test/maps/base.pvf?x=1",
                                           net::FileKind kind = {}) {
    return net::FileDownloader::shared().start(url, folder.path().string(), log, std::move(kind));
  }
  // The temporary stream closes at the end of the statement, so the bytes are on disk before a
  // download looks at them. Earlier content is truncated.
  void write(const std::string& bytes) { std::ofstream(folder.file("base.pvf"), std::ios::binary) << bytes; }
  std::string contents() const {
    std::ifstream in(folder.file("base.pvf"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  TemporaryFolder folder;
  std::shared_ptr<FakeDownloadTransport> transport = std::make_shared<FakeDownloadTransport>();
  std::shared_ptr<ReportLog> log = std::make_shared<ReportLog>();
};

TEST_F(FileDownloaderTest, AFreshFileIsNamedByTheUrlAndReportsAsItGrows) {
  auto download = start();
  ASSERT_EQ(transport->started().size(), 1u);
  EXPECT_EQ(transport->started()[0].offset, 0u);
  EXPECT_TRUE(download->isRunning());
  transport->respond(200, 0, 6);
  transport->send("abc");
  transport->send("def");
  transport->end();
  EXPECT_EQ(contents(), "abcdef");
  EXPECT_FALSE(download->isRunning());
  EXPECT_EQ(log->lines, (std::vector<std::string>{"response", "progress 3/6", "progress 6/6", "finish 1 base.pvf"}));
}

TEST_F(FileDownloaderTest, APartialFileIsContinuedFromItsEnd) {
  write("abc");
  start();
  // The offset is the size of the file already there, 3 bytes.
  EXPECT_EQ(transport->started()[0].offset, 3u);
  transport->respond(206, 3, 6);
  transport->send("def");
  transport->end();
  EXPECT_EQ(contents(), "abcdef");
  EXPECT_EQ(log->lines.back(), "finish 1 base.pvf");
}

TEST_F(FileDownloaderTest, AServerThatIgnoresTheRangeStartsTheFileAfresh) {
  write("xyz");
  start();
  // A 200 carries the file from its first byte. Adding it to the 3 bytes on disk would give
  // "xyzabcdef".
  transport->respond(200, 0, 6);
  transport->send("abcdef");
  transport->end();
  EXPECT_EQ(contents(), "abcdef");
}

// Servers answer a range from a whole file's end as not satisfiable, or as
// an empty part of a file of that size.
TEST_F(FileDownloaderTest, AWholeFileAnsweredThatNothingIsLeftIsFinished) {
  for (const int status : {416, 206}) {
    write("abcdef");
    start();
    // Both replies state a total of 6, the size of the file on disk, and bring no bytes. The 206
    // starts at offset 6, right at the end.
    transport->respond(status, status == 206 ? 6 : 0, 6);
    transport->end();
    EXPECT_EQ(contents(), "abcdef");
    EXPECT_EQ(log->lines.back(), "finish 1 base.pvf") << status;
  }
}

TEST_F(FileDownloaderTest, RepliesThatAreNotTheFileFailAndLeaveThePartialFile) {
  // With 3 bytes on disk the request asks from offset 3. So the 206 at offset 1 does not fit, a
  // 416 for a file of 100 bytes does not mean that ours is whole, and the last three replies state
  // no size.
  struct Case {
    int status;
    std::uint64_t offset;
    std::uint64_t total;
  };
  // A reply that states no size cannot be told whole, so it is not taken either.
  for (const Case& reply : {Case{404, 0, 100}, Case{500, 0, 100}, Case{206, 1, 100}, Case{416, 0, 100}, Case{416, 0, 0},
                            Case{200, 0, 0}, Case{206, 3, 0}}) {
    write("abc");
    log->lines.clear();
    start();
    transport->respond(reply.status, reply.offset, reply.total);
    transport->send("<html>error</html>");
    transport->end();
    EXPECT_EQ(contents(), "abc") << reply.status;
    // The reply is turned down at its header: not even "response" is logged, and the body sent
    // afterwards is dropped.
    EXPECT_EQ(log->lines, std::vector<std::string>{"fail"}) << reply.status;
  }
}

// A map file begins with "PVF1": a 200 whose body does not (the server's
// error text, a garbage body of the size it stated) never replaces the
// partial file, and a partial file that does not is started afresh.
TEST_F(FileDownloaderTest, AFileIsTakenOnlyWhenItBeginsWithItsKindsLeadingBytes) {
  const std::string garbage("<<garbage>>\x01\x02{\"RouteList\":[{", 28);
  write("PVF1ab");
  // The second field of the kind is left empty here, so these cases turn on the leading bytes and
  // the stated size.
  start("http://files.test/maps/base.pvf", {"PVF1", {}});
  EXPECT_EQ(transport->started().back().offset, 6u);
  transport->respond(200, 0, garbage.size());
  transport->send(garbage);
  transport->end();
  EXPECT_EQ(contents(), "PVF1ab");
  // The header was acceptable, hence "response". The first bytes are judged before any progress is
  // reported, hence no progress line.
  EXPECT_EQ(log->lines, (std::vector<std::string>{"response", "fail"}));

  log->lines.clear();
  start("http://files.test/maps/base.pvf", {"PVF1", {}});
  // The length matches, but two bytes are too few to hold "PVF1", so the end of the reply must
  // fail it too.
  transport->respond(200, 0, 2);
  transport->send("PV");
  transport->end();
  EXPECT_EQ(contents(), "PVF1ab");
  EXPECT_EQ(log->lines.back(), "fail");

  write(garbage);
  log->lines.clear();
  start("http://files.test/maps/base.pvf", {"PVF1", {}});
  // The 28 bytes on disk do not begin with "PVF1", so the file is asked for from the start and not
  // from offset 28.
  EXPECT_EQ(transport->started().back().offset, 0u);
  transport->respond(200, 0, 8);
  // The leading bytes arrive split over two pieces. The first two cannot be judged yet, so no
  // "progress 2/8" is logged, just the 8/8 once all four are there.
  transport->send("PV");
  transport->send("F1abcd");
  transport->end();
  EXPECT_EQ(contents(), "PVF1abcd");
  EXPECT_EQ(log->lines, (std::vector<std::string>{"response", "progress 8/8", "finish 1 base.pvf"}));
}

// A map data file: four sections of bytes that differ from place to place.
std::string mapFile(std::size_t sectionBytes) {
  std::vector<std::string> sections;
  for (char kind = 'a'; kind < 'e'; ++kind) {
    std::string section(sectionBytes, kind);
    // Every seventh byte is a counter: byte 7 holds 1, byte 14 holds 2, wrapping after 256 steps.
    // Bytes moved to another place thus differ from the right ones.
    for (std::size_t i = 0; i < section.size(); i += 7) section[i] = static_cast<char>(i / 7);
    sections.push_back(section);
  }
  return bussim::MapDataFileWriter::write(sections);
}

// A good first MiB of a map file is kept against every reply that is not
// the whole map file, until one is.
TEST_F(FileDownloaderTest, NoReplyButTheWholeMapFileReplacesAPartialOne) {
  const std::string whole = mapFile(400 * 1024);
  const std::string partial = whole.substr(0, 1024 * 1024);
  std::string corrupted = whole;
  // One flipped bit leaves the length and the beginning as they were, so the content itself has to
  // be checked to notice it.
  corrupted[whole.size() / 2] ^= 1;
  // The first body is 4 + 8 + 16 = 28 bytes, as stated, and carries 28 (0x1c) as its length, so a
  // look at magic and length alone would accept it. The last one brings 44 bytes where 28 are
  // stated.
  const FakeDownloadTransport::WholeReply replies[] = {
      {"the magic and a matching length", 28, "PVF1" + std::string("\x1c\0\0\0\0\0\0\0", 8) + std::string(16, 'x'), ""},
      {"cut short", whole.size(), whole.substr(0, whole.size() / 2), "transfer closed with outstanding data"},
      {"garbage", 28, bussim::FaultInjector::garbage().body, ""},
      {"every byte but one changed", whole.size(), corrupted, ""},
      {"longer than it states", 28, "PVF1" + std::string(40, 'x'), ""},
  };
  // A hidden sibling of the download folder, not a file inside it. The checks look only for its
  // absence, so this path must match the one the downloader uses.
  const fs::path aside = folder.path().parent_path() / ("." + folder.path().filename().string() + ".incoming");
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.name);
    write(partial);
    log->lines.clear();
    start("http://files.test/maps/base.pvf", mapkit::MapDataFile::kind());
    EXPECT_EQ(transport->started().back().offset, partial.size());
    transport->play(reply);
    // EXPECT_TRUE on the comparison keeps a failure from printing a megabyte of bytes.
    EXPECT_TRUE(contents() == partial);
    EXPECT_EQ(log->lines.back(), "fail");
    EXPECT_FALSE(fs::exists(aside)) << "nothing is left aside";
  }

  // Paused while the whole file comes again: the partial file stays too.
  auto download = start("http://files.test/maps/base.pvf", mapkit::MapDataFile::kind());
  transport->respond(200, 0, whole.size());
  transport->send(whole.substr(0, 2 * 1024 * 1024));
  // No end() has come, so whatever arrived must not take the partial file's place.
  download->cancel();
  EXPECT_TRUE(contents() == partial);
  EXPECT_FALSE(fs::exists(aside));

  // None of the failed or cancelled attempts may stand in the way of a good reply.
  start("http://files.test/maps/base.pvf", mapkit::MapDataFile::kind());
  transport->respond(200, 0, whole.size());
  transport->send(whole);
  transport->end();
  EXPECT_TRUE(contents() == whole);
  EXPECT_EQ(log->lines.back(), "finish 1 base.pvf");
  EXPECT_FALSE(fs::exists(aside));
}

// A partial file whose rest does not make the map file (a partial file of
// another version, a rest of another file) can never be continued whole.
TEST_F(FileDownloaderTest, AContinuedFileWithEveryByteThatIsNotWholeIsStartedAfresh) {
  const std::string whole = mapFile(1000);
  write(whole.substr(0, 100));
  start("http://files.test/maps/base.pvf", mapkit::MapDataFile::kind());
  transport->respond(206, 100, whole.size());
  // The filler brings the file to exactly its stated size, so the size is right and only the
  // content is wrong.
  transport->send(std::string(whole.size() - 100, 'x'));
  transport->end();
  EXPECT_EQ(log->lines.back(), "fail");
  // The file is removed, unlike one that ends short: it has no missing bytes left to ask for, and
  // keeping it would make each later try fail the same way.
  EXPECT_FALSE(fs::exists(folder.file("base.pvf")));
  start("http://files.test/maps/base.pvf", mapkit::MapDataFile::kind());
  EXPECT_EQ(transport->started().back().offset, 0u);
}

TEST_F(FileDownloaderTest, AReplyThatEndsShortIsAFailureKeepingWhatCame) {
  start();
  transport->respond(200, 0, 10);
  transport->send("abcd");
  transport->end();
  // The 4 bytes stay, so that a later start can ask for the rest from offset 4.
  EXPECT_EQ(contents(), "abcd");
  EXPECT_EQ(log->lines.back(), "fail");
}

TEST_F(FileDownloaderTest, ACancelledDownloadKeepsItsFileAndReportsNoMore) {
  auto download = start();
  transport->respond(200, 0, 10);
  transport->send("abcd");
  download->cancel();
  EXPECT_FALSE(download->isRunning());
  EXPECT_FALSE(transport->isRunning());
  EXPECT_EQ(contents(), "abcd");
  // The last report is still the progress: a cancel is logged neither as a finish nor as a
  // failure.
  EXPECT_EQ(log->lines.back(), "progress 4/10");
}

// As at the program's exit, when the shared downloader goes before the
// package list that still holds a running download.
TEST_F(FileDownloaderTest, ADownloaderThatGoesCancelsTheDownloadsHeldElsewhere) {
  auto downloader = std::make_unique<net::FileDownloader>();
  auto ownTransport = std::make_shared<FakeDownloadTransport>();
  // The test gives its own reference away and keeps a weak one, so expired() shows that nobody
  // holds the transport any more. Each lock() below lasts for one statement only.
  const std::weak_ptr<FakeDownloadTransport> seen = ownTransport;
  downloader->setTransport(std::move(ownTransport));
  auto download = downloader->start("http://files.test/maps/base.pvf", folder.path().string(), log);
  seen.lock()->respond(200, 0, 10);
  seen.lock()->send("abcd");

  downloader.reset();
  EXPECT_TRUE(seen.expired());
  EXPECT_FALSE(download->isRunning());
  // Letting go of the download after its downloader must not reach back into what is gone.
  download.reset();
  EXPECT_EQ(contents(), "abcd");
  EXPECT_EQ(log->lines.back(), "progress 4/10");
}

TEST_F(FileDownloaderTest, AUrlWithoutAFileNameFailsOnTheLoop) {
  // The third URL ends in "..", which as a file name would point out of the download folder; the
  // last has neither scheme nor host.
  for (const std::string url : {"http://files.test/", "http://files.test", "http://files.test/maps/..", "relative"}) {
    log->lines.clear();
    start(url);
    // The failure is not reported from inside start() but on a later turn of the loop, so a caller
    // is never called back before start() returns.
    EXPECT_TRUE(log->lines.empty());
    advance(0.1);
    EXPECT_EQ(log->lines, std::vector<std::string>{"fail"}) << url;
  }
  EXPECT_TRUE(transport->started().empty());
}

}  // namespace
