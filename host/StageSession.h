// A movie on the stand-in host's stage: members of a plug-in's member class, their sprites in
// channels at rectangles, frames imaged through the stage's back buffer, events and Lingo calls on
// the sprites, playback or authoring, and every handler a sprite raises recorded.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DXComPtr.h"
#include "HostSprites.h"
#include "HostStage.h"
#include "StandInHost.h"
#include "XtraMember.h"

namespace host {

class StageSession {
 public:
  struct Options {
    bool authoring = false;
    int width = 640, height = 480;
    // The callback every new sprite gets: the player's by default, the authoring environment's
    // while authoring.
    SpriteRoad road = SpriteRoad::Playback;
  };
  StageSession(StandInHost& host, const Options& options);
  ~StageSession();
  StageSession(const StageSession&) = delete;
  StageSession& operator=(const StageSession&) = delete;

  bool Ready() const { return stage_.Ready(); }
  HostStage& Stage() { return stage_; }
  HandlerRecorder& Handlers() { return handlers_; }
  HostMovie& Movie() { return *host_.Player().Movie(); }

  // A new member of the member class given by symbol or class ID (the plug-in's first when
  // empty); false with the reason. Its notifications reach its sprites.
  bool NewMember(const std::string& name, const std::string& memberClass, std::string* error);
  XtraMember* Member(const std::string& name) const;
  // The sprite of member in channel, at the rectangle (stage coordinates); false with the reason.
  bool PutSprite(int32_t channel, const std::string& member, const dx::HostRect& rect, std::string* error);
  // Releases the sprite, as the host does when it leaves the score.
  void RemoveSprite(int32_t channel);
  void MoveSprite(int32_t channel, const dx::HostRect& rect);
  dx::IXtraSpriteActor* Actor(int32_t channel) const;
  // The callback the next sprites get; a sprite given a new one keeps it until it is given again.
  void SetRoad(SpriteRoad road) { options_.road = road; }
  HRESULT GiveCallback(int32_t channel, SpriteRoad road);

  // Playback: the player state the sprites see, and events 16 and 17 to every sprite.
  void Play();
  void Stop();
  bool Playing() const { return playing_; }

  // One frame: the playhead to frame (the next when 0), then every sprite imaged in channel order.
  void Frame(int32_t frame = 0);
  // An event record of code to the sprite, the mouse at (h, v) in stage coordinates; the handled
  // answer as the host got it (-1 or 0), or 1 when there is no such sprite.
  int32_t Event(int32_t channel, int32_t code, int32_t h = 0, int32_t v = 0, int32_t key = 0, int32_t modifiers = 0,
                int32_t character = 0);

  // Lingo on the sprite: arguments and results as Lingo literals.
  struct Result {
    HRESULT status;
    std::string value;
  };
  Result Call(int32_t channel, const std::string& function, const std::vector<std::string>& args);
  Result Get(int32_t channel, const std::string& property);
  Result Set(int32_t channel, const std::string& property, const std::string& value);

 private:
  struct Sprite {
    std::string member;
    dx::ComPtr<dx::IXtraSpriteActor> actor;
    dx::HostRect rect{};
  };

  StandInHost& host_;
  Options options_;
  HostStage stage_;
  HandlerRecorder handlers_;
  std::vector<std::pair<std::string, std::unique_ptr<XtraMember>>> members_;
  std::map<int32_t, Sprite> sprites_;
  bool playing_ = false;
};

}  // namespace host
