// The stand-in host's side of sprites: the callback each sprite gets (the player's, the authoring
// environment's, or a bare one), and the recorder of the handlers sprites call in their scripts,
// with the results tests and scripts set for them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HostObject.h"
#include "DXInt.h"

namespace host {

class HostValues;

// Every handler a sprite raised, as the message window shows it, and what each handler answers.
class HandlerRecorder {
 public:
  explicit HandlerRecorder(HostValues& values) : values_(values) {}

  struct Call {
    std::string road;  // "call" through the player's callback, "send" through the authoring one
    std::string handler;
    std::vector<std::string> args;  // as Lingo literals
  };
  // What the handler named (letter case ignored) returns from now on: a Lingo literal; "" for
  // nothing.
  void SetResult(const std::string& handler, const std::string& lingo);
  // What a call of the handler named does besides answering (a script that ends its own sprite,
  // say); runs after the call is recorded.
  void SetAction(const std::string& handler, std::function<void()> action);
  const std::vector<Call>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // NAME(ARG, ARG) as the message window shows it.
  static std::string Line(const Call& call);

  // The host's side of one call; the result is written when the handler has one set.
  void Record(const std::string& road, int32_t handler, int32_t argCount, const dx::HostValue* args,
              dx::HostValue* result);

 private:
  HostValues& values_;
  std::map<std::string, std::string> results_;  // by upper-case name
  std::map<std::string, std::function<void()>> actions_;
  std::vector<Call> calls_;
};

// What a sprite's callback offers besides the bare one.
enum class SpriteRoad { None, Playback, Authoring };

class HostSpriteCallback final
    : public HostObject<dx::IMoaMmSpriteCallback, dx::IMoaDrSpriteCallback, dx::IMoaAwSpriteCallback> {
 public:
  HostSpriteCallback(HandlerRecorder& recorder, SpriteRoad road, int32_t channel)
      : recorder_(recorder), road_(road), channel_(channel) {}

  HRESULT __stdcall Reserved4() override { return E_NOTIMPL; }
  HRESULT __stdcall GetSpriteRef(int32_t* out) override;
  HRESULT __stdcall CallHandler(int32_t handler, int32_t argCount, dx::HostValue* args, dx::HostValue* result,
                                int32_t* outHandled) override;
  HRESULT __stdcall SendMessage(int32_t handler, int32_t argCount, dx::HostValue* args) override;

  int32_t Channel() const { return channel_; }

 protected:
  void* Find(const GUID& iid) override;

 private:
  HandlerRecorder& recorder_;
  SpriteRoad road_;
  int32_t channel_;
};

}  // namespace host
