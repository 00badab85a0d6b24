/*
 * Runs a small movie against a plug-in: members are kept by name, sprites by channel, and the two
 * meet in PutSprite, which asks an existing member for an actor. So NewMember comes first, then
 * PutSprite, and only then do Frame, Event, Call, Get and Set have something to work on. Each
 * actor is given a callback that reports to the one handler recorder. Play and Stop change a flag
 * that reaches the actors as the player state of later frames and events.
 */
#include "StageSession.h"

#include "LingoLiterals.h"
#include "MemberCommand.h"
#include "StatusText.h"

namespace host {
namespace {

constexpr int32_t kNoSprite = 1;

}  // namespace

StageSession::StageSession(StandInHost& host, const Options& options)
    : host_(host), options_(options), stage_(options.width, options.height), handlers_(host.Values()) {
  // These settings are made on the host, which must outlive the session because the destructor
  // uses it again. A movie that is already open is kept; Movie() dereferences the player's movie
  // without a check, so one has to be open from here on.
  host_.SetEnvironment(options.authoring ? "AUTHOR" : "PLAYER");
  host_.Utilities().SetWindows(stage_.Window(), stage_.MainWindow());
  if (!host_.Player().Movie()) host_.Player().OpenMovie();
}

StageSession::~StageSession() {
  // Sprites end before their members, as the host ends them; a member's last notifications go
  // nowhere.
  sprites_.clear();
  for (auto& m : members_) m.second->Callback().SetSpriteNotify(nullptr);
  members_.clear();
  host_.Utilities().SetWindows(nullptr, nullptr);
}

bool StageSession::NewMember(const std::string& name, const std::string& memberClass, std::string* error) {
  GUID cls{};
  std::string reason;
  if (FindMemberClass(host_, memberClass, &cls, &reason) != MemberClassFound::kFound) {
    if (error) *error = reason;
    return false;
  }
  // Numbers start at 1 and follow the order of creation. A member that fails is not added, so with
  // two members present a failed third leaves number 3 for the next attempt.
  const int32_t number = static_cast<int32_t>(members_.size()) + 1;
  auto member = std::make_unique<XtraMember>(host_, cls, dx::MemberRef{1, number});
  if (!member->Ready()) {
    if (error) *error = member->Error();
    return false;
  }
  // The name is copied into the closure and the sprites are searched at each notification, so
  // sprites put in later are reached too.
  member->Callback().SetSpriteNotify([this, name](int32_t code, int32_t refCon) {
    for (const auto& s : sprites_)
      if (s.second.member == name) s.second.actor->Notify(code, refCon);
  });
  members_.emplace_back(name, std::move(member));
  return true;
}

XtraMember* StageSession::Member(const std::string& name) const {
  for (const auto& m : members_)
    if (m.first == name) return m.second.get();
  return nullptr;
}

bool StageSession::PutSprite(int32_t channel, const std::string& member, const dx::HostRect& rect,
                             std::string* error) {
  XtraMember* owner = Member(member);
  dx::IXtraAsset* asset = owner ? owner->Asset() : nullptr;
  if (!asset) {
    if (error) *error = "no member " + member;
    return false;
  }
  void* made = nullptr;
  const HRESULT status = asset->NewXActor(&made);
  // Adopted before the status is looked at, so that an actor handed out along with a failure is
  // released as well.
  auto actor = dx::ComPtr<dx::IXtraSpriteActor>::Adopt(static_cast<dx::IXtraSpriteActor*>(made));
  if (status != S_OK || !actor) {
    if (error) *error = "the member made no sprite: " + StatusText(status);
    return false;
  }
  // This replaces a sprite already in the channel. A failure above returns before this point and
  // leaves the old one in place.
  sprites_[channel] = Sprite{member, actor, rect};
  GiveCallback(channel, options_.road);
  return true;
}

HRESULT StageSession::GiveCallback(int32_t channel, SpriteRoad road) {
  dx::IXtraSpriteActor* actor = Actor(channel);
  if (!actor) return E_INVALIDARG;
  dx::ComPtr<dx::IMoaMmSpriteCallback> callback(new HostSpriteCallback(handlers_, road, channel));
  return actor->SetCallback(callback.Get());
}

void StageSession::RemoveSprite(int32_t channel) { sprites_.erase(channel); }

void StageSession::MoveSprite(int32_t channel, const dx::HostRect& rect) {
  const auto it = sprites_.find(channel);
  if (it != sprites_.end()) it->second.rect = rect;
}

dx::IXtraSpriteActor* StageSession::Actor(int32_t channel) const {
  const auto it = sprites_.find(channel);
  return it == sprites_.end() ? nullptr : it->second.actor.Get();
}

void StageSession::Play() {
  // Set before the events go out, because Event copies the flag into the player state the sprites
  // see.
  playing_ = true;
  for (const auto& s : sprites_) Event(s.first, dx::sePlayStarted);
}

void StageSession::Stop() {
  playing_ = false;
  for (const auto& s : sprites_) Event(s.first, dx::sePlayStopped);
}

void StageSession::Frame(int32_t frame) {
  HostMovie& movie = Movie();
  // From frame 5, Frame(3) goes to 3, while Frame(0) or a negative number goes to 6.
  movie.SetFrame(frame > 0 ? frame : movie.Frame() + 1);
  stage_.BeginFrame();
  const dx::PlayerState state{playing_ ? 1 : 0, {}};
  // The map is sorted by channel, so a sprite in a higher channel is imaged later, over those in
  // lower ones.
  for (const auto& s : sprites_) {
    dx::SpriteInfo info{};
    info.rect = s.second.rect;
    info.ink = 0;
    info.inkParams = dx::InkParams{0xFF, 0, 100};  // black on white, as the score's default
    s.second.actor->Image(&info, &state, stage_.FrameGC());
  }
  stage_.Present();
}

int32_t StageSession::Event(int32_t channel, int32_t code, int32_t h, int32_t v, int32_t key, int32_t modifiers,
                            int32_t character) {
  dx::IXtraSpriteActor* actor = Actor(channel);
  if (!actor) return kNoSprite;
  dx::SpriteEvent event{};
  event.code = code;
  // HostPoint takes the vertical coordinate first: h 10 and v 20 become {20, 10}.
  event.where = dx::HostPoint{v, h};
  event.key = key;
  event.modifiers = modifiers;
  event.character = character;
  const dx::PlayerState state{playing_ ? 1 : 0, {}};
  // Remains 0 when the actor writes no answer; the status of the call itself is not passed on.
  int32_t handled = 0;
  actor->Event(&event, &state, &handled);
  return handled;
}

StageSession::Result StageSession::Call(int32_t channel, const std::string& function,
                                        const std::vector<std::string>& args) {
  dx::IXtraSpriteActor* actor = Actor(channel);
  if (!actor) return {E_INVALIDARG, "<no sprite>"};
  HostValues& values = host_.Values();
  std::vector<std::unique_ptr<OwnedValue>> owned;
  // The sprite reference leads the list, so a call with two arguments hands the actor three
  // values.
  owned.push_back(std::make_unique<OwnedValue>(values, values.NewSpriteRef(static_cast<int16_t>(channel))));
  for (const std::string& a : args) {
    dx::HostValue v{};
    std::string error;
    // Text that does not parse as a Lingo literal goes in as a plain string.
    if (!ParseLingo(values, a, &v, &error)) v = values.NewString(a);
    owned.push_back(std::make_unique<OwnedValue>(values, v));
  }
  std::vector<dx::HostValue> hostArgs;
  // A flat copy in the layout the call needs; owned keeps the values behind it until the result
  // has been printed.
  for (const auto& o : owned) hostArgs.push_back(**o);
  OwnedValue result(values);
  const HRESULT status =
      actor->CallFunction(values.Symbol(function), static_cast<int32_t>(hostArgs.size()), hostArgs.data(), result.Get());
  return {status, PrintLingo(values, *result)};
}

StageSession::Result StageSession::Get(int32_t channel, const std::string& property) {
  dx::IXtraSpriteActor* actor = Actor(channel);
  if (!actor) return {E_INVALIDARG, "<no sprite>"};
  OwnedValue result(host_.Values());
  const HRESULT status = actor->GetProp(host_.Values().Symbol(property), result.Get());
  return {status, PrintLingo(host_.Values(), *result)};
}

StageSession::Result StageSession::Set(int32_t channel, const std::string& property, const std::string& value) {
  dx::IXtraSpriteActor* actor = Actor(channel);
  if (!actor) return {E_INVALIDARG, "<no sprite>"};
  HostValues& values = host_.Values();
  dx::HostValue v{};
  std::string error;
  if (!ParseLingo(values, value, &v, &error)) v = values.NewString(value);
  OwnedValue owned(values, v);
  // Setting gives no value back, so the text is empty even on success and the status alone tells
  // the outcome.
  return {actor->SetProp(values.Symbol(property), owned.Get()), ""};
}

}  // namespace host
