// A stand-in host with the sprite probe plug-in loaded and a movie on a real stage (a display is
// needed): members, their sprites, frames and events through the stage session, and each sprite's
// probe to see what the framework made of them.
#pragma once

#include <memory>
#include <string>

#include "SpriteProbe.h"
#include "StageSession.h"
#include "TestSupport.h"

namespace testing_support {

class SpriteTest : public HostTest {
 protected:
  std::string PluginFile() const override { return TestPluginPath("SpritePlugin.x32"); }
  void SetUp() override {
    HostTest::SetUp();
    if (!HasFatalFailure()) Start(true);
  }
  void TearDown() override {
    session_.reset();
    HostTest::TearDown();
  }

  // A fresh session; the sprites' callbacks follow the environment unless road is given.
  void Start(bool authoring) {
    Start(authoring, authoring ? host::SpriteRoad::Authoring : host::SpriteRoad::Playback);
  }
  void Start(bool authoring, host::SpriteRoad road) {
    session_.reset();
    host::StageSession::Options options;
    options.authoring = authoring;
    options.width = 320;
    options.height = 240;
    options.road = road;
    session_ = std::make_unique<host::StageSession>(*host_, options);
    ASSERT_TRUE(session_->Ready()) << "the stage needs a display";
  }
  // Fresh process-wide framework state (the begin gate): the plug-in loaded again.
  void Restart(bool authoring) {
    session_.reset();
    Reload();
    Start(authoring);
  }

  // The sprite of a new member of memberClass in channel, at (left 10, top 20, 40 x 60).
  dx::ComPtr<spriteprobe::ISpriteProbe> Sprite(int32_t channel, const GUID& memberClass = spriteprobe::CLSID_Member,
                                               dx::HostRect rect = dx::HostRect{20, 10, 80, 50}) {
    const std::string name = "m" + std::to_string(channel);
    std::string error;
    EXPECT_TRUE(session_->NewMember(name, host::GuidText(memberClass), &error)) << error;
    EXPECT_TRUE(session_->PutSprite(channel, name, rect, &error)) << error;
    return ProbeOf(channel);
  }
  dx::ComPtr<spriteprobe::ISpriteProbe> ProbeOf(int32_t channel) {
    return dx::QueryAs<spriteprobe::ISpriteProbe>(session_->Actor(channel), spriteprobe::IID_ISpriteProbe);
  }
  // A sprite past its begin-sprite event and imaged once.
  dx::ComPtr<spriteprobe::ISpriteProbe> BegunSprite(int32_t channel, const GUID& memberClass = spriteprobe::CLSID_Member,
                                                    dx::HostRect rect = dx::HostRect{20, 10, 80, 50}) {
    auto probe = Sprite(channel, memberClass, rect);
    session_->Event(channel, dx::seBeginSprite);
    session_->Frame();
    if (probe) probe->ClearLog();
    return probe;
  }

  static std::string LogOf(spriteprobe::ISpriteProbe* probe) {
    std::string text(probe->Log(nullptr, 0) + 1, '\0');
    probe->Log(&text[0], static_cast<int32_t>(text.size()));
    text.resize(text.size() - 1);
    return text;
  }
  static spriteprobe::SpriteFields Fields(spriteprobe::ISpriteProbe* probe) {
    spriteprobe::SpriteFields f{};
    probe->Fields(&f);
    return f;
  }
  static void Configure(spriteprobe::ISpriteProbe* probe, BOOL props, BOOL functions, BOOL events, int32_t answer = 0,
                        uint32_t raises = 0) {
    const spriteprobe::Behaviour b{props, functions, events, answer, raises};
    probe->Configure(&b);
  }

  std::unique_ptr<host::StageSession> session_;
};

}  // namespace testing_support
