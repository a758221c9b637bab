/*
 * Drives the sound manager through its static calls and reads back its music source and six effect
 * channels. The fixture fills the clip list by hand before the first engine frame, because the
 * lookup map is built from that list when the manager starts. Tests then mix Play calls with
 * frames: repeats without a frame between them fall under one limit, and a frame both opens a new
 * count and moves the clips forward. The static handle to the manager outlives a test, so it is
 * reset by hand at the end.
 */
#include "game/core/audio_mgr.h"

#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"

namespace {

using engine::AudioClip;

class AudioMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mgr = engine::GameObject::Create("AudioMgr")->AddComponent<AudioMgr>();
    auto add = [&](MusicAudio name, float seconds, AudioType type = AudioType::Sound) {
      // The clip is named after the number of its enum value, which is what ChannelClip returns
      // later: Applause shows up as "2", ButtonClick as "1".
      mgr->audioClipList.push_back(
          {name, AudioClip::Create(std::to_string(static_cast<int>(name)), seconds), type});
    };
    add(MusicAudio::BackgroundMusic, 30, AudioType::Music);
    add(MusicAudio::ButtonClick, 5);
    add(MusicAudio::Applause, 5);
    add(MusicAudio::Salute, 5);
    add(MusicAudio::OperationSuccess, 3);
    add(MusicAudio::OperationFail, 4);
    add(MusicAudio::PutIn, 6);
    add(MusicAudio::BoxLidShut, 7);
    add(MusicAudio::ButtonClick, 1);  // a later entry of a name is skipped
    Frame();                          // Start: fills the map, starts the music
  }
  void TearDown() override { AudioMgr::This.reset(); }
  void Frame() { engine.Tick(1.0f / 60); }
  int Playing() const {
    int n = 0;
    for (auto& c : mgr->sourceList) n += c->isPlaying();
    return n;
  }
  std::string ChannelClip(int i) const {
    // A channel that has not been given a clip yields an empty string instead of a null access.
    return mgr->sourceList[i]->clip ? mgr->sourceList[i]->clip->name : "";
  }

  engine::Engine engine;
  AudioMgr* mgr = nullptr;
};

TEST_F(AudioMgrTest, CreationMakesALoopingMusicSourceAndSixChannels) {
  EXPECT_EQ(AudioMgr::This.get(), mgr);
  ASSERT_TRUE(mgr->bgSource);
  EXPECT_TRUE(mgr->bgSource->loop);
  ASSERT_EQ(mgr->sourceList.size(), 6u);
  for (auto& c : mgr->sourceList) EXPECT_FALSE(c->loop);
  // Nine entries were pushed, but ButtonClick twice, so eight keys remain.
  EXPECT_EQ(mgr->audioClipDic.size(), 8u);
  EXPECT_FLOAT_EQ(mgr->audioClipDic[MusicAudio::ButtonClick].clip->length, 5) << "first entry of a name wins";
  EXPECT_TRUE(mgr->bgSource->isPlaying()) << "the music starts when the manager first runs";
  EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioMgrTest, SameSoundCountedBeforeTheFramePlaysThreeTimes) {
  AudioMgr::Play(MusicAudio::ButtonClick);
  Frame();
  for (int i = 0; i < 5; ++i) AudioMgr::Play(MusicAudio::ButtonClick);
  // One play from the earlier frame still sounds, as its clip lasts 5 seconds; of the five new
  // calls three start, which makes 4.
  EXPECT_EQ(Playing(), 1 + 3);
}

TEST_F(AudioMgrTest, AnotherSoundCountedBeforePlaysFourTimes) {
  AudioMgr::Play(MusicAudio::Applause);
  Frame();
  for (int i = 0; i < 6; ++i) AudioMgr::Play(MusicAudio::ButtonClick);
  // Here the earlier frame held a different sound, and four of the six calls start instead of
  // three.
  EXPECT_EQ(Playing(), 1 + 4);
}

TEST_F(AudioMgrTest, SequenceABBBBStartsAThenBThreeTimes) {
  AudioMgr::Play(MusicAudio::Salute);
  Frame();
  AudioMgr::Play(MusicAudio::Applause);
  for (int i = 0; i < 4; ++i) AudioMgr::Play(MusicAudio::ButtonClick);
  // Salute on channel 0, Applause on 1 and ButtonClick on 2 to 4 make five; the fourth ButtonClick
  // is refused, so channel 5 stays idle.
  EXPECT_EQ(Playing(), 5);
  EXPECT_EQ(ChannelClip(1), "2");
  EXPECT_EQ(ChannelClip(2), "1");
  EXPECT_EQ(ChannelClip(4), "1");
  EXPECT_FALSE(mgr->sourceList[5]->isPlaying());
}

TEST_F(AudioMgrTest, LimitCountsPerFrameNumberNotFrameLength) {
  // Two frames of the same length are still two frames.
  for (int frame = 0; frame < 2; ++frame) {
    for (int i = 0; i < 3; ++i) AudioMgr::Play(MusicAudio::ButtonClick);
    Frame();
  }
  EXPECT_EQ(Playing(), 6);
}

TEST_F(AudioMgrTest, BusyChannelsGiveWayToTheOneEndingSoonest) {
  // Lengths 5, 3, 4, 3, 6, 7: channels 1 and 3 end equally soon; the earlier one is cut.
  for (MusicAudio s : {MusicAudio::Salute, MusicAudio::OperationSuccess, MusicAudio::OperationFail,
                       MusicAudio::OperationSuccess, MusicAudio::PutIn, MusicAudio::BoxLidShut})
    AudioMgr::Play(s);
  ASSERT_EQ(Playing(), 6);
  // The channels advance by the same 1/60 second, so the order of time left is still the order of
  // lengths.
  Frame();
  AudioMgr::Play(MusicAudio::Applause);
  EXPECT_EQ(ChannelClip(1), "2");
  EXPECT_FLOAT_EQ(mgr->sourceList[1]->time(), 0);
  EXPECT_EQ(ChannelClip(3), "4");
}

TEST_F(AudioMgrTest, ChannelsWith99SecondsOrMoreLeftAreNeverCut) {
  // Start has already built the map, so the entry is put there directly. Six frames take about 0.1
  // of the 120 seconds, which leaves the channels far above 99.
  mgr->audioClipDic[MusicAudio::Delete] = {MusicAudio::Delete, AudioClip::Create("long", 120),
                                           AudioType::Sound};
  for (int i = 0; i < 6; ++i) {
    // One call per frame keeps the repeat limit from refusing any of the six.
    AudioMgr::Play(MusicAudio::Delete);
    Frame();
  }
  ASSERT_EQ(Playing(), 6);
  AudioMgr::Play(MusicAudio::ButtonClick);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ChannelClip(i), "long");
}

TEST_F(AudioMgrTest, UnknownSoundIsDropped) {
  AudioMgr::Play(MusicAudio::Delete);
  EXPECT_EQ(Playing(), 0);
}

TEST_F(AudioMgrTest, MutedEffectsStillStartAndMusicKeepsPlayingSilently) {
  AudioMgr::SetSoundMute(true);
  AudioMgr::SetBGMMute(true);
  AudioMgr::Play(MusicAudio::ButtonClick);
  EXPECT_EQ(Playing(), 1);
  EXPECT_TRUE(mgr->sourceList[0]->mute());
  EXPECT_TRUE(mgr->bgSource->mute());
  EXPECT_TRUE(mgr->bgSource->isPlaying());
  EXPECT_TRUE(mgr->isSoundMute && mgr->isBGMMute);
  AudioMgr::SetAllMute(false);
  EXPECT_FALSE(mgr->sourceList[3]->mute());
  EXPECT_FALSE(mgr->bgSource->mute());
}

TEST_F(AudioMgrTest, PlayingTheMusicAgainRestartsIt) {
  for (int i = 0; i < 30; ++i) Frame();
  // 30 frames of 1/60 second make about 0.5 seconds; the bound of 0.4 leaves room for rounding.
  EXPECT_GT(mgr->bgSource->time(), 0.4f);
  AudioMgr::Play(MusicAudio::BackgroundMusic);
  EXPECT_FLOAT_EQ(mgr->bgSource->time(), 0);
  EXPECT_TRUE(mgr->bgSource->isPlaying());
}

TEST(AudioMgrPrefabTest, TheSoundManagerPrefabListsTheNineGeneratedClips) {
  engine::Engine engine;
  auto prefab = engine::Resources::LoadPrefab("Prefabs/AudioMgr");
  ASSERT_TRUE(prefab);
  engine::GameObject* go = prefab->Instantiate(nullptr);
  auto* mgr = go->GetComponent<AudioMgr>();
  ASSERT_TRUE(mgr);
  engine.Tick(1.0f / 60);
  ASSERT_EQ(mgr->audioClipDic.size(), 9u);
  for (auto& [name, data] : mgr->audioClipDic) {
    ASSERT_TRUE(data.clip) << static_cast<int>(name);
    EXPECT_GT(data.clip->length, 0);
    EXPECT_EQ(data.audioType, name == MusicAudio::BackgroundMusic ? AudioType::Music : AudioType::Sound);
  }
  EXPECT_TRUE(mgr->bgSource->isPlaying());
  EXPECT_EQ(mgr->bgSource->clip->name, "BackgroundMusic");
  AudioMgr::This.reset();
}

}  // namespace
