/*
 * Checks the player save from encoding to recovery, working on real files in a temporary data
 * folder. The fixture redirects the data folder, collects logged errors and resets the static
 * player record before and after a test. Helpers build a record with non-default values and alter
 * encoded bytes, with or without renewing the checksum, so a test can choose which check rejects
 * them. The tests then follow the main file and its backup through start-up, fallback, setting
 * aside, failed writes and a killed process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"
#include "game/core/data_mgr.h"
#include "game/core/data_path.h"
#include "game/core/player_data_codec.h"

using engine::Files;

namespace {

using Bytes = std::vector<uint8_t>;

// Gives every field a value unlike its default.
struct Distinct {
  // Counts up over the visited fields, so fields of the same numeric or string type get different
  // values and a swapped pair would be noticed.
  int n = 0;
  // Appending to the default makes the text differ even where the default is not empty. In UTF-8
  // the last letter takes two bytes, so a length counted in characters would be wrong.
  void operator()(const char*, std::string& f) { f += "value-" + std::to_string(++n) + "-ü"; }
  void operator()(const char*, bool& f) { f = !f; }
  void operator()(const char*, int& f) { f = -1000 - ++n; }
  // This value does not fit in 32 bits, so a narrower encoding would lose part of it.
  void operator()(const char*, int64_t& f) { f = 1'700'000'000'000LL + ++n; }
  void operator()(const char*, double& f) { f = 1000.25 + ++n; }
  // The unsorted numbers show that the order of the elements is kept.
  void operator()(const char*, std::vector<double>& f) { f = {3, 1, 2.5, -7}; }
  void operator()(const char*, std::map<double, std::map<double, double>>& f) {
    // Covers a fractional key, a negative key and an empty inner map, which has to come back as a
    // present but empty entry.
    f = {{101, {{-1, 4}, {2, -1}}}, {205.5, {}}, {3, {{7, 8}}}};
  }
  void operator()(const char*, std::map<double, std::vector<BoxSpriteData>>& f) {
    // One box has explicit values and one has its defaults; the next key holds an empty list.
    f[101] = {BoxSpriteData{4, {0.5f, -1.25f, 3}, {1, 1, 1}}, BoxSpriteData{}};
    f[102] = {};
    f[7] = {BoxSpriteData{-1, {1e-8f, 0, -0.0f}, {2, 3, 4}}};
  }
};

PlayerData FullRecord() {
  PlayerData record;
  // Every call starts with a new counter, so two full records are equal to each other.
  PlayerData::VisitFields(record, Distinct{});
  return record;
}

// The common reflected CRC-32, computed bit by bit: start with all ones, invert at the end. The
// ASCII digits 123456789 give 0xCBF43926.
uint32_t Crc32(const Bytes& bytes, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // applied only for a set bit, without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Rewrites the trailing checksum so that only the change itself can make a file unreadable.
Bytes Resealed(Bytes bytes) {
  // The last four bytes hold the checksum and are left out of it. The input must have at least
  // four bytes, or the subtraction wraps around. The value is stored low byte first.
  uint32_t crc = Crc32(bytes, bytes.size() - 4);
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
  return bytes;
}

// The sum is 26. Offset 8 is therefore the low byte of the version, 12 starts the name length, and
// 25 is the last letter of the type name.
constexpr size_t kFirstFieldAt = 8 + 4 + 4 + 10;  // mark, version, type-name length, "PlayerData"

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(dir.path());
    // Many tests cause errors on purpose; the hook still records them in the errors list while the
    // echo is off.
    engine::Log::SetEchoEnabled(false);
    hook = engine::Log::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
      if (type == engine::LogType::Error) errors.push_back(message);
    });
    DataMgr::playerData = PlayerData{};
  }
  void TearDown() override {
    // Failures that a test armed but did not use up would otherwise hit the first write of a later
    // test. The hook has to go as well, because its lambda holds a pointer to this fixture.
    Files::ClearWriteFailuresForTests();
    engine::Log::RemoveHook(hook);
    engine::Log::SetEchoEnabled(true);
    engine::DataFolder::Reset();
    DataMgr::playerData = PlayerData{};
  }
  std::string Main() const { return dir / "PlayerData.txt"; }
  std::string Backup() const { return dir / "PlayerDatabak.txt"; }
  void WriteRecord(const std::string& path, const PlayerData& record) {
    Files::WriteAllBytes(path, EncodePlayerData(record));
  }
  // Empty when the file is missing or cannot be decoded, so tests can compare with nullopt
  // directly.
  std::optional<PlayerData> ReadRecord(const std::string& path) { return DataMgr::LoadDataByBF(path); }
  // The files that a load set aside for `name`, in name order.
  std::vector<std::string> SetAside(const std::string& name) const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().starts_with(name + ".unreadable-")) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so sorting is needed before comparing with a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // One run of the game as far as the save goes: start-up reads it, and the SDK's start-up
  // answer saves at once (a changed record on later runs).
  void Launch() {
    DataMgr::LoadPlayerData();
    DataMgr::playerData.isFirstLoading = false;
    // A failing ASSERT leaves only this function; the calling test goes on with its next
    // statement.
    ASSERT_TRUE(DataMgr::SavePlayerData());
  }

  TempFolder dir;
  std::vector<std::string> errors;
  int hook = 0;
};

TEST_F(SaveFileTest, PathsLieInTheDataFolder) {
  // The paths carry no extension: the main file adds ".txt" and the backup adds "bak.txt".
  EXPECT_EQ(DataPath::PlayerDataFilePath(), dir / "PlayerData");
  EXPECT_EQ(DataPath::LevelConfigFilePath(), dir / "LevelConfig");
  EXPECT_EQ(DataPath::UIPath, "Prefabs/UI/");
}

TEST_F(SaveFileTest, EveryFieldSurvivesASaveAndALoad) {
  const PlayerData full = FullRecord();
  // The round trip in memory comes first, so a failure further down points at the file handling
  // and not at the codec.
  ASSERT_EQ(DecodePlayerData(EncodePlayerData(full)), full);
  DataMgr::playerData = full;
  ASSERT_TRUE(DataMgr::SavePlayerData());
  // Without this reset, a load that did nothing would pass the comparison.
  DataMgr::playerData = PlayerData{};
  DataMgr::LoadPlayerData();
  EXPECT_EQ(DataMgr::playerData, full);
  // These read single members, so they hold independently of how PlayerData compares itself.
  EXPECT_EQ(DataMgr::playerData.dic_boxSprite.at(101)[0].Pos.y, -1.25f);
  EXPECT_EQ(DataMgr::playerData.dic_boxColor.at(101).at(-1), 4);
  EXPECT_EQ(DataMgr::playerData.list_SignInUnlockSprite, (std::vector<double>{3, 1, 2.5, -7}));
}

TEST_F(SaveFileTest, FirstStartGivesAFreshRecordAndWritesNothing) {
  // A leftover value shows that loading replaces the record in memory even when there is no file.
  DataMgr::playerData.coin = 55;
  DataMgr::LoadPlayerData();
  const PlayerData& p = DataMgr::playerData;
  EXPECT_EQ(p.coin, 0);
  EXPECT_EQ(p.curLanguage, 1);
  EXPECT_EQ(p.UnlockHightestLevel, 1);
  EXPECT_EQ(p.probBackNum, 3);
  EXPECT_TRUE(p.isVibrate);
  EXPECT_FALSE(p.isBGMMute);
  EXPECT_FALSE(p.isSoundMute);
  EXPECT_TRUE(p.isFirstLoading);
  EXPECT_EQ(p.version, "1.0.1");
  EXPECT_FALSE(Files::Exists(Main()));
  EXPECT_FALSE(Files::Exists(Backup()));
}

TEST_F(SaveFileTest, StartUpWithAGoodSaveRefreshesTheBackup) {
  PlayerData saved = FullRecord();
  // Both files are readable but differ, so the result shows that the main file wins.
  WriteRecord(Main(), saved);
  WriteRecord(Backup(), PlayerData{});  // an older backup
  DataMgr::LoadPlayerData();
  EXPECT_EQ(DataMgr::playerData, saved);
  EXPECT_EQ(ReadRecord(Backup()), saved);
  // Later changes go to the main file only; the backup keeps the record as read at start-up.
  DataMgr::playerData.coin = 900;
  ASSERT_TRUE(DataMgr::SavePlayerData());
  EXPECT_EQ(ReadRecord(Main())->coin, 900);
  EXPECT_EQ(ReadRecord(Backup()), saved);
}

TEST_F(SaveFileTest, DamagedMainFileFallsBackToTheBackupAndKeepsBoth) {
  PlayerData backup;
  backup.coin = 77;
  WriteRecord(Backup(), backup);
  Files::WriteAllText(Main(), "not a save");
  DataMgr::LoadPlayerData();
  EXPECT_EQ(DataMgr::playerData, backup);
  // The damaged main file is kept aside, the backup stays as it was.
  ASSERT_EQ(SetAside("PlayerData.txt").size(), 1u);
  EXPECT_EQ(Files::ReadAllText(SetAside("PlayerData.txt")[0]), "not a save");
  // The damaged file is moved, not copied, and loading writes no new main file; only the save
  // below creates one.
  EXPECT_FALSE(Files::Exists(Main()));
  EXPECT_EQ(ReadRecord(Backup()), backup);
  ASSERT_TRUE(DataMgr::SavePlayerData());
  EXPECT_EQ(ReadRecord(Main()), backup);
}

TEST_F(SaveFileTest, BothSavesUnreadableOverTwoLaunchesKeepTheRecord) {
  PlayerData record = FullRecord();
  const Bytes good = EncodePlayerData(record);
  Bytes newer = good;
  // Byte 8 is the low byte of the version. With the checksum renewed, the version is the only
  // thing wrong with the file.
  newer[8] = 2;  // format version 2, from a later build of the game
  newer = Resealed(newer);
  Bytes damaged = good;
  // The exclusive or is certain to change the byte, and the checksum is left stale on purpose.
  damaged[damaged.size() / 2] ^= 0x40;
  const struct {
    const char* what;
    Bytes main, backup;
  } cases[] = {
      {"both damaged", damaged, Bytes(good.begin(), good.begin() + good.size() / 2)},
      {"both of a newer version", newer, newer},
      {"newer main, damaged backup", newer, damaged},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty folder, since files kept by the case before would spoil the
    // counts.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    Files::WriteAllBytes(Main(), c.main);
    Files::WriteAllBytes(Backup(), c.backup);
    Launch();
    EXPECT_EQ(DataMgr::playerData.coin, 0) << c.what;  // a fresh record for this run
    // The first launch saves a new main file but no backup. The second reads that file and writes
    // the backup from it. Neither this launch nor the third may set anything aside again or touch
    // the kept files.
    Launch();
    Launch();
    // Both originals are still there, byte for byte, under their own names.
    auto mains = SetAside("PlayerData.txt");
    auto backups = SetAside("PlayerDatabak.txt");
    ASSERT_EQ(mains.size(), 1u) << c.what;
    ASSERT_EQ(backups.size(), 1u) << c.what;
    EXPECT_EQ(Files::ReadAllBytes(mains[0]), c.main) << c.what;
    EXPECT_EQ(Files::ReadAllBytes(backups[0]), c.backup) << c.what;
    EXPECT_EQ(Names().size(), 4u) << c.what;  // the new save, its backup and the two kept files
  }
}

TEST_F(SaveFileTest, ABackupThatCannotBeReadIsKeptBeforeTheRefreshWritesIt) {
  Bytes newer = EncodePlayerData(FullRecord());
  newer[8] = 7;
  newer = Resealed(newer);
  WriteRecord(Main(), PlayerData{});
  // The main file is good, so start-up is going to overwrite this backup; its bytes must be moved
  // away before that happens.
  Files::WriteAllBytes(Backup(), newer);
  DataMgr::LoadPlayerData();
  EXPECT_EQ(ReadRecord(Backup()), PlayerData{});  // refreshed from the main file
  ASSERT_EQ(SetAside("PlayerDatabak.txt").size(), 1u);
  EXPECT_EQ(Files::ReadAllBytes(SetAside("PlayerDatabak.txt")[0]), newer);
  // A second start-up finds both readable and sets nothing more aside.
  DataMgr::LoadPlayerData();
  EXPECT_EQ(SetAside("PlayerDatabak.txt").size(), 1u);
  EXPECT_EQ(SetAside("PlayerData.txt").size(), 0u);
}

TEST_F(SaveFileTest, AFolderAtTheTemporaryNameDoesNotStopSaves) {
  // What an older build or a killed save could leave behind: a folder where the temporary file
  // would go (with something in it), an empty one, and half-written temporaries.
  Files::CreateDirectory(Main() + ".tmp/inner");
  // This empty folder is absent from the final listing, while the one with contents remains there.
  Files::CreateDirectory(Backup() + ".tmp");
  Files::WriteAllText(Main() + ".tmp-123-1", "half a save");
  Files::WriteAllText(Backup() + ".tmp-9-4", "half a backup");
  PlayerData saved;
  saved.coin = 31;
  WriteRecord(Main(), saved);
  DataMgr::LoadPlayerData();
  EXPECT_EQ(DataMgr::playerData, saved);
  // The folder next to the main file is still in the way after the first save, so the second save
  // has to cope with it too.
  for (int coins : {32, 33}) {
    DataMgr::playerData.coin = coins;
    ASSERT_TRUE(DataMgr::SavePlayerData());
    EXPECT_EQ(ReadRecord(Main())->coin, coins);
  }
  DataMgr::LoadPlayerData();
  EXPECT_EQ(DataMgr::playerData.coin, 33);
  // The stale temporaries are gone; the folder with contents is not ours to delete.
  EXPECT_EQ(Names(), (std::vector<std::string>{"PlayerData.txt", "PlayerData.txt.tmp", "PlayerDatabak.txt"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFileTest, BothFilesDamagedGivesAFreshRecord) {
  // A file of zero bytes exists but cannot be decoded, which differs from the first-start case
  // without any file.
  Files::WriteAllText(Main(), "");
  const Bytes good = EncodePlayerData(FullRecord());
  Files::WriteAllBytes(Backup(), Bytes(good.begin(), good.begin() + good.size() / 2));
  DataMgr::playerData.coin = 5;
  DataMgr::LoadPlayerData();
  EXPECT_EQ(DataMgr::playerData, PlayerData{});
  ASSERT_TRUE(DataMgr::SavePlayerData());
  EXPECT_EQ(ReadRecord(Main()), PlayerData{});
}

TEST_F(SaveFileTest, UnreadableFilesCountAsAbsent) {
  const Bytes good = EncodePlayerData(FullRecord());
  auto with = [&](std::function<void(Bytes&)> change) {
    // Each change works on its own copy, so the damage of one case does not reach the next.
    Bytes b = good;
    change(b);
    return b;
  };
  // Writes the number low byte first, the order in which the file stores its integers.
  auto setU32 = [](Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"text", Bytes{'{', '"', 'c', 'o', 'i', 'n', '"', ':', '1', '}'}},
      {"one byte flipped", with([](Bytes& b) { b[b.size() / 2] ^= 0x10; })},
      {"a trailing byte", Resealed(with([](Bytes& b) { b.insert(b.end() - 4, 0); }))},
      {"another record type", Resealed(with([](Bytes& b) { b[8 + 4 + 4 + 9] = 'x'; }))},
      {"another format version", Resealed(with([&](Bytes& b) { setU32(b, 8, 2); }))},
      {"an absurd string length", Resealed(with([&](Bytes& b) { setU32(b, kFirstFieldAt, 0xFFFFFFF0u); }))},
      {"a bool that is neither 0 nor 1", Resealed(with([&](Bytes& b) {
         // uid..NickName are five strings; skip them and setUpTime to reach isFirstLogin.
         size_t at = kFirstFieldAt;
         // A string is a four-byte length followed by its bytes, so one of 10 bytes moves the
         // position by 14. Reading the two low length bytes is enough for strings below 65536
         // bytes.
         for (int i = 0; i < 5; ++i) at += 4 + (b[at] | b[at + 1] << 8);
         // setUpTime takes eight bytes, so the bool comes right after it. Only 0 and 1 are valid
         // there.
         b[at + 8] = 2;
       }))},
  };
  for (const auto& c : cases) {
    Files::WriteAllBytes(Main(), c.bytes);
    EXPECT_EQ(ReadRecord(Main()), std::nullopt) << c.what;
  }
  // Cut short at any length.
  for (size_t n = 0; n < good.size(); ++n) {
    ASSERT_EQ(DecodePlayerData(std::span(good).first(n)), std::nullopt) << "cut at " << n;
  }
  EXPECT_EQ(ReadRecord(dir / "missing.txt"), std::nullopt);
}

TEST_F(SaveFileTest, FailedFirstWriteClearsAdc3AndRetries) {
  Files::CreateDirectory(dir / "adc3/inner");
  Files::WriteAllText(dir / "adc3/inner/big.bin", "cache");
  DataMgr::playerData.coin = 12;
  // The first number is how many bytes get written before the failure, the second how many writes
  // fail. Here the first attempt stops after 5 bytes and the retry goes through.
  Files::FailWritesForTests(5, 1);
  EXPECT_TRUE(DataMgr::SavePlayerData());
  EXPECT_FALSE(Files::Exists(dir / "adc3"));
  EXPECT_EQ(ReadRecord(Main())->coin, 12);
  // A failure that the retry makes good is not logged as an error.
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFileTest, FailedFirstWriteWithoutAdc3RetriesAtOnce) {
  // With no adc3 folder to clear, the retry must still take place.
  Files::FailWritesForTests(0, 1);
  EXPECT_TRUE(DataMgr::SavePlayerData());
  EXPECT_EQ(ReadRecord(Main()), PlayerData{});
}

TEST_F(SaveFileTest, SecondFailureIsReportedAndTheRecordStaysInMemory) {
  PlayerData before;
  before.coin = 1;
  WriteRecord(Main(), before);
  DataMgr::playerData.coin = 2;
  // Two failures use up both the first attempt and the retry. The save then returns false and logs
  // one error, not one for each attempt.
  Files::FailWritesForTests(3, 2);
  EXPECT_FALSE(DataMgr::SavePlayerData());
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(DataMgr::playerData.coin, 2);
  // The failed attempts leave the previous file whole, so the older record can still be read.
  EXPECT_EQ(ReadRecord(Main()), before);
  Files::FailWritesForTests(3, 2);
  // The lower call throws where SavePlayerData reports the same failure by returning false.
  EXPECT_THROW(DataMgr::SavaDataByBF(Main(), DataMgr::playerData), SaveError);
  EXPECT_TRUE(DataMgr::SavePlayerData());  // the next save writes the changes
  EXPECT_EQ(ReadRecord(Main())->coin, 2);
}

TEST_F(SaveFileTest, AKillDuringASaveNeverLeavesNoReadableSave) {
  PlayerData old;
  old.coin = 10;
  WriteRecord(Main(), old);
  PlayerData next = FullRecord();
  const size_t size = EncodePlayerData(next).size();
  // The cuts cover an empty file, a single byte, the end of the header, the middle, one byte
  // before the checksum begins, and all but the last byte.
  for (size_t cut : {size_t{0}, size_t{1}, kFirstFieldAt, size / 2, size - 5, size - 1}) {
    // Both attempts stop at `cut` bytes, as if the process died there.
    Files::FailWritesForTests(static_cast<int64_t>(cut), 2);
    DataMgr::playerData = next;
    EXPECT_FALSE(DataMgr::SavePlayerData());
    // Loading replaces the record in memory, which is why next is assigned again in each round.
    DataMgr::LoadPlayerData();
    EXPECT_EQ(DataMgr::playerData, old) << "cut at " << cut;
  }
  // Nothing but the save and its backup is left in the folder.
  EXPECT_EQ(Names(), (std::vector<std::string>{"PlayerData.txt", "PlayerDatabak.txt"}));
}

TEST_F(SaveFileTest, KillingTheProcessWhileItSavesLeavesAReadableSave) {
  // This starting save has coin 0, while the child counts from 1; that tells the two apart at the
  // end.
  WriteRecord(Main(), PlayerData{});
  for (int round = 0; round < 8; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child works on its own copy of the record in memory and shares only the files with the
    // parent.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // saves without end, telling the parent once the first save is done
      for (int i = 1;; ++i) {
        DataMgr::playerData.coin = i;
        DataMgr::SavePlayerData();
        // _exit ends the child without running destructors or exit handlers, so it does not clean
        // up what the parent still uses.
        if (i == 1 && write(ready[1], "x", 1) != 1) _exit(1);
      }
    }
    char byte;
    // Blocks until the child has finished one save, so the kill cannot come before a record with a
    // positive coin is on disk.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    // The wait grows from 300 to 5200 microseconds over the eight rounds, so the kill falls at
    // different points of the save loop.
    usleep(300 + 700 * round);  // lands anywhere in a save
    kill(child, SIGKILL);
    int status = 0;
    // The child must be gone before the file is read, or it could still be writing; this also
    // reaps it. The status then confirms that the signal ended it and not the _exit above.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::optional<PlayerData> saved = ReadRecord(Main());
    ASSERT_TRUE(saved) << "round " << round;
    EXPECT_GT(saved->coin, 0);
  }
}

TEST_F(SaveFileTest, UniversalOperationsUseTheSuffixes) {
  const std::string base = dir / "Other";
  PlayerData record;
  record.NickName = "x";
  // One call writes both the main file and the backup, unlike SavePlayerData, which leaves the
  // backup to start-up.
  DataMgr::UniversalSaveDataByBF(base, record);
  EXPECT_TRUE(Files::FileExists(base + ".txt"));
  EXPECT_EQ(DataMgr::UniversalLoadDataByBF(base), record);
  EXPECT_EQ(ReadRecord(base + "bak.txt"), record);
  Files::Delete(base + ".txt");
  EXPECT_EQ(DataMgr::UniversalLoadDataByBF(base), record);  // from the backup
  EXPECT_FALSE(Files::Exists(base + ".txt"));               // not repaired here
}

}  // namespace
