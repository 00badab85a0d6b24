// TDXCast and TDXCastMember: a host cast and a host cast member behind IDXCast and IDXCastMember,
// handed out by the movie wrapper and by one another for the same owner.
#pragma once

#include "DXClass.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXMovieInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXMovie;

class TDXCast final : public DXRefCounted<IDXObject, IDXCast> {
 public:
  TDXCast(TDXClass* owner, IMoaDrCast* hostCast) : owner_(owner), hostCast_(hostCast) {}

  static ComPtr<IDXCast> New(TDXClass* owner, IMoaDrCast* hostCast);
  // The cast wrapper behind an interface the framework handed out; null for anything else.
  static TDXCast* From(IUnknown* cast);

  IMoaDrCast* HostCast() const { return hostCast_.Get(); }

  void* __stdcall GetObject() override { return static_cast<DXObjectBase*>(this); }

  int32_t __stdcall GetIndex() override;
  std::string __stdcall GetName() override;
  void __stdcall SetName(const std::string& name) override;
  ComPtr<IDXCastMember> __stdcall GetMember(int32_t number) override;
  ComPtr<IDXCastMember> __stdcall GetMemberByName(const std::string& name) override;
  int32_t __stdcall UsedMemberIndex(int32_t n) override;
  int32_t __stdcall FreeMemberIndex(int32_t n) override;
  int32_t __stdcall GetMemberIndexByName(const std::string& name) override;
  ComPtr<IDXCastMember> __stdcall NewMember(int32_t number, int32_t memberType) override;
  HRESULT __stdcall DeleteMember(int32_t number) override;
  ComPtr<IDXCastMember> __stdcall CopyMember(int32_t number, IDXCast* cast, int32_t castNumber) override;
  bool __stdcall Request(const std::string& text) override;

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  // The cast's number in the movie of that wrapper.
  int32_t IndexIn(const TDXMovie& movie) const;

  TDXClass* owner_;  // no reference: a wrapper never outlives its owner
  ComPtr<IMoaDrCast> hostCast_;
};

class TDXCastMember final : public DXRefCounted<IDXCastMember> {
 public:
  TDXCastMember(TDXClass* owner, const MemberRef& ref, IMoaDrCastMem* hostMember)
      : owner_(owner), hostMember_(hostMember), ref_(ref) {}

  static ComPtr<IDXCastMember> New(TDXClass* owner, const MemberRef& ref, IMoaDrCastMem* hostMember);

  ComPtr<IDXValue> __stdcall GetProp(int32_t symbol) override;
  bool __stdcall SetProp(int32_t symbol, IDXValue* value) override;
  std::string __stdcall GetName() override;
  void __stdcall SetName(const std::string& name) override;
  MemberRef __stdcall GetMemberRef() override { return ref_; }
  ComPtr<IDXCastMemberMedia> __stdcall GetMedia() override;

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  TDXClass* owner_;
  ComPtr<IMoaDrCastMem> hostMember_;
  MemberRef ref_;  // as found; not followed if the member moves
};

}  // namespace dx
