/*
 * Puts host casts and cast members behind the framework's interfaces, passing each call on to the
 * host object held in a ComPtr. A cast reaches its members through the owner's movie: it asks the
 * host for its own number there, pairs it with the member number in a MemberRef and lets the movie
 * wrapper do the lookup. Finding by name, making and copying a member end in that same lookup, so
 * they too need an owner with a movie. Names and properties go through the shared host property
 * helpers, which take the value service from the owner.
 */
#include "DXCast.h"

#include "DXCastMedia.h"
#include "DXHostProps.h"
#include "DXMovie.h"

namespace dx {

namespace {

// The host's three queries of a kind of member slot: the first, the next after n, the last.
struct SlotQueries {
  // Pointers to member functions let one routine serve both the used and the free slots.
  HRESULT (__stdcall IMoaDrCast::*first)(int32_t* out);
  HRESULT (__stdcall IMoaDrCast::*next)(int32_t after, int32_t* out);
  HRESULT (__stdcall IMoaDrCast::*last)(int32_t* out);
};
constexpr SlotQueries kUsedSlots = {&IMoaDrCast::FirstUsedMember, &IMoaDrCast::NextUsedMember,
                                    &IMoaDrCast::LastUsedMember};
constexpr SlotQueries kFreeSlots = {&IMoaDrCast::FirstFreeMember, &IMoaDrCast::NextFreeMember,
                                    &IMoaDrCast::LastFreeMember};

// The number the host writes, whatever its status; 0 when it writes none.
int32_t QuerySlot(IMoaDrCast* cast, const SlotQueries& queries, int32_t n) {
  int32_t number = 0;
  // With used slots 1, 4 and 9, n = 0 asks for the first (1), n = 4 for the next (9) and any
  // negative n for the last (9).
  if (n == 0) (cast->*queries.first)(&number);
  else if (n > 0) (cast->*queries.next)(n, &number);
  else (cast->*queries.last)(&number);
  return number;
}

}  // namespace

ComPtr<IDXCast> TDXCast::New(TDXClass* owner, IMoaDrCast* hostCast) {
  return ComPtr<IDXCast>(new TDXCast(owner, hostCast));
}

TDXCast* TDXCast::From(IUnknown* cast) { return DXObjectFrom<TDXCast>(cast); }

void* TDXCast::FindInterface(const GUID& iid) {
  // Both base interfaces derive from the same root, so the root query must always take the
  // IDXObject path: COM compares that pointer for identity. The result is a void pointer, so the
  // cast here fixes the address.
  if (SameGuid(iid, IID_IInterface) || SameGuid(iid, IID_IDXObject)) return static_cast<IDXObject*>(this);
  if (SameGuid(iid, IID_IDXCast)) return static_cast<IDXCast*>(this);
  return nullptr;
}

int32_t TDXCast::IndexIn(const TDXMovie& movie) const {
  // Stays 0 when the host writes no number, as its status is not looked at.
  int32_t number = 0;
  hostCast_->GetIndex(movie.HostMovie(), &number);
  return number;
}

int32_t TDXCast::GetIndex() {
  ComPtr<IDXMovie> movie = owner_->GetMovie();
  const TDXMovie* m = TDXMovie::From(movie.Get());
  return m ? IndexIn(*m) : 0;
}

std::string TDXCast::GetName() { return ReadNameProp(*owner_, hostCast_.Get()); }

void TDXCast::SetName(const std::string& name) { WriteNameProp(*owner_, hostCast_.Get(), name); }

ComPtr<IDXCastMember> TDXCast::GetMember(int32_t number) {
  ComPtr<IDXMovie> movie = owner_->GetMovie();
  const TDXMovie* m = TDXMovie::From(movie.Get());
  if (!m) return nullptr;
  // The cast's number is asked for at each call and not stored, since it belongs to the movie and
  // not to the cast. Member 5 of the cast now numbered 2 becomes {2, 5}.
  return movie->GetCastMember(MemberRef{IndexIn(*m), number});
}

ComPtr<IDXCastMember> TDXCast::GetMemberByName(const std::string& name) {
  int32_t number = 0;
  // Here the status decides; GetMemberIndexByName below passes on the number whatever the status,
  // 0 if none was written.
  if (hostCast_->MemberIndexOfName(name.c_str(), &number) != 0) return nullptr;
  return GetMember(number);
}

int32_t TDXCast::UsedMemberIndex(int32_t n) { return QuerySlot(hostCast_.Get(), kUsedSlots, n); }

int32_t TDXCast::FreeMemberIndex(int32_t n) { return QuerySlot(hostCast_.Get(), kFreeSlots, n); }

int32_t TDXCast::GetMemberIndexByName(const std::string& name) {
  int32_t number = 0;
  hostCast_->MemberIndexOfName(name.c_str(), &number);
  return number;
}

ComPtr<IDXCastMember> TDXCast::NewMember(int32_t number, int32_t memberType) {
  if (hostCast_->NewMember(number, memberType) != 0) return nullptr;
  // Null can also mean that the host made the member but the movie lookup did not give it.
  return GetMember(number);
}

HRESULT TDXCast::DeleteMember(int32_t number) { return hostCast_->DeleteMember(number); }

ComPtr<IDXCastMember> TDXCast::CopyMember(int32_t number, IDXCast* cast, int32_t castNumber) {
  TDXCast* target = From(cast);
  if (!target) return nullptr;
  // The first number is a slot of this cast, castNumber one of the target. The lookup that
  // follows, not the status of the copy, decides what is returned.
  hostCast_->CopyMember(number, target->HostCast(), castNumber);
  ComPtr<IDXMovie> movie = owner_->GetMovie();
  if (!movie) return nullptr;
  return movie->GetCastMember(MemberRef{target->GetIndex(), castNumber});
}

bool TDXCast::Request(const std::string& text) { return hostCast_->Request(text.c_str()) == 0; }

// ---------------------------------------------------------------------------------------------

ComPtr<IDXCastMember> TDXCastMember::New(TDXClass* owner, const MemberRef& ref, IMoaDrCastMem* hostMember) {
  return ComPtr<IDXCastMember>(new TDXCastMember(owner, ref, hostMember));
}

void* TDXCastMember::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IInterface) || SameGuid(iid, IID_IDXCastMember)) return static_cast<IDXCastMember*>(this);
  return nullptr;
}

ComPtr<IDXValue> TDXCastMember::GetProp(int32_t symbol) { return ReadHostProp(*owner_, hostMember_.Get(), symbol); }

bool TDXCastMember::SetProp(int32_t symbol, IDXValue* value) {
  return WriteHostProp(*owner_, hostMember_.Get(), symbol, value);
}

std::string TDXCastMember::GetName() { return ReadNameProp(*owner_, hostMember_.Get()); }

void TDXCastMember::SetName(const std::string& name) { WriteNameProp(*owner_, hostMember_.Get(), name); }

// The media wrapper holds the host member in a ComPtr of its own, so it does not depend on this
// wrapper staying alive.
ComPtr<IDXCastMemberMedia> TDXCastMember::GetMedia() { return TDXCastMemberMedia::New(owner_, hostMember_.Get()); }

}  // namespace dx
