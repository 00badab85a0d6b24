// A cast member of an Xtra type (a plug-in's asset class) as the host keeps one: the instance of the plug-in's asset class
// with the asset callbacks handed to it, its properties and functions reached by name, its stored
// bytes streamed out and in, and its thumbnail drawn. The callbacks record what the member asks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DXComPtr.h"
#include "HostGC.h"
#include "HostObject.h"
#include "StandInHost.h"

namespace host {

// The Mm, Dr and Aw asset callbacks in one object, as the host gives them; each of the Dr and Aw
// ones can be withheld.
class HostAssetCallback final
    : public HostObject<dx::IMoaMmAssetCallback, dx::IMoaDrAssetCallback, dx::IMoaAwAssetCallback> {
 public:
  explicit HostAssetCallback(dx::MemberRef ref) : ref_(ref) {}

  HRESULT __stdcall SizeChanged() override;
  HRESULT __stdcall NotifySprites(int32_t code, int32_t refCon) override;
  HRESULT __stdcall MemberChanged(int32_t what) override;
  HRESULT __stdcall GetMemberRef(dx::MemberRef* out) override;

  void Withhold(const GUID& iid) { withheld_.push_back(iid); }
  // Where the notifications go on to the member's sprites (a stage with sprites of the member).
  void SetSpriteNotify(std::function<void(int32_t code, int32_t refCon)> notify) { spriteNotify_ = std::move(notify); }

  struct Notification {
    int32_t code;
    int32_t refCon;
    bool operator==(const Notification& o) const { return code == o.code && refCon == o.refCon; }
  };
  const std::vector<Notification>& Notifications() const { return notifications_; }
  const std::vector<int32_t>& MemberChanges() const { return memberChanges_; }
  int SizeChanges() const { return sizeChanges_; }
  int MemberRefReads() const { return memberRefReads_; }
  void ClearRecords();

 protected:
  void* Find(const GUID& iid) override;

 private:
  dx::MemberRef ref_;
  std::vector<GUID> withheld_;
  std::function<void(int32_t, int32_t)> spriteNotify_;
  std::vector<Notification> notifications_;
  std::vector<int32_t> memberChanges_;
  int sizeChanges_ = 0;
  int memberRefReads_ = 0;
};

// What a member keeps in the movie: its property data and its media data.
struct StoredMember {
  std::vector<uint8_t> props;
  std::vector<uint8_t> media;
};
// The bytes of a stored-member file: "DXMB", then the property data and the media data, each
// after its 32-bit little-endian length.
std::vector<uint8_t> PackStoredMember(const StoredMember& stored);
bool UnpackStoredMember(const std::vector<uint8_t>& bytes, StoredMember* out);

// The size the host draws cast thumbnails at.
inline constexpr int32_t kThumbnailWidth = 64;
inline constexpr int32_t kThumbnailHeight = 48;

class XtraMember {
 public:
  // A member of the plug-in's asset class: the instance, then its SetCallback, as the host makes
  // one. ref is what the Dr callback answers.
  XtraMember(StandInHost& host, const GUID& classID, dx::MemberRef ref = {1, 1});
  ~XtraMember();
  XtraMember(const XtraMember&) = delete;
  XtraMember& operator=(const XtraMember&) = delete;

  bool Ready() const { return asset_ != nullptr; }
  const std::string& Error() const { return error_; }
  dx::IXtraAsset* Asset() const { return asset_.Get(); }
  Instance& GetInstance() { return *instance_; }
  HostAssetCallback& Callback() { return *callback_; }
  // Hands the callback to the member again (after a Withhold), or null.
  HRESULT SetCallback(bool none = false);

  // Values are Lingo literals; a set value that is not one is taken as a string.
  HRESULT GetProp(const std::string& name, std::string* lingo);
  HRESULT SetProp(const std::string& name, const std::string& lingo);
  HRESULT Call(const std::string& name, const std::vector<std::string>& args, std::string* result);

  // Streams the property data, then the media data, out; each size is asked first and must agree.
  HRESULT Save(StoredMember* out, std::string* error = nullptr);
  HRESULT Load(const StoredMember& stored);

  // The thumbnail into a white bitmap of that size, through a graphic context over its DC.
  HRESULT DrawThumbnail(HostBitmap& bitmap);

 private:
  StandInHost& host_;
  std::string error_;
  std::unique_ptr<Instance> instance_;
  dx::ComPtr<dx::IXtraAsset> asset_;
  HostAssetCallback* callback_;
};

}  // namespace host
