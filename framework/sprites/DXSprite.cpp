/*
 * Stands between the host's sprite calls and the virtual methods a sprite class overrides. Host
 * calls come in through Event and the Host methods, which turn points into sprite coordinates and
 * values into the shared Value(), and report whether the call was handled. Properties are refused
 * until a begin event has passed the gate in DXState() and set Begun. The other way,
 * CallSpriteHandler raises handlers through the callbacks SetCallback stored.
 */
#include "DXSprite.h"

#include <cstring>
#include <string>

#include "DXArgList.h"
#include "DXFunctionCall.h"
#include "DXPublishedSymbols.h"
#include "DXValue.h"

namespace dx {
namespace {

constexpr int32_t kTrue = -1;  // the host's truth value

// Host values the sprite hands to a host call: zeroed (the host's void) from the host's
// allocator, and each released and the block freed when the call is over, however it ended.
class HostValueBlock {
 public:
  // With a count of 0 or a failed allocation the block stays null and Count() is 0, so a caller
  // that needs room must test Get().
  HostValueBlock(const TDXClass& owner, IMoaMmValue* values, int32_t count) : owner_(owner), values_(values) {
    if (count <= 0) return;
    block_ = static_cast<HostValue*>(owner.HostAlloc(static_cast<ULONG>(count) * sizeof(HostValue)));
    if (!block_) return;
    count_ = count;
    std::memset(block_, 0, static_cast<size_t>(count) * sizeof(HostValue));
  }
  ~HostValueBlock() {
    if (!block_) return;
    // Values go before the block that holds them; void ones hold nothing to release.
    for (int32_t i = 0; i < count_; ++i)
      if (values_ && !IsVoidHostValue(block_[i])) values_->ValueRelease(&block_[i]);
    owner_.HostFree(block_);
  }
  HostValueBlock(const HostValueBlock&) = delete;
  HostValueBlock& operator=(const HostValueBlock&) = delete;

  HostValue* Get() const { return block_; }
  int32_t Count() const { return count_; }

 private:
  // Neither the owner nor values_ is kept alive by the block; both must outlive it.
  const TDXClass& owner_;
  IMoaMmValue* values_;
  HostValue* block_ = nullptr;
  int32_t count_ = 0;
};

}  // namespace

TDXSprite::TDXSprite() {
  Asset.Reset(CreatingAsset());
  TDXSpriteOptions options = 0;
  // Without a class the options stay 0, and all four flags are false.
  if (TDXClassRef cls = ClassType()) cls->getSpriteOptions(options);
  option0_ = options & soOption0;
  option1_ = options & soOption1;
  option3_ = options & soOption3;
  offscreen_ = options & soOffscreen;
  EditMode = IsAuthoring();
}

TDXSprite::~TDXSprite() { FreeOffscreen(); }

void* TDXSprite::FindInterface(const GUID& iid) {
  if (SameGuid(iid, IID_IXtraSpriteActor)) return static_cast<IXtraSpriteActor*>(&actor_);
  if (SameGuid(iid, IID_IXtraOptional)) return static_cast<IXtraOptional*>(&optional_);
  return TDXClass::FindInterface(iid);
}

bool TDXSprite::HasOption0() { return option0_; }
bool TDXSprite::HasOption1() { return option1_; }
void TDXSprite::GetProp(int32_t, IDXValue*, bool&) {}
void TDXSprite::SetProp(int32_t, IDXValue*, bool&) {}
void TDXSprite::CallFunction(int32_t, IDXArgList*, IDXValue*, bool&) {}
void TDXSprite::Notify(int32_t, int32_t) {}
void TDXSprite::Draw(HDC, const RECT&) {}
void TDXSprite::WindowChanged(HWND) {}
// Takes coordinates relative to the sprite's corner; the right and bottom edges are outside, so a
// Width of 100 accepts x from 0 to 99. Event and HostHitTest read inside and ignore the return
// value, so an override must set it.
bool TDXSprite::HitTest(int32_t x, int32_t y, bool& inside) {
  inside = x >= 0 && x < Width && y >= 0 && y < Height;
  return inside;
}
void TDXSprite::HostEvent23(bool&) {}
void TDXSprite::HostEvent24(bool&) {}
void TDXSprite::HostEvent25(int32_t, int32_t, bool&) {}
void TDXSprite::MouseDown(int32_t, int32_t, int32_t, bool&) {}
void TDXSprite::MouseUp(int32_t, int32_t, int32_t, bool&) {}
void TDXSprite::MouseUpOutside(int32_t, int32_t, int32_t, bool&) {}
void TDXSprite::KeyDown(int32_t, TShiftState, int32_t, bool&) {}
void TDXSprite::KeyUp(int32_t, TShiftState, int32_t, bool&) {}
void TDXSprite::HostEvent13() {}
void TDXSprite::BeginSprite(bool&) {}
void TDXSprite::EndSprite(bool&) {}
void TDXSprite::PlayStarted() {}
void TDXSprite::PlayStopped() {}
void TDXSprite::HostEventFlag(bool) {}
void TDXSprite::EditModeChanged(bool) {}

// The mode is recorded before the sprite hears of it, and an exception from the override is
// dropped so that the event in progress carries on.
void TDXSprite::TellEditMode(bool editMode) {
  toldEditMode_ = editMode;
  try {
    EditModeChanged(editMode);
  } catch (...) {
  }
}

// Shared by HostGetProp and HostSetProp. A published method goes first and may clear handled to
// pass the symbol on to operation, the GetProp or SetProp override. An exception from either
// counts as not handled, so the host gets a status and not a C++ exception.
bool TDXSprite::DispatchProperty(DXPublishedUse use, int32_t symbol, IMoaMmValue* values,
                                 void (TDXSprite::*operation)(int32_t, IDXValue*, bool&)) {
  bool handled = false;
  try {
    if (const DXPublishedMethod* method = DXPublishedFor(*this, values, symbol, use)) {
      handled = true;
      method->invoke(this, nullptr, ValueInterface(), handled);
    }
    if (!handled) (this->*operation)(symbol, ValueInterface(), handled);
  } catch (...) {
    handled = false;
  }
  return handled;
}

HRESULT TDXSprite::HostGetProp(int32_t symbol, HostValue* out) {
  if (!Begun) return dxrPropNotHandled;
  IMoaMmValue* values = ValueService();
  if (!values) return dxrPropNotHandled;
  // Cleared so that a getter that sets nothing does not give out the last call's value.
  Value().Clear();
  if (!DispatchProperty(DXPublishedUse::Get, symbol, values, &TDXSprite::GetProp)) return dxrPropNotHandled;
  if (out) Value().StoreToHost(values, out);
  return dxrOK;
}

HRESULT TDXSprite::HostSetProp(int32_t symbol, const HostValue* value) {
  if (!Begun) return dxrPropNotHandled;
  IMoaMmValue* values = ValueService();
  if (!values || !value) return dxrPropNotHandled;
  // Cleared first: a field of another kind must not keep the last call's data.
  Value().Clear();
  Value().LoadFromHost(values, value);
  return DispatchProperty(DXPublishedUse::Set, symbol, values, &TDXSprite::SetProp) ? dxrOK : dxrPropNotHandled;
}

// Unlike the properties, a function call does not wait for Begun.
HRESULT TDXSprite::HostCallFunction(int32_t symbol, int32_t argCount, HostValue* args, HostValue* result) {
  IMoaMmValue* values = ValueService();
  // The host's own call always carries the sprite as its first argument.
  if (!values || argCount < 1 || !args) return dxrFuncNotHandled;
  return DXHostFunctionCall(*this, CallDepth, values, symbol, argCount, args, result,
                            [](TDXClass& self, int32_t s, IDXArgList* list, IDXValue* value, bool& handled) {
                              // The cast holds because self is the *this passed above; the
                              // function captures nothing and reaches the sprite through self
                              // alone.
                              static_cast<TDXSprite&>(self).CallFunction(s, list, value, handled);
                            },
                            TypedMethods.Find(symbol));
}

HRESULT TDXSprite::SetCallback(IMoaMmSpriteCallback* callback) {
  MmCallback = ComPtr<IMoaMmSpriteCallback>(callback);
  // These two decide the road CallSpriteHandler takes: AwCallback when it is there, otherwise
  // DrCallback. They are asked for anew with each callback, so none is left over from an earlier
  // one.
  DrCallback = QueryAs<IMoaDrSpriteCallback>(callback, IID_IMoaDrSpriteCallback);
  AwCallback = QueryAs<IMoaAwSpriteCallback>(callback, IID_IMoaAwSpriteCallback);
  return dxrOK;
}

HRESULT TDXSprite::HostNotify(int32_t code, int32_t refCon) {
  try {
    Notify(code, refCon);
  } catch (...) {
  }
  return dxrOK;
}

HRESULT TDXSprite::GetCaps(SpriteCaps* out) {
  if (!out) return dxrOK;
  const bool option0 = HasOption0();
  out->field1 = option0 ? 238 : 234;
  // HasOption1 counts only together with HasOption0; alone it leaves the field at 0.
  out->field2 = option0 && HasOption1() ? 2 : 0;
  out->field3 = 0;
  out->field4 = option3_ ? 2 : 1;
  return dxrOK;
}

HRESULT TDXSprite::HostRelay(int32_t value, IHostRelayTarget* target) {
  if (target) target->Receive(value);
  return dxrOK;
}

HRESULT TDXSprite::HostHitTest(int32_t, const HostPoint* where, int32_t* outInside) {
  bool inside = false;
  // With Left at 100, a host point at h = 130 is tested as x = 30. Without a point the answer
  // stays outside.
  if (where) HitTest(where->h - Left, where->v - Top, inside);
  if (outInside) *outInside = inside ? kTrue : 0;
  return dxrOK;
}

HRESULT TDXSprite::Event(const SpriteEvent* event, const PlayerState* state, int32_t* outHandled) {
  // Worked out anew for each event, before any handler runs; a missing state counts as not
  // playing.
  EditMode = (!state || state->playing == 0) && IsAuthoring();
  // Handlers that take no flag, such as HostEvent13, leave this false, and the host is told 0.
  bool handled = false;
  if (event) {
    const int32_t x = event->where.h - Left, y = event->where.v - Top;
    const SpriteEventRow row = SpriteEventOf(event->code);
    switch (row.action) {
      case SpriteEventAction::Nothing: break;
      case SpriteEventAction::MouseDown: MouseDown(row.button, x, y, handled); break;
      case SpriteEventAction::MouseUp: {
        bool inside = false;
        // The hit test, not the host, decides between the two mouse-up methods, so an overridden
        // HitTest also shapes where a release counts as outside.
        HitTest(x, y, inside);
        if (inside) MouseUp(row.button, x, y, handled);
        else MouseUpOutside(row.button, x, y, handled);
        break;
      }
      case SpriteEventAction::KeyDown:
        KeyDown(event->key, ShiftStateOfModifiers(event->modifiers), event->character, handled);
        break;
      case SpriteEventAction::KeyUp:
        KeyUp(event->key, ShiftStateOfModifiers(event->modifiers), event->character, handled);
        break;
      case SpriteEventAction::FlagOn: HostEventFlag(true); break;
      case SpriteEventAction::FlagOff: HostEventFlag(false); break;
      case SpriteEventAction::Event13: HostEvent13(); break;
      case SpriteEventAction::BeginSprite: {
        // The gate is shared state, not the sprite's own. Until it opens, begin events are
        // dropped: outside authoring, with the movie at frame 1, Begun stays false and the
        // sprite's properties answer dxrPropNotHandled. Authoring, a missing movie or a frame
        // above 1 opens it, and nothing in this switch closes it again.
        bool& gate = DXState().spriteBeginGate;
        if (!gate) {
          ComPtr<IDXMovie> movie = IsAuthoring() ? nullptr : GetMovie();
          if (IsAuthoring() || !movie || movie->GetFrame() > 1) gate = true;
        }
        if (gate) {
          Begun = true;
          BeginSprite(handled);
        }
        break;
      }
      case SpriteEventAction::EndSprite:
        // A sprite whose begin was held back gets no EndSprite, yet its end event still opens the
        // gate for the next begin.
        if (Begun) EndSprite(handled);
        DXState().spriteBeginGate = true;
        break;
      case SpriteEventAction::PlayStarted:
        // The mode changes before PlayStarted runs, so the override already finds EditMode false.
        EditMode = false;
        TellEditMode(false);
        try {
          PlayStarted();
        } catch (...) {
        }
        break;
      case SpriteEventAction::PlayStopped:
        // Here the order is reversed: the sprite hears of the mode change after PlayStopped, and
        // the catch makes sure it does even when that throws.
        try {
          PlayStopped();
        } catch (...) {
        }
        TellEditMode(IsAuthoring());
        EditMode = true;
        break;
      case SpriteEventAction::NotHandled: handled = false; break;
      case SpriteEventAction::Event23: HostEvent23(handled); break;
      case SpriteEventAction::Event24: HostEvent24(handled); break;
      case SpriteEventAction::Event25: HostEvent25(x, y, handled); break;
    }
  }
  if (outHandled) *outHandled = handled ? kTrue : 0;
  return dxrOK;
}

int32_t TDXSprite::SpriteReference() {
  int32_t ref = 0;
  if (DrCallback) DrCallback->GetSpriteRef(&ref);
  return ref;
}

// The caller must have checked AwCallback, which is used here without a test. A message without
// arguments needs neither the value interface nor a block.
void TDXSprite::SendAuthoringMessage(int32_t handler, IDXArgList* args) {
  ComPtr<IMoaMmValue> values = GetValueInterface();
  TDXArgList* list = args ? TDXArgList::From(args) : nullptr;
  const int32_t n = list ? list->Count() : 0;
  if (n > 0 && !values) return;
  HostValueBlock block(*this, values.Get(), n);
  // Nothing is sent with arguments the host refused room for.
  if (n > 0 && !block.Get()) return;
  if (n > 0) StoreArgsToHost(*list, values.Get(), block.Get(), 0, n);
  // The block lives to the end of the method, so the values stay valid throughout the call.
  AwCallback->SendMessage(handler, n, n > 0 ? block.Get() : nullptr);
}

// Gives null when the call could not be made, and also after an authoring message, which brings
// back no result. Otherwise the handler's result comes back as a new value.
ComPtr<IDXValue> TDXSprite::CallSpriteHandler(int32_t handler, IDXArgList* args) {
  // Whatever road raised it, the sprite stays until this call is done, also when the handler
  // ends it; the handlers of a sprite the host let go of are not called.
  const DXCallScope held(this);
  if (!held.Open() || EndWaiting()) return nullptr;
  // The authoring callback takes precedence, even when DrCallback is set as well.
  if (AwCallback) {
    SendAuthoringMessage(handler, args);
    return nullptr;
  }
  if (!DrCallback) return nullptr;
  ComPtr<IMoaMmValue> values = GetValueInterface();
  auto director = QueryAs<IHostDirectorValue>(values.Get(), IID_IHostDirectorValue);
  if (!values || !director) return nullptr;
  TDXArgList* list = args ? TDXArgList::From(args) : nullptr;
  // One more than the arguments, for the sprite itself: two arguments give n = 3, with the sprite
  // reference in slot 0 and the arguments in slots 1 and 2.
  const int32_t n = (list ? list->Count() : 0) + 1;
  // Declared after values, so it is destroyed first, while the interface it releases through is
  // still held.
  HostValueBlock block(*this, values.Get(), n);
  if (!block.Get()) return nullptr;
  // The host's sprite reference is a 16-bit number.
  const int16_t ref = static_cast<int16_t>(SpriteReference() & 0xFFFF);
  director->SpriteRefToValue(&ref, &block.Get()[0]);
  if (list) StoreArgsToHost(*list, values.Get(), block.Get(), 1, n - 1);
  ScopedHostValue hostResult(values.Get());
  int32_t handled = 0;
  DrCallback->CallHandler(handler, n, block.Get(), hostResult.Get(), &handled);
  ComPtr<IDXValue> result = TDXValue::New();
  // Read while hostResult still holds the host's value, which it gives up when the method returns.
  TDXValue::From(result.Get())->LoadFromHost(values.Get(), hostResult.Get());
  return result;
}

}  // namespace dx
