/*
 * Downloads one file from a local server through Network::DownloadFile and compares three things:
 * the bytes on disk, the progress and failure callbacks, and the requests the server logged. A
 * download asks for the length with a HEAD and then, unless the file is already complete, sends a
 * GET for a range that starts at the length on disk. What a broken download leaves behind is
 * therefore the starting point of the next Start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend_fixture.h"
#include "game/online/backend/config.h"

using testing_support::BackendServer;

namespace {

class DownloadTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // The repeating alphabet makes a piece written at a wrong offset visible: byte 1200 is 'e'
    // (1200 % 26 = 4), while byte 0 is 'a'.
    for (int i = 0; i < 5000; ++i) content += static_cast<char>('a' + i % 26);
    server.ServeFile("kv", "uploadfiles/bundle.ab", content);
    url = server.baseUrl() + "/uploadfiles/bundle.ab";
    url.replace(url.find("localhost"), 9, "kv.localhost");
    path = dir / "dl/bundle.ab";
  }
  void Start() {
    Network::instance.DownloadFile(
        url, path, [this](int64_t done, int64_t total) { reports.emplace_back(done, total); },
        [this](const std::string& why) { failures.push_back(why); });
  }
  // Looks at whatever the two lists hold, so a test that calls Start again after a failure has to
  // clear failures first, or the wait ends at once.
  bool Finished() const {
    return !failures.empty() || (!reports.empty() && reports.back().first == reports.back().second);
  }
  std::string OnDisk() const {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // Opening the stream truncates, so this also replaces a longer or complete file left by an
  // earlier download.
  void WritePartial(const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  std::string content, url, path;
  std::vector<std::pair<int64_t, int64_t>> reports;
  std::vector<std::string> failures;
};

TEST_F(DownloadTest, AFreshDownloadReportsProgressAndEndsWithTheWholeFile) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(reports.back(), (std::pair<int64_t, int64_t>(5000, 5000)));
  EXPECT_EQ(OnDisk(), content);
  auto log = server.Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].method, "HEAD");
  // The range ends at the total length, one past the last byte index 4999; HTTP lets a server cut
  // such a range at the end of the file.
  EXPECT_EQ(log[1].range, "bytes=0-5000");
}

TEST_F(DownloadTest, APartialFileContinuesFromItsLength) {
  WritePartial(content.substr(0, 1200));
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_EQ(OnDisk(), content);
  EXPECT_EQ(server.Log().back().range, "bytes=1200-5000");
}

TEST_F(DownloadTest, ACompleteFileIsReportedOnceWithoutAGet) {
  WritePartial(content);
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(server.Log().size(), 1u);  // the HEAD only
}

// Faults that make the partial file useless restart the download from its first byte.
TEST_F(DownloadTest, TheFileStartsAgainWhenTheServerIgnoresTheRangeHasNoLengthOrTheFileIsTooLong) {
  struct Case {
    std::string partial;
    BackendServer::Fault fault;
  };
  // The first two faults last for two requests, the HEAD and the GET. Appending to WRONG-PREFIX
  // would keep its 12 bytes at the front, so the comparison with content shows whether the file
  // was really restarted. The third case needs no fault: 6000 bytes on disk already exceed the
  // 5000 on the server.
  const std::vector<Case> cases = {
      {"WRONG-PREFIX", {.ignoreRange = true, .times = 2}},
      {"WRONG-PREFIX", {.noContentLength = true, .times = 2}},
      {std::string(6000, 'z'), {}},
  };
  for (const Case& c : cases) {
    reports.clear();
    failures.clear();
    server.ClearFaults();
    WritePartial(c.partial);
    server.AddFault("uploadfiles/bundle.ab", c.fault);
    Start();
    ASSERT_TRUE(RunUntil([&] { return Finished(); }));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(OnDisk(), content);
    EXPECT_EQ(reports.back().first, 5000);
  }
}

TEST_F(DownloadTest, FailuresAreReportedAndThePartialFileStays) {
  server.AddFault("uploadfiles/bundle.ab", {.status = 404});
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_TRUE(reports.empty());

  failures.clear();
  WritePartial(content.substr(0, 100));
  server.AddFault("uploadfiles/bundle.ab", {.times = 1});    // the HEAD passes
  server.AddFault("uploadfiles/bundle.ab", {.drop = true});  // the GET breaks off
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_EQ(OnDisk(), content.substr(0, 100));
}

TEST_F(DownloadTest, PauseStopsADownloadWithoutAReport) {
  content.assign(4 << 20, 'q');
  server.ServeFile("kv", "uploadfiles/bundle.ab", content);
  Start();
  // Two logged requests mean the GET has reached the server, so the pause falls after the length
  // check.
  ASSERT_TRUE(RunUntil([&] { return server.Log().size() >= 2; }));
  Network::instance.Pause = true;
  // One frame lets the client act on the pause; from then on the number of reports must stand
  // still.
  Frame();
  size_t seen = reports.size();
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(reports.size(), seen);
  EXPECT_TRUE(failures.empty());
  EXPECT_LE(std::filesystem::file_size(path), content.size());
  Network::instance.Pause = false;
  Start();  // resumes from what arrived
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_EQ(OnDisk(), content);
}

// A server that sends part of the file and then nothing: the download fails once no byte has
// come for the timeout (one second here), and what came stays for the resume.
TEST_F(DownloadTest, AStalledDownloadFailsAfterItsTimeoutAndKeepsWhatCame) {
  server.AddFault("uploadfiles/bundle.ab", {.times = 1});  // the HEAD passes
  server.AddFault("uploadfiles/bundle.ab", {.stallAfter = 1200});
  Start();
  // The larger limit leaves room for the timeout itself to run out.
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 20000));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("no byte arrived"), std::string::npos) << failures[0];
  EXPECT_EQ(OnDisk(), content.substr(0, 1200));
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), (std::pair<int64_t, int64_t>(1200, 5000)));
  // The last report stays at 1200 of 5000, which does not count as finished, so clearing the
  // failures is enough here.
  failures.clear();
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(OnDisk(), content);
  EXPECT_EQ(server.Log().back().range, "bytes=1200-5000");
}

}  // namespace
