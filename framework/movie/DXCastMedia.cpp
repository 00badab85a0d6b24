#include "DXCastMedia.h"

#include <cstring>
#include <new>

#include "DXGraphics.h"

namespace dx {

namespace {

constexpr LONG kImagePixelsPerMetre = 5000;
constexpr WORD kDepths[] = {1, 4, 8, 16, 24, 32};

bool KnownDepth(int32_t bitsPerPixel) {
  for (WORD d : kDepths)
    if (d == bitsPerPixel) return true;
  return false;
}

uint64_t RowBytes(uint64_t width, uint64_t bitsPerPixel) { return ((width * bitsPerPixel + 31) & ~uint64_t{31}) / 8; }

uint64_t ColourTableBytes(int32_t bitsPerPixel) { return bitsPerPixel <= 8 ? uint64_t{4} << bitsPerPixel : 0; }

// Where the parts of a packed DIB lie in its block.
struct PackedDIBLayout {
  int32_t width = 0;
  int32_t rows = 0;  // the height without its sign
  int32_t bitsPerPixel = 0;
  size_t bitsOffset = 0;  // after the header, the bit-field masks and the colour table
};

// The stored image comes from the movie file: every part the header names must lie inside the
// block, and only uncompressed rows (with or without bit fields) are read.
bool ReadPackedDIBLayout(const uint8_t* block, size_t size, PackedDIBLayout& layout) {
  BITMAPINFOHEADER h;
  if (!block || size < sizeof h) return false;
  std::memcpy(&h, block, sizeof h);
  if (h.biSize < sizeof h || h.biSize > size) return false;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN || !KnownDepth(h.biBitCount)) return false;
  const int32_t bpp = h.biBitCount;
  uint64_t tableBytes = 0;
  if (bpp <= 8) {
    if (h.biCompression != BI_RGB) return false;
    tableBytes = h.biClrUsed ? uint64_t{4} * h.biClrUsed : ColourTableBytes(bpp);
  } else if (h.biCompression == BI_BITFIELDS && bpp != 24) {
    // Three masks follow a 40-byte header; headers of 52 bytes and more hold them.
    if (h.biSize == sizeof h) tableBytes = 12;
    else if (h.biSize < 52) return false;
  } else if (h.biCompression != BI_RGB) {
    return false;
  }
  const uint64_t rows = h.biHeight < 0 ? -int64_t{h.biHeight} : h.biHeight;
  const uint64_t offset = h.biSize + tableBytes;
  // Divided, not multiplied: width and height may be anything up to 2^31.
  if (offset > size || RowBytes(h.biWidth, bpp) > (size - offset) / rows) return false;
  layout.width = h.biWidth;
  layout.rows = static_cast<int32_t>(rows);
  layout.bitsPerPixel = bpp;
  layout.bitsOffset = static_cast<size_t>(offset);
  return true;
}

// A global block the framework owns for one operation, locked while it is read or written.
class GlobalBlock {
 public:
  explicit GlobalBlock(HGLOBAL block) : block_(block) {}
  ~GlobalBlock() {
    if (bytes_) GlobalUnlock(block_);
    if (block_) GlobalFree(block_);
  }
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;

  HGLOBAL Get() const { return block_; }
  size_t Size() const { return block_ ? GlobalSize(block_) : 0; }
  uint8_t* Lock() {
    if (!bytes_ && block_) bytes_ = static_cast<uint8_t*>(GlobalLock(block_));
    return bytes_;
  }
  void Unlock() {
    if (bytes_) GlobalUnlock(block_);
    bytes_ = nullptr;
  }

 private:
  HGLOBAL block_;
  uint8_t* bytes_ = nullptr;
};

// A host memory handle the framework owns for one operation, the same way.
class HostMemory {
 public:
  HostMemory(IHostHandles* handles, HANDLE handle) : handles_(handles), handle_(handle) {}
  ~HostMemory() {
    Unlock();
    if (handles_ && handle_) handles_->FreeHandle(handle_);
  }
  HostMemory(const HostMemory&) = delete;
  HostMemory& operator=(const HostMemory&) = delete;

  HANDLE Get() const { return handle_; }
  char* Lock() {
    if (!bytes_ && handle_) bytes_ = static_cast<char*>(handles_->LockHandle(handle_));
    return bytes_;
  }
  void Unlock() {
    if (bytes_) handles_->UnlockHandle(handle_);
    bytes_ = nullptr;
  }

 private:
  IHostHandles* handles_;
  HANDLE handle_;
  char* bytes_ = nullptr;
};

}  // namespace

ComPtr<IDXCastMemberMedia> TDXCastMemberMedia::New(TDXClass* owner, IMoaDrMediaOwner* hostMember) {
  return ComPtr<IDXCastMemberMedia>(new TDXCastMemberMedia(owner, hostMember));
}

void* TDXCastMemberMedia::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IInterface) || SameGuid(iid, IID_IDXCastMemberMedia))
    return static_cast<IDXCastMemberMedia*>(this);
  return nullptr;
}

int32_t TDXCastMemberMedia::Symbol(const char* name) const { return owner_->GetSymbolManager()->StringToSymbol(name); }

ComPtr<IHostHandles> TDXCastMemberMedia::Handles() const {
  return QueryAs<IHostHandles>(owner_->HostCallback().Get(), IID_IHostHandles);
}

bool TDXCastMemberMedia::GetMedia(int32_t label, int32_t format, HANDLE& data) {
  data = nullptr;
  MediaInfo info{};
  info.label = label;
  info.format = format;
  if (hostMember_->GetMedia(&info) != 0) return false;
  data = info.data;
  return true;
}

bool TDXCastMemberMedia::SetMedia(int32_t label, int32_t format, HANDLE data) {
  MediaInfo info{};
  info.label = label;
  info.format = format;
  info.data = data;
  return hostMember_->SetMedia(&info) == 0;
}

bool TDXCastMemberMedia::GetComposite(HANDLE& data) { return GetMedia(Symbol("Composite"), Symbol("moaHandle"), data); }

bool TDXCastMemberMedia::SetComposite(HANDLE data) { return SetMedia(Symbol("Composite"), Symbol("moaHandle"), data); }

void TDXCastMemberMedia::FreeHandle(HANDLE handle) {
  ComPtr<IHostHandles> handles = Handles();
  if (handles && handle) handles->FreeHandle(handle);
}

bool TDXCastMemberMedia::GetMediaBytes(int32_t label, std::vector<char>& bytes) {
  HANDLE handle = nullptr;
  if (!GetMedia(label, Symbol("moaHandle"), handle)) return false;
  ComPtr<IHostHandles> handles = Handles();
  HostMemory memory(handles.Get(), handle);
  if (!handles || !handle) return false;
  const int32_t size = handles->HandleSize(handle);
  if (size < 0) return false;
  const char* p = memory.Lock();
  if (size > 0 && !p) return false;
  try {
    bytes.assign(p, p + size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool TDXCastMemberMedia::SetMediaBytes(int32_t label, const void* bytes, size_t size) {
  ComPtr<IHostHandles> handles = Handles();
  if (!handles || size > INT32_MAX) return false;
  HostMemory memory(handles.Get(), handles->AllocHandle(static_cast<ULONG>(size)));
  char* p = memory.Lock();
  if (!p) return false;
  std::memcpy(p, bytes, size);
  memory.Unlock();
  // The host takes its own copy; the handle goes in any case.
  return SetMedia(label, Symbol("moaHandle"), memory.Get());
}

bool TDXCastMemberMedia::GetText(std::string& text) {
  std::vector<char> bytes;
  if (!GetMediaBytes(Symbol("Text"), bytes)) return false;
  // The last byte is the terminating zero.
  text = bytes.empty() ? std::string() : std::string(bytes.data(), bytes.size() - 1);
  return true;
}

bool TDXCastMemberMedia::SetText(const std::string& text) {
  return SetMediaBytes(Symbol("Text"), text.c_str(), text.size() + 1);
}

bool TDXCastMemberMedia::GetImage(HBITMAP& bitmap, HDC& dc, int32_t& width, int32_t& height) {
  bitmap = nullptr;
  dc = nullptr;
  width = 0;
  height = 0;
  MediaInfo info{};
  info.label = Symbol("Image");
  info.format = Symbol("winDIB");
  hostMember_->GetMedia(&info);  // only the data counts
  // The block is the framework's once read, whatever becomes of it.
  GlobalBlock block(static_cast<HGLOBAL>(info.data));
  const uint8_t* dib = block.Lock();
  PackedDIBLayout layout;
  if (!ReadPackedDIBLayout(dib, block.Size(), layout)) return false;
  // The section's own header is made afresh: the stored masks and colours are read from the
  // block by SetDIBits, never from a copy that could not hold them.
  HDC memory = CreateCompatibleDC(nullptr);
  const BITMAPINFOHEADER header = DXDIBHeader(layout.width, layout.rows, layout.bitsPerPixel < 32 ? 24 : 32);
  void* bits = nullptr;
  HBITMAP section = memory ? CreateDIBSection(memory, reinterpret_cast<const BITMAPINFO*>(&header),
                                              DIB_RGB_COLORS, &bits, nullptr, 0)
                           : nullptr;
  if (!section || SetDIBits(memory, section, 0, layout.rows, dib + layout.bitsOffset,
                            reinterpret_cast<const BITMAPINFO*>(dib), DIB_RGB_COLORS) != layout.rows) {
    DXFreeDIB(section, memory);
    return false;
  }
  SelectObject(memory, section);
  bitmap = section;
  dc = memory;
  width = layout.width;
  height = layout.rows;
  return true;
}

bool TDXCastMemberMedia::SetImage(HBITMAP bitmap, bool flag) {
  if (!bitmap || GetObjectType(bitmap) != OBJ_BITMAP) return false;
  DIBSECTION description{};
  const int described = GetObjectA(bitmap, sizeof description, &description);
  if (described == 0) return false;
  LONG width = description.dsBm.bmWidth;
  LONG height = description.dsBm.bmHeight;
  if (described == sizeof description && description.dsBmih.biSize >= sizeof(BITMAPINFOHEADER)) {
    width = description.dsBmih.biWidth;
    height = description.dsBmih.biHeight;
  }
  const int32_t bpp = description.dsBm.bmPlanes * description.dsBm.bmBitsPixel;
  if (width <= 0 || height == 0 || height == INT32_MIN || !KnownDepth(bpp)) return false;
  const uint64_t rows = height < 0 ? -int64_t{height} : height;
  const uint64_t offset = sizeof(BITMAPINFOHEADER) + ColourTableBytes(bpp);
  if (RowBytes(width, bpp) > (INT32_MAX - offset) / rows) return false;
  const uint64_t total = offset + RowBytes(width, bpp) * rows;

  BITMAPINFOHEADER header = DXDIBHeader(width, height, bpp);
  header.biXPelsPerMeter = kImagePixelsPerMetre;
  header.biYPelsPerMeter = kImagePixelsPerMetre;

  // The host takes its own copy: the block goes in any case.
  GlobalBlock block(GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(total)));
  uint8_t* dib = block.Lock();
  if (!dib) return false;
  std::memcpy(dib, &header, sizeof header);
  HDC memory = CreateCompatibleDC(nullptr);
  if (!memory) return false;
  const int copied = GetDIBits(memory, bitmap, 0, static_cast<UINT>(rows), dib + offset,
                               reinterpret_cast<BITMAPINFO*>(dib), DIB_RGB_COLORS);
  DeleteDC(memory);
  block.Unlock();
  // Rows the system did not fill would be stored as the member's image.
  if (copied != static_cast<int>(rows)) return false;

  MediaInfo info{};
  info.label = Symbol("Image");
  info.format = Symbol("winDIB");
  info.data = block.Get();
  info.options = flag ? kImageOptions | kImageOptionsFlag : kImageOptions;
  return hostMember_->SetMedia(&info) == 0;
}

}  // namespace dx
