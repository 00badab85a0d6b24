/*
 * Puts the host's movie behind IDXMovie: frames and labels, handler calls, and the lookup of casts
 * and members. Arguments are copied into an array of host values, the host is called, and its
 * result is loaded into a new framework value before the host's one is released. Casts and members
 * come back as new wrappers for the same owner, or null when the host gives none.
 */
#include "DXMovie.h"

#include <cstring>

#include "DXArgList.h"
#include "DXCast.h"
#include "DXClassTable.h"
#include "DXHostProps.h"

namespace dx {

namespace {
constexpr size_t kLabelRoom = 64;
}  // namespace

ComPtr<IDXMovie> TDXMovie::New(TDXClass* owner, IMoaDrMovie* hostMovie) {
  return ComPtr<IDXMovie>(new TDXMovie(owner, hostMovie));
}

TDXMovie* TDXMovie::From(IUnknown* movie) { return DXObjectFrom<TDXMovie>(movie); }

void* TDXMovie::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IInterface) || SameGuid(iid, IID_IDXObject)) return static_cast<IDXObject*>(this);
  if (SameGuid(iid, IID_IDXMovie)) return static_cast<IDXMovie*>(this);
  return nullptr;
}

int32_t TDXMovie::GetFrame() {
  // The false makes the value count whatever status the host returns; 0 is left for the case
  // without a value service.
  ComPtr<IDXValue> frame = ReadHostProp(*owner_, hostMovie_.Get(), DXState().frameSymbol, false);
  return frame ? frame->GetInteger() : 0;
}

void TDXMovie::SetFrame(int32_t frame) {
  ComPtr<IDXValue> value = owner_->NewValue();
  value->SetInteger(frame);
  WriteHostProp(*owner_, hostMovie_.Get(), DXState().frameSymbol, value.Get());
}

int32_t TDXMovie::FrameOfLabel(const std::string& label) {
  int32_t frame = 0;
  hostMovie_->FrameOfLabel(label.c_str(), &frame);
  return frame;
}

std::string TDXMovie::LabelOfFrame(int32_t frame) {
  // Zeroed first, so a host that writes nothing yields an empty label.
  char label[kLabelRoom] = {};
  hostMovie_->LabelOfFrame(frame, label, sizeof label);
  // A host that fills the buffer writes no terminator: the label is cut at 63 characters.
  return std::string(label, strnlen(label, sizeof label - 1));
}

ComPtr<IDXValue> TDXMovie::CallHandler(int32_t handler, IDXArgList* args) {
  TDXArgList* list = TDXArgList::From(args);
  ComPtr<IMoaMmValue> values = owner_->GetValueInterface();
  if (!list || !values) return nullptr;
  const int32_t n = list->Count();
  // The array keeps only a plain pointer to the value service, so values must be declared before
  // it and before the result: locals are destroyed in reverse order.
  HostValueArray hostArgs(values.Get(), n);
  hostArgs.Store(*list, 0);
  ScopedHostValue result(values.Get());
  // The count passed is n, not the array's size: for an empty list the array still has one void
  // element, but the host is told 0.
  if (hostMovie_->CallHandler(handler, n, hostArgs.Data(), result.Get()) != 0) return nullptr;
  return ValueFromHost(values.Get(), result.Get());
}

ComPtr<IDXValue> TDXMovie::SendSpriteMessage(int32_t a, int32_t b, IDXArgList* args) {
  TDXArgList* list = TDXArgList::From(args);
  ComPtr<IMoaMmValue> values = owner_->GetValueInterface();
  if (!list || !values) return nullptr;
  // The first value stays void: the host's.
  const int32_t n = list->Count() + 1;
  // Two arguments make n = 3: element 0 is left void and the items go into elements 1 and 2.
  HostValueArray hostArgs(values.Get(), n);
  hostArgs.Store(*list, 1);
  ScopedHostValue result(values.Get());
  int32_t handled = 0;
  // Neither the status nor handled reaches the caller, so a non-null result does not show that the
  // message was answered.
  hostMovie_->SendSpriteMessage(a, b, n, hostArgs.Data(), result.Get(), &handled);
  return ValueFromHost(values.Get(), result.Get());
}

ComPtr<IDXCast> TDXMovie::Wrap(HRESULT status, IMoaDrCast* cast) const {
  if (status != 0 || !cast) return nullptr;
  return TDXCast::New(owner_, cast);
}

ComPtr<IDXCast> TDXMovie::GetCast(int32_t number) {
  ComPtr<IMoaDrCast> cast;
  // The call is a statement of its own because the order in which arguments are evaluated is not
  // fixed: inside the call to Wrap, cast.Get() could be read before the host had filled it.
  const HRESULT status = hostMovie_->GetCast(number, cast.Out());
  return Wrap(status, cast.Get());
}

ComPtr<IDXCast> TDXMovie::GetCastByName(const std::string& name) {
  // The cast the host gives counts, not its status.
  ComPtr<IMoaDrCast> cast;
  hostMovie_->GetCastByName(name.c_str(), cast.Out());
  return Wrap(0, cast.Get());
}

int32_t TDXMovie::GetCastCount() {
  int32_t count = 0;
  hostMovie_->GetCastCount(&count);
  return count;
}

ComPtr<IDXCastMember> TDXMovie::GetCastMember(const MemberRef& ref) {
  // The host takes a pointer it could write through; the copy keeps the caller's reference intact,
  // and the wrapper records that one.
  MemberRef copy = ref;
  ComPtr<IMoaDrCastMem> member;
  if (hostMovie_->GetCastMember(&copy, member.Out()) != 0 || !member) return nullptr;
  return TDXCastMember::New(owner_, ref, member.Get());
}

ComPtr<IDXCastMember> TDXMovie::GetCastMemberByName(const std::string& name) {
  MemberRef ref{};
  if (hostMovie_->MemberRefOfName(name.c_str(), &ref) != 0) return nullptr;
  return GetCastMember(ref);
}

bool TDXMovie::Movie2Request(int32_t a, int32_t b) {
  // A host without this interface gives a null pointer, and the request is then false.
  ComPtr<IHostMovie2> movie2 = QueryAs<IHostMovie2>(hostMovie_.Get(), IID_IHostMovie2);
  return movie2 && movie2->Movie2Request(a, b) == 0;
}

ComPtr<IDXCast> TDXMovie::NewCast(const std::string& name, bool flag) {
  int32_t number = 0;
  // The host gets true as -1. It answers with a number, which GetCast turns into a wrapper, so
  // null can also mean that the new cast could not be fetched.
  if (hostMovie_->NewCast(name.c_str(), flag ? -1 : 0, &number) != 0) return nullptr;
  return GetCast(number);
}

ComPtr<IDXCast> TDXMovie::AddCast(const std::string& name, const std::string& path) {
  int32_t number = 0;
  if (hostMovie_->AddCast(name.c_str(), path.c_str(), &number) != 0) return nullptr;
  return GetCast(number);
}

bool TDXMovie::RemoveCast(int32_t number) { return hostMovie_->RemoveCast(number) == 0; }

}  // namespace dx
