/*
 * Builds a small scene by hand for each test: two canvases, then one object per service, with the
 * registry pointed at both canvases. SetUp fills the raw pointers, and tests advance time through
 * the engine member, which already exists when SetUp runs. TearDown resets the static state that
 * would outlive the fixture: resources, events, screen size and reachability.
 */
#pragma once
// A scene with the two canvases, the screen registry, the toast service and the
// connectivity check, as the main scene holds them.
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "game/core/event_manager.h"
#include "game/core/net_work_manager.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_tips_manager.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::Set(1080, 1920, 0);
    mainCanvas = engine::CreateCanvasObject("Canvas", 0);
    popCanvas = engine::CreateCanvasObject("PopCanvas", 10);
    engine::GameObject* registry = engine::GameObject::Create("UIManager");
    manager = registry->AddComponent<UIManager>();
    manager->mainCanvas = &mainCanvas->transform();
    manager->PopCanvas = &popCanvas->transform();
    tips = engine::GameObject::Create("UITipsManager")->AddComponent<UITipsManager>();
    net = engine::GameObject::Create("NetWorkManager")->AddComponent<NetWorkManager>();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  void TearDown() override {
    engine::Resources::Clear();
    EventManager::RemoveAllEvents();
    engine::Screen::Set(1080, 1920, 0);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
  }
  // Reads the registry's map without opening anything; an unknown name gives null and leaves no
  // entry behind, as operator[] would.
  UIBase* Find(const std::string& name) const {
    auto it = manager->uis.find(name);
    return it == manager->uis.end() ? nullptr : it->second.get();
  }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.Tick(dt);
  }

  // Built with the fixture and destroyed after TearDown; the pointers below only borrow their
  // objects.
  engine::Engine engine;
  engine::GameObject* mainCanvas = nullptr;
  engine::GameObject* popCanvas = nullptr;
  UIManager* manager = nullptr;
  UITipsManager* tips = nullptr;
  NetWorkManager* net = nullptr;
};
