/*
 * Drives one plug-in asset object as a host would: it makes the instance, hands it a callback
 * object that records what comes back, then passes properties, calls, streams and thumbnails
 * through the asset interface. Names turn into symbols and Lingo text into host values on the way
 * in, and results are printed back as text. Each operation tests asset_ first, so a member whose
 * construction failed answers E_FAIL. Save fills a StoredMember that the pack function frames as
 * bytes, and unpacking gives Load its input.
 */
#include "XtraMember.h"

#include <cstring>

#include "HostStream.h"
#include "LingoLiterals.h"

namespace host {

HRESULT __stdcall HostAssetCallback::SizeChanged() {
  ++sizeChanges_;
  return S_OK;
}

HRESULT __stdcall HostAssetCallback::NotifySprites(int32_t code, int32_t refCon) {
  notifications_.push_back({code, refCon});
  // Recorded before it is passed on, so a handler that looks at Notifications() already finds this
  // one.
  if (spriteNotify_) spriteNotify_(code, refCon);
  return S_OK;
}

HRESULT __stdcall HostAssetCallback::MemberChanged(int32_t what) {
  memberChanges_.push_back(what);
  return S_OK;
}

HRESULT __stdcall HostAssetCallback::GetMemberRef(dx::MemberRef* out) {
  if (!out) return E_POINTER;
  ++memberRefReads_;
  *out = ref_;
  return S_OK;
}

// Only the records go; the withheld interfaces, the member reference and the sprite handler stay.
void HostAssetCallback::ClearRecords() {
  notifications_.clear();
  memberChanges_.clear();
  sizeChanges_ = 0;
  memberRefReads_ = 0;
}

// The withheld list is searched first, so it overrides every match below. Each interface is a
// separate base with its own address, so the pointer must be cast to the one asked for before it
// becomes void*.
void* HostAssetCallback::Find(const GUID& iid) {
  for (const GUID& w : withheld_)
    if (dx::SameGuid(w, iid)) return nullptr;
  if (dx::SameGuid(iid, dx::IID_IInterface) || dx::SameGuid(iid, dx::IID_IMoaMmAssetCallback))
    return static_cast<dx::IMoaMmAssetCallback*>(this);
  if (dx::SameGuid(iid, dx::IID_IMoaDrAssetCallback)) return static_cast<dx::IMoaDrAssetCallback*>(this);
  if (dx::SameGuid(iid, dx::IID_IMoaAwAssetCallback)) return static_cast<dx::IMoaAwAssetCallback*>(this);
  return nullptr;
}

namespace {

constexpr char kStoredMagic[4] = {'D', 'X', 'M', 'B'};

void PutBlock(std::vector<uint8_t>& out, const std::vector<uint8_t>& block) {
  const uint32_t n = static_cast<uint32_t>(block.size());
  // Lowest byte first: 300 bytes (0x12C) are written as 2C 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(n >> (8 * i)));
  out.insert(out.end(), block.begin(), block.end());
}

// at must not lie past the end, because the subtraction is unsigned. On false it may already have
// moved over the length.
bool TakeBlock(const std::vector<uint8_t>& in, size_t& at, std::vector<uint8_t>* block) {
  if (in.size() - at < 4) return false;
  uint32_t n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  at += 4;
  // Compared with the bytes left, since at + n could wrap around for a huge length where size_t
  // has 32 bits.
  if (in.size() - at < n) return false;
  block->assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + n));
  at += n;
  return true;
}

}  // namespace

std::vector<uint8_t> PackStoredMember(const StoredMember& stored) {
  std::vector<uint8_t> out(kStoredMagic, kStoredMagic + 4);
  PutBlock(out, stored.props);
  PutBlock(out, stored.media);
  return out;
}

bool UnpackStoredMember(const std::vector<uint8_t>& bytes, StoredMember* out) {
  if (bytes.size() < 4 || std::memcmp(bytes.data(), kStoredMagic, 4) != 0) return false;
  size_t at = 4;
  StoredMember stored;
  // Both blocks must end exactly at the last byte, so two empty ones take 12 bytes and a 13th is
  // refused. The local copy keeps *out unchanged on failure.
  if (!TakeBlock(bytes, at, &stored.props) || !TakeBlock(bytes, at, &stored.media) || at != bytes.size()) return false;
  *out = std::move(stored);
  return true;
}

XtraMember::XtraMember(StandInHost& host, const GUID& classID, dx::MemberRef ref)
    : host_(host), callback_(new HostAssetCallback(ref)) {
  // Taken before anything can fail: the early returns still leave a constructed object, whose
  // destructor releases this reference.
  callback_->AddRef();
  HRESULT status = 0;
  instance_ = host_.NewInstance(classID, &status);
  if (!instance_) {
    error_ = "the create callback failed: " + std::to_string(status);
    return;
  }
  asset_ = instance_->Get<dx::IXtraAsset>(dx::IID_IXtraAsset);
  if (!asset_) {
    error_ = "the instance gives no asset interface";
    return;
  }
  SetCallback();
}

// The interface goes before the instance it came from, and the callback last, so the plug-in can
// still use it while its object is being ended.
XtraMember::~XtraMember() {
  asset_.Reset();
  instance_.reset();
  host_.FreeEndedRecords();
  callback_->Release();
}

HRESULT XtraMember::SetCallback(bool none) {
  if (!asset_) return E_FAIL;
  return asset_->SetCallback(none ? nullptr : static_cast<dx::IMoaMmAssetCallback*>(callback_));
}

HRESULT XtraMember::GetProp(const std::string& name, std::string* lingo) {
  if (!asset_) return E_FAIL;
  HostValues& values = host_.Values();
  OwnedValue result(values);
  const HRESULT status = asset_->GetProp(values.Symbol(name), result.Get());
  // Printed whatever the status, so a caller must check the status before relying on the text.
  if (lingo) *lingo = PrintLingo(values, *result);
  return status;
}

HRESULT XtraMember::SetProp(const std::string& name, const std::string& lingo) {
  if (!asset_) return E_FAIL;
  HostValues& values = host_.Values();
  OwnedValue value(values);
  std::string error;
  // The slot is reset before the string goes in, so nothing a failed parse left there carries
  // over.
  if (!ParseLingo(values, lingo, value.Get(), &error)) {
    *value.Get() = dx::HostValue{};
    values.StringToValue(lingo.c_str(), value.Get());
  }
  return asset_->SetProp(values.Symbol(name), value.Get());
}

HRESULT XtraMember::Call(const std::string& name, const std::vector<std::string>& args, std::string* result) {
  if (!asset_) return E_FAIL;
  HostValues& values = host_.Values();
  // Item 0 stands for the member; the plug-in does not read it.
  std::vector<dx::HostValue> hostArgs(args.size() + 1, dx::HostValue{});
  // Argument i goes to slot i + 1: two arguments make three slots, and 3 is the count the plug-in
  // gets.
  for (size_t i = 0; i < args.size(); ++i) {
    std::string error;
    if (!ParseLingo(values, args[i], &hostArgs[i + 1], &error)) {
      hostArgs[i + 1] = dx::HostValue{};
      values.StringToValue(args[i].c_str(), &hostArgs[i + 1]);
    }
  }
  OwnedValue out(values);
  const HRESULT status = asset_->CallFunction(values.Symbol(name), static_cast<int32_t>(hostArgs.size()),
                                              hostArgs.data(), out.Get());
  if (result) *result = PrintLingo(values, *out);
  // These values have no owner object, so a return added above would skip their release.
  for (auto& v : hostArgs) values.ValueRelease(&v);
  return status;
}

HRESULT XtraMember::Save(StoredMember* out, std::string* error) {
  if (!asset_ || !out) return E_FAIL;
  struct Part {
    const char* what;
    HRESULT (__stdcall dx::IXtraAsset::*size)(int32_t*);
    HRESULT (__stdcall dx::IXtraAsset::*write)(dx::IMoaStream*);
    std::vector<uint8_t>* data;
  } parts[] = {
      {"props", &dx::IXtraAsset::GetPropsSize, &dx::IXtraAsset::StreamOutProps, &out->props},
      {"media", &dx::IXtraAsset::GetMediaSize, &dx::IXtraAsset::StreamOutMedia, &out->media},
  };
  // A failure at the media leaves the new props in out, so out counts only when S_OK comes back.
  for (const Part& p : parts) {
    int32_t size = 0;
    (asset_.Get()->*p.size)(&size);
    dx::ComPtr<HostStream> stream(new HostStream());
    if (HRESULT status = (asset_.Get()->*p.write)(stream.Get())) {
      if (error) *error = std::string("the member refused to write its ") + p.what;
      return status;
    }
    *p.data = stream->Data();
    // A member that announces 20 bytes and writes 16 fails here, even though its write succeeded.
    if (size != static_cast<int32_t>(p.data->size())) {
      if (error)
        *error = std::string("the member's ") + p.what + " size " + std::to_string(size) + " differs from the " +
                 std::to_string(p.data->size()) + " bytes it wrote";
      return E_FAIL;
    }
  }
  return S_OK;
}

HRESULT XtraMember::Load(const StoredMember& stored) {
  if (!asset_) return E_FAIL;
  dx::ComPtr<HostStream> props(new HostStream(stored.props));
  // Any nonzero status stops the load before the media is offered.
  if (HRESULT status = asset_->StreamInProps(props.Get())) return status;
  dx::ComPtr<HostStream> media(new HostStream(stored.media));
  return asset_->StreamInMedia(media.Get());
}

HRESULT XtraMember::DrawThumbnail(HostBitmap& bitmap) {
  if (!asset_ || !bitmap.Ready()) return E_FAIL;
  dx::ComPtr<HostGC> gc(new HostGC(bitmap.DC(), nullptr));
  // Height comes before width here: a 64 by 48 bitmap gives 0, 0, 48, 64.
  const dx::HostRect rect{0, 0, bitmap.Height(), bitmap.Width()};
  return asset_->DrawThumbnail(gc.Get(), &rect);
}

}  // namespace host
