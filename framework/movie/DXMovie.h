// TDXMovie: the host's active movie behind IDXMovie, made by TDXClass::GetMovie for the object
// that asks (its owner, whose value service converts every value and who owns every cast and
// member wrapper handed out).
#pragma once

#include "DXClass.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXMovieInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXMovie final : public DXRefCounted<IDXObject, IDXMovie> {
 public:
  TDXMovie(TDXClass* owner, IMoaDrMovie* hostMovie) : owner_(owner), hostMovie_(hostMovie) {}

  static ComPtr<IDXMovie> New(TDXClass* owner, IMoaDrMovie* hostMovie);
  // The movie wrapper behind an interface the framework handed out; null for anything else.
  static TDXMovie* From(IUnknown* movie);

  IMoaDrMovie* HostMovie() const { return hostMovie_.Get(); }

  void* __stdcall GetObject() override { return static_cast<DXObjectBase*>(this); }

  int32_t __stdcall GetFrame() override;
  void __stdcall SetFrame(int32_t frame) override;
  int32_t __stdcall FrameOfLabel(const std::string& label) override;
  std::string __stdcall LabelOfFrame(int32_t frame) override;
  ComPtr<IDXValue> __stdcall CallHandler(int32_t handler, IDXArgList* args) override;
  ComPtr<IDXValue> __stdcall SendSpriteMessage(int32_t a, int32_t b, IDXArgList* args) override;
  ComPtr<IDXCast> __stdcall GetCast(int32_t number) override;
  ComPtr<IDXCast> __stdcall GetCastByName(const std::string& name) override;
  int32_t __stdcall GetCastCount() override;
  ComPtr<IDXCastMember> __stdcall GetCastMember(const MemberRef& ref) override;
  ComPtr<IDXCastMember> __stdcall GetCastMemberByName(const std::string& name) override;
  bool __stdcall Movie2Request(int32_t a, int32_t b) override;
  ComPtr<IDXCast> __stdcall NewCast(const std::string& name, bool flag) override;
  ComPtr<IDXCast> __stdcall AddCast(const std::string& name, const std::string& path) override;
  bool __stdcall RemoveCast(int32_t number) override;

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  // The cast wrapper of a host cast the movie just gave, null for none.
  ComPtr<IDXCast> Wrap(HRESULT status, IMoaDrCast* cast) const;

  TDXClass* owner_;  // no reference: a wrapper never outlives its owner
  ComPtr<IMoaDrMovie> hostMovie_;
};

}  // namespace dx
