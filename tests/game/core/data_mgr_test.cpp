#include "game/core/data_mgr.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(DataMgrTest, VersionTagIsFDashRecordVersion) {
  DataMgr::playerData = PlayerData{};
  EXPECT_EQ(DataMgr::GetVer(), "F-0");
}

TEST(DataMgrThreaded, AttributionFieldsAreWrittenOnAnotherThread) {
  std::thread sdk([] {
    DataMgr::adid = "ad-123";
    DataMgr::chanel = "facebook";
    DataMgr::isOrganic = false;
    DataMgr::isFinshCallBack = true;
  });
  // The main thread may read at any time; the reads must not race with the writes.
  for (int i = 0; i < 100; ++i) (void)(DataMgr::adid.Get().size() + DataMgr::isOrganic.load());
  sdk.join();
  EXPECT_EQ(DataMgr::adid.Get(), "ad-123");
  EXPECT_EQ(static_cast<std::string>(DataMgr::chanel), "facebook");
  EXPECT_FALSE(DataMgr::isOrganic);
  DataMgr::adid = "";
  DataMgr::chanel = "";
  DataMgr::isOrganic = true;
  DataMgr::isFinshCallBack = false;
}

}  // namespace
