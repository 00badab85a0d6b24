#include "HostMovie.h"

#include <algorithm>
#include <cstring>

#include "HostValues.h"
#include "LingoLiterals.h"

namespace host {

namespace {

// Adds a reference for the caller and writes the object, or fails leaving out as it was.
template <class Interface, class Object>
HRESULT GiveOut(Object* object, Interface** out) {
  if (!out) return E_INVALIDARG;
  if (!object) return E_FAIL;
  object->AddRef();
  *out = object;
  return S_OK;
}

bool Missing(const char* text) { return !text || !*text; }

std::string HeldText(long refs) { return " held " + std::to_string(refs - 1) + " more times"; }

}  // namespace

HostMovie::HostMovie(MovieContext& context) : context_(context), props_(context) {}

HostMovie::~HostMovie() {
  for (HostCast* cast : casts_) cast->Release();
  for (HostCast* cast : retired_) cast->Release();
}

void* HostMovie::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaDrMovie) ||
      (offersMovie2_ && dx::SameGuid(iid, dx::IID_IHostMovie2)))
    return static_cast<dx::IHostMovie2*>(this);
  return nullptr;
}

HRESULT __stdcall HostMovie::GetProp(int32_t symbol, dx::HostValue* out) {
  HostValues& values = context_.Values();
  if (!LingoNamesEqual(values.SymbolName(symbol), "frame")) return props_.Get(symbol, out);
  return out ? values.IntegerToValue(frame_, out) : E_INVALIDARG;
}

HRESULT __stdcall HostMovie::SetProp(int32_t symbol, const dx::HostValue* value) {
  HostValues& values = context_.Values();
  if (!LingoNamesEqual(values.SymbolName(symbol), "frame")) return props_.Set(symbol, value);
  if (!value || values.TypeOf(*value) != dx::hvInteger) return E_INVALIDARG;
  frame_ = values.IntegerOf(*value);
  return S_OK;
}

HostMovie::Call HostMovie::Received(const std::string& handler, int32_t count, const dx::HostValue* args) const {
  Call call;
  call.handler = handler;
  call.count = count;
  for (int32_t i = 0; args && i < count; ++i) call.args.push_back(PrintLingo(context_.Values(), args[i]));
  return call;
}

void HostMovie::SetHandler(const std::string& name, Handler handler) {
  handlers_[context_.Values().Symbol(name)] = std::move(handler);
}

HRESULT __stdcall HostMovie::CallHandler(int32_t handler, int32_t argCount, dx::HostValue* args,
                                         dx::HostValue* result) {
  calls_.push_back(Received(context_.Values().SymbolName(handler), argCount, args));
  auto it = handlers_.find(handler);
  if (it == handlers_.end()) return dx::dxrFuncNotHandled;
  return it->second(args, argCount, result);
}

HRESULT __stdcall HostMovie::SendSpriteMessage(int32_t a, int32_t b, int32_t argCount, dx::HostValue* args,
                                               dx::HostValue* result, int32_t* outHandled) {
  Call call = Received("sprite message", argCount, args);
  call.a = a;
  call.b = b;
  calls_.push_back(call);
  if (!spriteMessageResult_.empty() && result) {
    std::string error;
    ParseLingo(context_.Values(), spriteMessageResult_, result, &error);
  }
  if (outHandled) *outHandled = 0;
  return S_OK;
}

HRESULT __stdcall HostMovie::Movie2Request(int32_t a, int32_t b) {
  movie2Requests_.emplace_back(a, b);
  return movie2Status_;
}

HRESULT __stdcall HostMovie::GetCastCount(int32_t* out) {
  if (!out) return E_INVALIDARG;
  *out = CastCount();
  return S_OK;
}

HRESULT __stdcall HostMovie::GetCast(int32_t number, dx::IMoaDrCast** out) {
  return GiveOut<dx::IMoaDrCast>(Cast(number), out);
}

HRESULT __stdcall HostMovie::GetCastByName(const char* name, dx::IMoaDrCast** out) {
  return GiveOut<dx::IMoaDrCast>(Missing(name) ? nullptr : CastNamed(name), out);
}

HRESULT __stdcall HostMovie::NewCast(const char* name, int32_t flag, int32_t* outNumber) {
  if (Missing(name) || !outNumber) return E_INVALIDARG;
  newCastFlags_.push_back(flag);
  AppendCast(name);
  *outNumber = CastCount();
  return S_OK;
}

HRESULT __stdcall HostMovie::AddCast(const char* name, const char* path, int32_t* outNumber) {
  if (Missing(name) || Missing(path) || !outNumber) return E_INVALIDARG;
  AppendCast(name).SetPath(path);
  *outNumber = CastCount();
  return S_OK;
}

HRESULT __stdcall HostMovie::RemoveCast(int32_t number) {
  if (!Cast(number)) return E_INVALIDARG;
  retired_.push_back(casts_[number - 1]);
  casts_.erase(casts_.begin() + (number - 1));
  return S_OK;
}

HRESULT __stdcall HostMovie::MemberRefOfName(const char* name, dx::MemberRef* out) {
  if (!name || !out) return E_INVALIDARG;
  for (int32_t c = 1; c <= CastCount(); ++c) {
    if (const int32_t member = casts_[c - 1]->NumberOfName(name)) {
      *out = {c, member};
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT __stdcall HostMovie::GetCastMember(const dx::MemberRef* ref, dx::IMoaDrCastMem** out) {
  return GiveOut<dx::IMoaDrCastMem>(ref ? Member(*ref) : nullptr, out);
}

HRESULT __stdcall HostMovie::FrameOfLabel(const char* label, int32_t* out) {
  if (!label || !out) return E_INVALIDARG;
  for (const auto& [frame, text] : labels_) {
    if (LingoNamesEqual(text, label)) {
      *out = frame;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT __stdcall HostMovie::LabelOfFrame(int32_t frame, char* buffer, int32_t size) {
  if (!buffer || size <= 0) return E_INVALIDARG;
  auto it = labels_.find(frame);
  if (it == labels_.end()) return E_FAIL;
  const std::string& label = it->second;
  const size_t n = std::min(label.size(), static_cast<size_t>(size));
  std::memcpy(buffer, label.data(), n);
  if (n < static_cast<size_t>(size)) buffer[n] = 0;
  return S_OK;
}

HostCast& HostMovie::AppendCast(const std::string& name) {
  auto* cast = new HostCast(context_, name);
  cast->AddRef();
  casts_.push_back(cast);
  return *cast;
}

HostCast* HostMovie::Cast(int32_t number) const {
  return number >= 1 && number <= CastCount() ? casts_[number - 1] : nullptr;
}

HostCast* HostMovie::CastNamed(const std::string& name) const {
  for (HostCast* cast : casts_)
    if (LingoNamesEqual(cast->Name(), name)) return cast;
  return nullptr;
}

int32_t HostMovie::NumberOf(const HostCast* cast) const {
  auto it = std::find(casts_.begin(), casts_.end(), cast);
  return it == casts_.end() ? 0 : static_cast<int32_t>(it - casts_.begin()) + 1;
}

HostMember* HostMovie::Member(const dx::MemberRef& ref) const {
  const HostCast* cast = Cast(ref.cast);
  return cast ? cast->Member(ref.member) : nullptr;
}

void HostMovie::ReportHeld(std::vector<std::string>& report) const {
  if (RefCount() != 1) report.push_back("movie" + HeldText(RefCount()));
  auto held = [&](const HostCast* cast, const std::string& label) {
    if (cast->RefCount() != 1) report.push_back("cast \"" + cast->Name() + "\" (" + label + ")" + HeldText(cast->RefCount()));
    cast->ReportHeld(label, report);
  };
  for (int32_t c = 1; c <= CastCount(); ++c) held(casts_[c - 1], "cast " + std::to_string(c));
  for (const HostCast* cast : retired_) held(cast, "removed cast");
}

// ---------------------------------------------------------------------------------------------

HostPlayer::~HostPlayer() {
  CloseMovie();
  for (HostMovie* movie : closed_) movie->Release();
}

void* HostPlayer::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IHostPlayer))
    return static_cast<dx::IHostPlayer*>(this);
  return nullptr;
}

HRESULT __stdcall HostPlayer::GetActiveMovie(dx::IMoaDrMovie** out) {
  if (out) *out = nullptr;
  return GiveOut<dx::IMoaDrMovie>(static_cast<dx::IHostMovie2*>(movie_), out);
}

HostMovie& HostPlayer::OpenMovie() {
  CloseMovie();
  movie_ = new HostMovie(context_);
  movie_->AddRef();
  return *movie_;
}

void HostPlayer::CloseMovie() {
  if (movie_) closed_.push_back(movie_);
  movie_ = nullptr;
}

void HostPlayer::ReportHeld(std::vector<std::string>& report) const {
  if (movie_) movie_->ReportHeld(report);
  for (const HostMovie* movie : closed_) movie->ReportHeld(report);
}

// ---------------------------------------------------------------------------------------------

HostMovieServices::HostMovieServices(HostValues& values)
    : handles_(new HostHandles), context_(std::make_unique<MovieContext>(values, *handles_)),
      player_(new HostPlayer(*context_)) {
  handles_->AddRef();
  player_->AddRef();
}

HostMovieServices::~HostMovieServices() {
  player_->Release();
  handles_->Release();
}

IUnknown* HostMovieServices::Service(const GUID& iid) {
  if (dx::SameGuid(iid, dx::IID_IHostPlayer)) return static_cast<dx::IHostPlayer*>(player_);
  if (dx::SameGuid(iid, dx::IID_IHostHandles)) return static_cast<dx::IHostHandles*>(handles_);
  return nullptr;
}

std::vector<std::string> HostMovieServices::LeakReport() const {
  std::vector<std::string> report;
  if (player_->RefCount() != 1) report.push_back("IHostPlayer" + HeldText(player_->RefCount()));
  if (handles_->RefCount() != 1) report.push_back("IHostHandles" + HeldText(handles_->RefCount()));
  player_->ReportHeld(report);
  for (auto& line : handles_->LeakReport()) report.push_back(line);
  for (auto& line : context_->LeakReport()) report.push_back(line);
  return report;
}

}  // namespace host
