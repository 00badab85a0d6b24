// The stand-in host's movie model: a player with an active movie or none, the movie with its
// frames, labels, handlers and casts, and the services the callback gives for them (IHostPlayer,
// IHostHandles).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostCast.h"
#include "HostHandles.h"
#include "HostObject.h"

namespace host {

class HostValues;

class HostMovie final : public HostObject<dx::IHostMovie2> {
 public:
  // A movie handler: gets the arguments and may write the result; its status goes to the caller.
  using Handler = std::function<HRESULT(const dx::HostValue* args, int32_t count, dx::HostValue* result)>;
  // A handler call or sprite message as the movie received it, arguments as Lingo text.
  struct Call {
    std::string handler;  // the handler's name; "sprite message" for op 27
    int32_t a = 0, b = 0;
    int32_t count = 0;
    std::vector<std::string> args;
  };

  explicit HostMovie(MovieContext& context);
  ~HostMovie() override;

  HRESULT __stdcall GetProp(int32_t symbol, dx::HostValue* out) override;
  HRESULT __stdcall SetProp(int32_t symbol, const dx::HostValue* value) override;
  HRESULT __stdcall Reserved6() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved7() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved8() override { return E_NOTIMPL; }
  HRESULT __stdcall CallHandler(int32_t handler, int32_t argCount, dx::HostValue* args,
                                dx::HostValue* result) override;
  HRESULT __stdcall GetCastCount(int32_t* out) override;
  HRESULT __stdcall GetCast(int32_t number, dx::IMoaDrCast** out) override;
  HRESULT __stdcall GetCastByName(const char* name, dx::IMoaDrCast** out) override;
  HRESULT __stdcall Reserved13() override { return E_NOTIMPL; }
  HRESULT __stdcall NewCast(const char* name, int32_t flag, int32_t* outNumber) override;
  HRESULT __stdcall AddCast(const char* name, const char* path, int32_t* outNumber) override;
  HRESULT __stdcall RemoveCast(int32_t number) override;
  HRESULT __stdcall MemberRefOfName(const char* name, dx::MemberRef* out) override;
  HRESULT __stdcall GetCastMember(const dx::MemberRef* ref, dx::IMoaDrCastMem** out) override;
  HRESULT __stdcall Reserved19() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved20() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved21() override { return E_NOTIMPL; }
  HRESULT __stdcall FrameOfLabel(const char* label, int32_t* out) override;
  HRESULT __stdcall LabelOfFrame(int32_t frame, char* buffer, int32_t size) override;
  HRESULT __stdcall Reserved24() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved25() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved26() override { return E_NOTIMPL; }
  HRESULT __stdcall SendSpriteMessage(int32_t a, int32_t b, int32_t argCount, dx::HostValue* args,
                                      dx::HostValue* result, int32_t* outHandled) override;
  HRESULT __stdcall Reserved28() override { return E_NOTIMPL; }
  HRESULT __stdcall Reserved29() override { return E_NOTIMPL; }
  HRESULT __stdcall Movie2Request(int32_t a, int32_t b) override;

  int32_t Frame() const { return frame_; }
  void SetFrame(int32_t frame) { frame_ = frame; }
  // A frame's label; a label as long as the caller's buffer is written without a terminator.
  void SetLabel(int32_t frame, const std::string& label) { labels_[frame] = label; }
  void SetHandler(const std::string& name, Handler handler);
  // What sprite messages answer (Lingo text); none writes no result.
  void SetSpriteMessageResult(std::string lingo) { spriteMessageResult_ = std::move(lingo); }
  void SetMovie2Status(HRESULT status) { movie2Status_ = status; }
  // A movie of a host without the second interface.
  void SetOffersMovie2(bool offers) { offersMovie2_ = offers; }
  const std::vector<Call>& Calls() const { return calls_; }
  const std::vector<std::pair<int32_t, int32_t>>& Movie2Requests() const { return movie2Requests_; }
  // The flag of each NewCast, as the host got it.
  const std::vector<int32_t>& NewCastFlags() const { return newCastFlags_; }

  // A new cast at the end; casts are numbered from 1 in order.
  HostCast& AppendCast(const std::string& name);
  HostCast* Cast(int32_t number) const;
  HostCast* CastNamed(const std::string& name) const;
  int32_t NumberOf(const HostCast* cast) const;  // 0 when not a cast of this movie
  int32_t CastCount() const { return static_cast<int32_t>(casts_.size()); }
  // The member of that reference, or null.
  HostMember* Member(const dx::MemberRef& ref) const;

  // The movie, its casts and members that the plug-in still holds.
  void ReportHeld(std::vector<std::string>& report) const;

 protected:
  void* Find(const GUID& iid) override;

 private:
  Call Received(const std::string& handler, int32_t count, const dx::HostValue* args) const;

  MovieContext& context_;
  int32_t frame_ = 1;
  std::map<int32_t, std::string> labels_;
  std::map<int32_t, Handler> handlers_;  // by symbol
  std::string spriteMessageResult_;
  HRESULT movie2Status_ = S_OK;
  bool offersMovie2_ = true;
  std::vector<Call> calls_;
  std::vector<std::pair<int32_t, int32_t>> movie2Requests_;
  std::vector<int32_t> newCastFlags_;
  PropertyStore props_;
  std::vector<HostCast*> casts_;    // one reference each
  std::vector<HostCast*> retired_;  // removed casts, kept to tell if still held
};

class HostPlayer final : public HostObject<dx::IHostPlayer> {
 public:
  explicit HostPlayer(MovieContext& context) : context_(context) {}
  ~HostPlayer() override;

  HRESULT __stdcall GetActiveMovie(dx::IMoaDrMovie** out) override;

  // The active movie, null when none.
  HostMovie* Movie() const { return movie_; }
  // A new empty movie becomes the active one.
  HostMovie& OpenMovie();
  void CloseMovie();
  void ReportHeld(std::vector<std::string>& report) const;

 protected:
  void* Find(const GUID& iid) override;

 private:
  MovieContext& context_;
  HostMovie* movie_ = nullptr;         // one reference
  std::vector<HostMovie*> closed_;     // kept to tell if still held
};

// The movie services of the stand-in host, owned by it.
class HostMovieServices {
 public:
  explicit HostMovieServices(HostValues& values);
  ~HostMovieServices();
  HostMovieServices(const HostMovieServices&) = delete;
  HostMovieServices& operator=(const HostMovieServices&) = delete;

  HostPlayer& Player() { return *player_; }
  HostHandles& Handles() { return *handles_; }
  // The service the callback gives for iid, or null.
  IUnknown* Service(const GUID& iid);
  // Movie objects, handles and image blocks the plug-in still holds.
  std::vector<std::string> LeakReport() const;

 private:
  HostHandles* handles_;  // one reference each
  std::unique_ptr<MovieContext> context_;
  HostPlayer* player_;
};

}  // namespace host
