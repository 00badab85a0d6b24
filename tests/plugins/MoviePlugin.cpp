// A plug-in with one probe class that runs the framework's movie, cast, member and media wrappers
// and the DIB routines for the tests.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "DXArgList.h"
#include "DXClass.h"
#include "DXClassTable.h"
#include "DXGraphics.h"
#include "DXGuard.h"
#include "DXMovieInterfaces.h"
#include "DXRegister.h"
#include "DXValue.h"
#include "MovieProbe.h"

using namespace dx;

namespace {

// Every probe operation answers 0 (FALSE, no slot) when it throws.
template <class F>
auto Run(F&& body) {
  using R = decltype(body());
  return GuardedValue(R{}, std::forward<F>(body));
}

class TMovieProbe : public TDXClass {
  DX_CLASS(TMovieProbe, TDXClass)

 protected:
  void* FindInterface(const GUID& iid) override {
    if (SameGuid(iid, movieprobe::IID_IMovieProbe)) return static_cast<movieprobe::IMovieProbe*>(&probe_);
    return TDXClass::FindInterface(iid);
  }

 private:
  class Probe final : public DXHostInterface<movieprobe::IMovieProbe> {
   public:
    using DXHostInterface::DXHostInterface;

    void __stdcall Drop(int32_t slot) override {
      if (slot >= 1 && slot <= static_cast<int32_t>(slots_.size())) slots_[slot - 1].Reset();
    }
    void __stdcall DropAll() override { slots_.clear(); }
    BOOL __stdcall SameObject(int32_t a, int32_t b) override { return Slot(a) == Slot(b); }

    int32_t __stdcall GetMovie() override { return Run([&] { return Keep(Owner()->GetMovie()); }); }
    int32_t __stdcall MovieCache() override { return Keep(Owner()->MovieCache()); }

    int32_t __stdcall Frame(int32_t movie) override {
      return Run([&] { return At<IDXMovie>(movie)->GetFrame(); });
    }
    void __stdcall SetFrame(int32_t movie, int32_t frame) override {
      Run([&] {
        At<IDXMovie>(movie)->SetFrame(frame);
        return 0;
      });
    }
    int32_t __stdcall FrameOfLabel(int32_t movie, const char* label) override {
      return Run([&] { return At<IDXMovie>(movie)->FrameOfLabel(label); });
    }
    int32_t __stdcall LabelOfFrame(int32_t movie, int32_t frame, char* text, int32_t size) override {
      return Run([&] { return CopyOut(At<IDXMovie>(movie)->LabelOfFrame(frame), text, size); });
    }
    BOOL __stdcall CallHandler(int32_t movie, const char* handler, const HostValue* args, int32_t count,
                               HostValue* result) override {
      return Run([&] { return StoreResult(At<IDXMovie>(movie)->CallHandler(Symbol(handler), Args(args, count).Get()), result); });
    }
    BOOL __stdcall SendSpriteMessage(int32_t movie, int32_t a, int32_t b, const HostValue* args, int32_t count,
                                     HostValue* result) override {
      return Run([&] { return StoreResult(At<IDXMovie>(movie)->SendSpriteMessage(a, b, Args(args, count).Get()), result); });
    }
    int32_t __stdcall GetCast(int32_t movie, int32_t number) override {
      return Run([&] { return Keep(At<IDXMovie>(movie)->GetCast(number)); });
    }
    int32_t __stdcall GetCastByName(int32_t movie, const char* name) override {
      return Run([&] { return Keep(At<IDXMovie>(movie)->GetCastByName(name)); });
    }
    int32_t __stdcall CastCount(int32_t movie) override {
      return Run([&] { return At<IDXMovie>(movie)->GetCastCount(); });
    }
    int32_t __stdcall GetCastMember(int32_t movie, int32_t cast, int32_t member) override {
      return Run([&] { return Keep(At<IDXMovie>(movie)->GetCastMember(MemberRef{cast, member})); });
    }
    int32_t __stdcall GetCastMemberByName(int32_t movie, const char* name) override {
      return Run([&] { return Keep(At<IDXMovie>(movie)->GetCastMemberByName(name)); });
    }
    BOOL __stdcall Movie2Request(int32_t movie, int32_t a, int32_t b) override {
      return Run([&] { return At<IDXMovie>(movie)->Movie2Request(a, b); });
    }
    int32_t __stdcall NewCast(int32_t movie, const char* name, BOOL flag) override {
      return Run([&] { return Keep(At<IDXMovie>(movie)->NewCast(name, flag != FALSE)); });
    }
    int32_t __stdcall AddCast(int32_t movie, const char* name, const char* path) override {
      return Run([&] { return Keep(At<IDXMovie>(movie)->AddCast(name, path)); });
    }
    BOOL __stdcall RemoveCast(int32_t movie, int32_t number) override {
      return Run([&] { return At<IDXMovie>(movie)->RemoveCast(number); });
    }

    int32_t __stdcall CastIndex(int32_t cast) override { return Run([&] { return At<IDXCast>(cast)->GetIndex(); }); }
    int32_t __stdcall CastName(int32_t cast, char* text, int32_t size) override {
      return Run([&] { return CopyOut(At<IDXCast>(cast)->GetName(), text, size); });
    }
    void __stdcall SetCastName(int32_t cast, const char* name) override {
      Run([&] {
        At<IDXCast>(cast)->SetName(name);
        return 0;
      });
    }
    int32_t __stdcall Member(int32_t cast, int32_t number) override {
      return Run([&] { return Keep(At<IDXCast>(cast)->GetMember(number)); });
    }
    int32_t __stdcall MemberByName(int32_t cast, const char* name) override {
      return Run([&] { return Keep(At<IDXCast>(cast)->GetMemberByName(name)); });
    }
    int32_t __stdcall UsedMemberIndex(int32_t cast, int32_t n) override {
      return Run([&] { return At<IDXCast>(cast)->UsedMemberIndex(n); });
    }
    int32_t __stdcall FreeMemberIndex(int32_t cast, int32_t n) override {
      return Run([&] { return At<IDXCast>(cast)->FreeMemberIndex(n); });
    }
    int32_t __stdcall MemberIndexByName(int32_t cast, const char* name) override {
      return Run([&] { return At<IDXCast>(cast)->GetMemberIndexByName(name); });
    }
    int32_t __stdcall NewMember(int32_t cast, int32_t number, const char* type) override {
      return Run([&] { return Keep(At<IDXCast>(cast)->NewMember(number, Symbol(type))); });
    }
    HRESULT __stdcall DeleteMember(int32_t cast, int32_t number) override {
      return Run([&] { return At<IDXCast>(cast)->DeleteMember(number); });
    }
    int32_t __stdcall CopyMember(int32_t cast, int32_t number, int32_t toCast, int32_t toNumber) override {
      return Run([&] { return Keep(At<IDXCast>(cast)->CopyMember(number, At<IDXCast>(toCast).Get(), toNumber)); });
    }
    BOOL __stdcall CastRequest(int32_t cast, const char* text) override {
      return Run([&] { return At<IDXCast>(cast)->Request(text); });
    }

    BOOL __stdcall GetProp(int32_t member, const char* prop, HostValue* out) override {
      return Run([&] { return StoreResult(At<IDXCastMember>(member)->GetProp(Symbol(prop)), out); });
    }
    BOOL __stdcall SetProp(int32_t member, const char* prop, const HostValue* value) override {
      return Run([&] {
        ComPtr<IDXValue> v;
        if (value) {
          v = Owner()->NewValue();
          TDXValue::From(v.Get())->LoadFromHost(Owner()->GetValueInterface().Get(), value);
        }
        return At<IDXCastMember>(member)->SetProp(Symbol(prop), v.Get());
      });
    }
    int32_t __stdcall MemberName(int32_t member, char* text, int32_t size) override {
      return Run([&] { return CopyOut(At<IDXCastMember>(member)->GetName(), text, size); });
    }
    void __stdcall SetMemberName(int32_t member, const char* name) override {
      Run([&] {
        At<IDXCastMember>(member)->SetName(name);
        return 0;
      });
    }
    MemberRef __stdcall MemberRefOf(int32_t member) override {
      return GuardedValue(MemberRef{}, [&] { return At<IDXCastMember>(member)->GetMemberRef(); });
    }
    int32_t __stdcall Media(int32_t member) override {
      return Run([&] { return Keep(At<IDXCastMember>(member)->GetMedia()); });
    }

    BOOL __stdcall GetComposite(int32_t media, HANDLE* data) override {
      return Run([&] { return At<IDXCastMemberMedia>(media)->GetComposite(*data); });
    }
    BOOL __stdcall SetComposite(int32_t media, HANDLE data) override {
      return Run([&] { return At<IDXCastMemberMedia>(media)->SetComposite(data); });
    }
    BOOL __stdcall GetMedia(int32_t media, const char* label, const char* format, HANDLE* data) override {
      return Run([&] { return At<IDXCastMemberMedia>(media)->GetMedia(Symbol(label), Symbol(format), *data); });
    }
    BOOL __stdcall SetMedia(int32_t media, const char* label, const char* format, HANDLE data) override {
      return Run([&] { return At<IDXCastMemberMedia>(media)->SetMedia(Symbol(label), Symbol(format), data); });
    }
    BOOL __stdcall GetText(int32_t media, char* text, int32_t size, int32_t* length) override {
      return Run([&] {
        std::string s = text;
        const bool ok = At<IDXCastMemberMedia>(media)->GetText(s);
        *length = CopyOut(s, text, size);
        return ok;
      });
    }
    BOOL __stdcall SetText(int32_t media, const char* text, int32_t length) override {
      return Run([&] { return At<IDXCastMemberMedia>(media)->SetText(std::string(text, length)); });
    }
    BOOL __stdcall GetImage(int32_t media, HBITMAP* bitmap, HDC* dc, int32_t* width, int32_t* height) override {
      return Run([&] { return At<IDXCastMemberMedia>(media)->GetImage(*bitmap, *dc, *width, *height); });
    }
    BOOL __stdcall SetImage(int32_t media, HBITMAP bitmap, BOOL flag) override {
      return Run([&] { return At<IDXCastMemberMedia>(media)->SetImage(bitmap, flag != FALSE); });
    }
    void __stdcall FreeHandle(int32_t media, HANDLE handle) override {
      Run([&] {
        At<IDXCastMemberMedia>(media)->FreeHandle(handle);
        return 0;
      });
    }

    BOOL __stdcall CreateDIB(int32_t width, int32_t height, int32_t bitsPerPixel, HBITMAP* bitmap, HDC* dc,
                             BITMAPINFOHEADER* header, void** bits) override {
      return DXCreateDIB(width, height, bitsPerPixel, *bitmap, *dc, *header, *bits);
    }
    void __stdcall FreeDIB(HBITMAP* bitmap, HDC* dc) override { DXFreeDIB(*bitmap, *dc); }

   private:
    IUnknown* Slot(int32_t slot) const {
      return slot >= 1 && slot <= static_cast<int32_t>(slots_.size()) ? slots_[slot - 1].Get() : nullptr;
    }
    template <class T>
    int32_t Keep(const ComPtr<T>& object) {
      if (!object) return 0;
      slots_.push_back(ComPtr<IUnknown>(object.Get()));
      return static_cast<int32_t>(slots_.size());
    }
    // The wrapper in the slot; a slot that holds none of that kind is a fault of the test.
    template <class T>
    ComPtr<T> At(int32_t slot) const {
      static_assert(std::is_base_of_v<IUnknown, T>);
      ComPtr<T> object = QueryAs<T>(Slot(slot), IidOf<T>());
      if (!object) throw std::invalid_argument("no such wrapper in the slot");
      return object;
    }
    template <class T>
    static const GUID& IidOf() {
      if constexpr (std::is_same_v<T, IDXMovie>) return IID_IDXMovie;
      else if constexpr (std::is_same_v<T, IDXCast>) return IID_IDXCast;
      else if constexpr (std::is_same_v<T, IDXCastMember>) return IID_IDXCastMember;
      else return IID_IDXCastMemberMedia;
    }

    int32_t Symbol(const char* name) const { return Owner()->GetSymbolManager()->StringToSymbol(name); }

    // The host values as a new argument list; none for kNoArgList.
    ComPtr<IDXArgList> Args(const HostValue* args, int32_t count) const {
      if (count == movieprobe::kNoArgList) return nullptr;
      ComPtr<IDXArgList> list = Owner()->NewArgList();
      TDXArgList::From(list.Get())->LoadFromHost(Owner()->GetValueInterface().Get(), args, count, 0);
      return list;
    }
    BOOL StoreResult(const ComPtr<IDXValue>& value, HostValue* out) const {
      if (!value) return FALSE;
      TDXValue::From(value.Get())->StoreToHost(Owner()->GetValueInterface().Get(), out);
      return TRUE;
    }
    static int32_t CopyOut(const std::string& s, char* text, int32_t size) {
      if (text && size > 0) {
        const size_t n = std::min(s.size(), static_cast<size_t>(size - 1));
        std::memcpy(text, s.data(), n);
        text[n] = 0;
      }
      return static_cast<int32_t>(s.size());
    }

    std::vector<ComPtr<IUnknown>> slots_;
  };
  Probe probe_{this};
};

}  // namespace

void dx::DXPluginStartup() {
  DXRegisterClass<TMovieProbe>(movieprobe::CLSID_MovieProbe);
  DXRegisterClass<TDXRegister>(movieprobe::CLSID_Register);
}
