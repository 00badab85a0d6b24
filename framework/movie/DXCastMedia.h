// TDXCastMemberMedia: a cast member as the owner of its media. It moves composite data, text and
// images between the host's memory handles and the Xtra's strings and DIB sections.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DXClass.h"
#include "DXComPtr.h"
#include "DXInt.h"
#include "DXMovieInterfaces.h"
#include "DXRefCounted.h"

namespace dx {

class TDXCastMemberMedia final : public DXRefCounted<IDXCastMemberMedia> {
 public:
  TDXCastMemberMedia(TDXClass* owner, IMoaDrMediaOwner* hostMember) : owner_(owner), hostMember_(hostMember) {}

  static ComPtr<IDXCastMemberMedia> New(TDXClass* owner, IMoaDrMediaOwner* hostMember);

  bool __stdcall GetComposite(HANDLE& data) override;
  bool __stdcall SetComposite(HANDLE data) override;
  bool __stdcall GetMedia(int32_t label, int32_t format, HANDLE& data) override;
  bool __stdcall SetMedia(int32_t label, int32_t format, HANDLE data) override;
  bool __stdcall GetText(std::string& text) override;
  bool __stdcall SetText(const std::string& text) override;
  bool __stdcall GetImage(HBITMAP& bitmap, HDC& dc, int32_t& width, int32_t& height) override;
  bool __stdcall SetImage(HBITMAP bitmap, bool flag) override;
  void __stdcall FreeHandle(HANDLE handle) override;

 protected:
  void* FindInterface(const GUID& iid) override;

 private:
  int32_t Symbol(const char* name) const;
  // The bytes of a "moaHandle" media; the host's handle is freed on every path.
  bool GetMediaBytes(int32_t label, std::vector<char>& bytes);
  bool SetMediaBytes(int32_t label, const void* bytes, size_t size);
  ComPtr<IHostHandles> Handles() const;

  TDXClass* owner_;  // no reference: a wrapper never outlives its owner
  ComPtr<IMoaDrMediaOwner> hostMember_;
};

}  // namespace dx
