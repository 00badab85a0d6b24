#include "HostCast.h"

#include <cstdio>
#include <cstring>

#include "HostHandles.h"
#include "HostMovie.h"
#include "HostValues.h"
#include "LingoLiterals.h"

namespace host {

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

HRESULT StringValue(HostValues& values, const std::string& text, dx::HostValue* out) {
  if (!out) return E_INVALIDARG;
  return values.StringToValue(text.c_str(), out);
}

// The text of a string value; false for a value of any other type.
bool StringOf(HostValues& values, const dx::HostValue* value, std::string& text) {
  if (!value || values.TypeOf(*value) != dx::hvString) return false;
  text = values.TextOf(*value);
  return true;
}

std::vector<uint8_t> BytesOfBlock(HGLOBAL block) {
  const SIZE_T size = GlobalSize(block);
  const auto* p = static_cast<const uint8_t*>(size ? GlobalLock(block) : nullptr);
  if (!p) return {};
  std::vector<uint8_t> bytes(p, p + size);
  GlobalUnlock(block);
  return bytes;
}

}  // namespace

bool LingoNamesEqual(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------

HGLOBAL MovieContext::HandOutBlock(const std::vector<uint8_t>& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!block) return nullptr;
  if (void* p = GlobalLock(block)) {
    std::memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(block);
  }
  handedOut_.push_back(block);
  return block;
}

std::vector<std::string> MovieContext::LeakReport() const {
  std::vector<std::string> report;
  for (HGLOBAL block : handedOut_) {
    if (GlobalFlags(block) == GMEM_INVALID_HANDLE) continue;
    char text[96];
    std::snprintf(text, sizeof text, "image block %p handed out and never freed", static_cast<void*>(block));
    report.push_back(text);
  }
  return report;
}

// ---------------------------------------------------------------------------------------------

HRESULT PropertyStore::Get(int32_t symbol, dx::HostValue* out) const {
  if (!out) return E_INVALIDARG;
  auto it = props_.find(symbol);
  if (it == props_.end()) return dx::dxrPropNotHandled;
  std::string error;
  return ParseLingo(context_.Values(), it->second, out, &error) ? S_OK : E_FAIL;
}

HRESULT PropertyStore::Set(int32_t symbol, const dx::HostValue* value) {
  if (!value || symbol == 0) return E_INVALIDARG;
  props_[symbol] = PrintLingo(context_.Values(), *value);
  return S_OK;
}

std::string PropertyStore::Text(const std::string& name) const {
  auto it = props_.find(context_.Values().Symbol(name));
  return it == props_.end() ? std::string() : it->second;
}

bool PropertyStore::SetText(const std::string& name, const std::string& lingo) {
  OwnedValue value(context_.Values());
  std::string error;
  if (!ParseLingo(context_.Values(), lingo, value.Get(), &error)) return false;
  return Set(context_.Values().Symbol(name), value.Get()) == S_OK;
}

void PropertyStore::CopyFrom(const PropertyStore& other) { props_ = other.props_; }

// ---------------------------------------------------------------------------------------------

// The media a member has, by label and format.
struct HostMember::MediaKind {
  const char* label;
  const char* format;
  HRESULT (HostMember::*read)(dx::MediaInfo* info);
  HRESULT (HostMember::*write)(const dx::MediaInfo* info);
};

// The properties the member answers itself; the rest are kept in its store.
struct HostMember::OwnProp {
  const char* name;
  HRESULT (HostMember::*get)(dx::HostValue* out);
  HRESULT (HostMember::*set)(const dx::HostValue* value);  // null: read-only
};

HostMember::HostMember(MovieContext& context, std::string name, std::string type)
    : context_(context), name_(std::move(name)), type_(std::move(type)), props_(context) {
  if (HasText()) text_ = {0};
}

void* HostMember::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaDrCastMem) ||
      dx::SameGuid(iid, dx::IID_IMoaDrMediaOwner))
    return static_cast<dx::IMoaDrCastMem*>(this);
  return nullptr;
}

bool HostMember::HasText() const { return type_ == "text" || type_ == "field"; }

std::string HostMember::Text() const {
  const auto* bytes = reinterpret_cast<const char*>(text_.data());
  return std::string(bytes, strnlen(bytes, text_.size()));
}

void HostMember::SetText(const std::string& text) {
  text_.assign(text.begin(), text.end());
  text_.push_back(0);
}

void HostMember::SetComposite(std::vector<uint8_t> bytes) {
  composite_ = std::move(bytes);
  hasComposite_ = true;
}

HostMember* HostMember::Clone() const {
  auto* copy = new HostMember(context_, name_, type_);
  copy->text_ = text_;
  copy->image_ = image_;
  copy->hasComposite_ = hasComposite_;
  copy->composite_ = composite_;
  copy->props_.CopyFrom(props_);
  return copy;
}

HRESULT HostMember::GetNameProp(dx::HostValue* out) { return StringValue(context_.Values(), name_, out); }

HRESULT HostMember::SetNameProp(const dx::HostValue* value) {
  return StringOf(context_.Values(), value, name_) ? S_OK : E_INVALIDARG;
}

HRESULT HostMember::GetTypeProp(dx::HostValue* out) {
  if (!out) return E_INVALIDARG;
  HostValues& values = context_.Values();
  return values.SymbolToValue(values.Symbol(type_), out);
}

HRESULT HostMember::GetTextProp(dx::HostValue* out) {
  return HasText() ? StringValue(context_.Values(), Text(), out) : dx::dxrPropNotHandled;
}

HRESULT HostMember::SetTextProp(const dx::HostValue* value) {
  std::string text;
  if (!HasText()) return dx::dxrPropNotHandled;
  if (!StringOf(context_.Values(), value, text)) return E_INVALIDARG;
  SetText(text);
  return S_OK;
}

const HostMember::OwnProp* HostMember::FindOwnProp(int32_t symbol) const {
  static const OwnProp kOwn[] = {
      {"name", &HostMember::GetNameProp, &HostMember::SetNameProp},
      {"type", &HostMember::GetTypeProp, nullptr},
      {"text", &HostMember::GetTextProp, &HostMember::SetTextProp},
  };
  const std::string name = context_.Values().SymbolName(symbol);
  for (const auto& p : kOwn)
    if (LingoNamesEqual(name, p.name)) return &p;
  return nullptr;
}

HRESULT __stdcall HostMember::GetProp(int32_t symbol, dx::HostValue* out) {
  if (const OwnProp* own = FindOwnProp(symbol)) return (this->*own->get)(out);
  return props_.Get(symbol, out);
}

HRESULT __stdcall HostMember::SetProp(int32_t symbol, const dx::HostValue* value) {
  if (const OwnProp* own = FindOwnProp(symbol)) return own->set ? (this->*own->set)(value) : dx::dxrPropNotHandled;
  return props_.Set(symbol, value);
}

HRESULT HostMember::ReadText(dx::MediaInfo* info) {
  if (!HasText()) return E_FAIL;
  info->data = context_.Handles().NewHandle(text_);
  return S_OK;
}

HRESULT HostMember::WriteText(const dx::MediaInfo* info) {
  const std::vector<uint8_t>* bytes = context_.Handles().Bytes(info->data);
  if (!HasText()) return E_FAIL;
  if (!bytes) return E_INVALIDARG;
  text_ = *bytes;
  return S_OK;
}

HRESULT HostMember::ReadImage(dx::MediaInfo* info) {
  if (type_ != "bitmap" || image_.empty()) return E_FAIL;
  info->data = context_.HandOutBlock(image_);
  return info->data ? S_OK : E_OUTOFMEMORY;
}

HRESULT HostMember::WriteImage(const dx::MediaInfo* info) {
  if (type_ != "bitmap") return E_FAIL;
  std::vector<uint8_t> bytes = BytesOfBlock(static_cast<HGLOBAL>(info->data));
  if (bytes.empty()) return E_INVALIDARG;
  imageBlockSize_ = bytes.size();
  imageOptions_ = info->options;
  image_ = std::move(bytes);
  return S_OK;
}

HRESULT HostMember::ReadComposite(dx::MediaInfo* info) {
  if (!hasComposite_) return E_FAIL;
  info->data = context_.Handles().NewHandle(composite_);
  return S_OK;
}

HRESULT HostMember::WriteComposite(const dx::MediaInfo* info) {
  const std::vector<uint8_t>* bytes = context_.Handles().Bytes(info->data);
  if (!bytes) return E_INVALIDARG;
  SetComposite(*bytes);
  return S_OK;
}

const HostMember::MediaKind* HostMember::FindMedia(const dx::MediaInfo* info) const {
  static const MediaKind kMedia[] = {
      {"Text", "moaHandle", &HostMember::ReadText, &HostMember::WriteText},
      {"Image", "winDIB", &HostMember::ReadImage, &HostMember::WriteImage},
      {"Composite", "moaHandle", &HostMember::ReadComposite, &HostMember::WriteComposite},
  };
  if (!info) return nullptr;
  const HostValues& values = context_.Values();
  const std::string label = values.SymbolName(info->label);
  const std::string format = values.SymbolName(info->format);
  for (const auto& m : kMedia)
    if (LingoNamesEqual(label, m.label) && LingoNamesEqual(format, m.format)) return &m;
  return nullptr;
}

HRESULT __stdcall HostMember::GetMedia(dx::MediaInfo* info) {
  const MediaKind* kind = FindMedia(info);
  return kind ? (this->*kind->read)(info) : E_INVALIDARG;
}

HRESULT __stdcall HostMember::SetMedia(const dx::MediaInfo* info) {
  const MediaKind* kind = FindMedia(info);
  return kind ? (this->*kind->write)(info) : E_INVALIDARG;
}

// ---------------------------------------------------------------------------------------------

HostCast::HostCast(MovieContext& context, std::string name) : context_(context), name_(std::move(name)) {}

HostCast::~HostCast() {
  for (auto& [number, member] : members_) member->Release();
  for (HostMember* member : retired_) member->Release();
}

void* HostCast::Find(const GUID& iid) {
  if (dx::SameGuid(iid, IID_IUnknown) || dx::SameGuid(iid, dx::IID_IMoaDrCast)) return static_cast<dx::IMoaDrCast*>(this);
  return nullptr;
}

HRESULT __stdcall HostCast::GetProp(int32_t symbol, dx::HostValue* out) {
  if (!LingoNamesEqual(context_.Values().SymbolName(symbol), "name")) return dx::dxrPropNotHandled;
  return StringValue(context_.Values(), name_, out);
}

HRESULT __stdcall HostCast::SetProp(int32_t symbol, const dx::HostValue* value) {
  if (!LingoNamesEqual(context_.Values().SymbolName(symbol), "name")) return dx::dxrPropNotHandled;
  return StringOf(context_.Values(), value, name_) ? S_OK : E_INVALIDARG;
}

HRESULT __stdcall HostCast::GetIndex(dx::IMoaDrMovie* movie, int32_t* out) {
  auto* m = dynamic_cast<HostMovie*>(movie);
  const int32_t number = m ? m->NumberOf(this) : 0;
  if (!out || number == 0) return E_INVALIDARG;
  *out = number;
  return S_OK;
}

namespace {

// Writes the number found, or fails leaving out as it was.
HRESULT Answer(int32_t number, int32_t* out) {
  if (!out) return E_INVALIDARG;
  if (number == 0) return E_FAIL;
  *out = number;
  return S_OK;
}

}  // namespace

HRESULT __stdcall HostCast::FirstUsedMember(int32_t* out) {
  return Answer(members_.empty() ? 0 : members_.begin()->first, out);
}

HRESULT __stdcall HostCast::NextUsedMember(int32_t after, int32_t* out) {
  auto it = members_.upper_bound(after);
  return Answer(it == members_.end() ? 0 : it->first, out);
}

HRESULT __stdcall HostCast::LastUsedMember(int32_t* out) {
  return Answer(members_.empty() ? 0 : members_.rbegin()->first, out);
}

HRESULT __stdcall HostCast::FirstFreeMember(int32_t* out) { return NextFreeMember(0, out); }

HRESULT __stdcall HostCast::NextFreeMember(int32_t after, int32_t* out) { return Answer(FreeAfter(after), out); }

HRESULT __stdcall HostCast::LastFreeMember(int32_t* out) {
  for (int32_t n = kSlots; n >= 1; --n)
    if (!members_.count(n)) return Answer(n, out);
  return Answer(0, out);
}

int32_t HostCast::FreeAfter(int32_t after) const {
  for (int32_t n = after < 0 ? 1 : after + 1; n <= kSlots; ++n)
    if (!members_.count(n)) return n;
  return 0;
}

HRESULT __stdcall HostCast::MemberIndexOfName(const char* name, int32_t* out) {
  if (!name) return E_INVALIDARG;
  return Answer(NumberOfName(name), out);
}

HRESULT __stdcall HostCast::NewMember(int32_t number, int32_t type) {
  const std::string typeName = context_.Values().SymbolName(type);
  if (number < 1 || number > kSlots || members_.count(number) || typeName.empty()) return E_INVALIDARG;
  AddMember(number, "", typeName);
  return S_OK;
}

HRESULT __stdcall HostCast::DeleteMember(int32_t number) {
  if (!members_.count(number)) return E_INVALIDARG;
  Remove(number);
  return S_OK;
}

HRESULT __stdcall HostCast::CopyMember(int32_t number, dx::IMoaDrCast* dest, int32_t destNumber) {
  const HostMember* source = Member(number);
  auto* target = dynamic_cast<HostCast*>(dest);
  if (!source || !target || destNumber < 1 || destNumber > kSlots) return E_INVALIDARG;
  target->Put(destNumber, source->Clone());
  return S_OK;
}

HRESULT __stdcall HostCast::Request(const char* text) {
  if (!text) return E_INVALIDARG;
  requests_.push_back(text);
  return S_OK;
}

HostMember* HostCast::AddMember(int32_t number, const std::string& name, const std::string& type) {
  if (number < 1 || number > kSlots) return nullptr;
  auto* member = new HostMember(context_, name, type);
  Put(number, member);
  return member;
}

void HostCast::Put(int32_t number, HostMember* member) {
  member->AddRef();
  Remove(number);
  members_[number] = member;
}

void HostCast::Remove(int32_t number) {
  auto it = members_.find(number);
  if (it == members_.end()) return;
  retired_.push_back(it->second);
  members_.erase(it);
}

HostMember* HostCast::Member(int32_t number) const {
  auto it = members_.find(number);
  return it == members_.end() ? nullptr : it->second;
}

int32_t HostCast::NumberOfName(const std::string& name) const {
  if (name.empty()) return 0;
  for (const auto& [number, member] : members_)
    if (LingoNamesEqual(member->Name(), name)) return number;
  return 0;
}

int32_t HostCast::FirstFree() const { return FreeAfter(0); }

void HostCast::ReportHeld(const std::string& castLabel, std::vector<std::string>& report) const {
  auto held = [&](const HostMember* member, const std::string& where) {
    if (member->RefCount() == 1) return;
    report.push_back("cast member \"" + member->Name() + "\" (" + where + ") held " +
                     std::to_string(member->RefCount() - 1) + " more times");
  };
  for (const auto& [number, member] : members_) held(member, castLabel + ", member " + std::to_string(number));
  for (const HostMember* member : retired_) held(member, castLabel + ", deleted");
}

}  // namespace host
