#include "StageCommand.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "StageInput.h"
#include "StageSession.h"

namespace host {

const char* const kStageUsage =
    "stage PLUGIN [--authoring] [--size WxH] SCRIPT\n"
    "                              a movie on the stage, one command a line (SCRIPT - reads stdin):\n"
    "    member NAME [CLASS]         a member of the plug-in's member class (symbol or class ID)\n"
    "    mset NAME PROP VALUE        a member property set (its sprites are told as the member says)\n"
    "    sprite CH MEMBER L T R B    its sprite in channel CH at that rectangle\n"
    "    move CH L T R B | remove CH | callback CH playback|authoring|none\n"
    "    begin CH | end CH | event CH CODE [H V [KEY MODIFIERS CHAR]]\n"
    "    play | stop | frame [N]     playback; the next frame (or frame N) imaged\n"
    "    call CH FUNCTION [ARG...] | get CH PROP | set CH PROP VALUE   Lingo on the sprite\n"
    "    result HANDLER [VALUE]      what the handler returns to the sprite from now on\n"
    "    mouse down|move|up X Y      real mouse input at stage point (X, Y), the left button; a\n"
    "                                press is served with the next input (a tree waits for it)\n"
    "    drag X1 Y1 X2 Y2            pressed at X1 Y1, moved to X2 Y2 in steps, released there\n"
    "    key escape|return|tab|VK    a real key pressed and released (VK: a virtual-key number)\n"
    "    capture FILE.bmp            the stage as a bitmap file\n"
    "  every handler a sprite raises is printed as \"-- NAME(ARGS)\"";

namespace {

using Words = std::vector<std::string>;

bool Integer(const std::string& word, int32_t* out) {
  char* end = nullptr;
  const long n = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end) return false;
  *out = static_cast<int32_t>(n);
  return true;
}

// Words from..from+3 as left, top, right, bottom.
bool Rect(const Words& w, size_t from, dx::HostRect* out) {
  int32_t l, t, r, b;
  if (w.size() < from + 4 || !Integer(w[from], &l) || !Integer(w[from + 1], &t) || !Integer(w[from + 2], &r) ||
      !Integer(w[from + 3], &b))
    return false;
  *out = dx::HostRect{t, l, b, r};
  return true;
}

// Words from..from+1 as a point.
bool Point(const Words& w, size_t from, POINT* out) {
  int32_t x, y;
  if (w.size() < from + 2 || !Integer(w[from], &x) || !Integer(w[from + 1], &y)) return false;
  *out = POINT{x, y};
  return true;
}

// The key's virtual-key code by name or number; 0 for none.
WORD KeyCode(const std::string& word) {
  static const struct {
    const char* name;
    WORD code;
  } kNames[] = {{"escape", VK_ESCAPE}, {"return", VK_RETURN}, {"tab", VK_TAB}};
  for (const auto& k : kNames)
    if (word == k.name) return k.code;
  int32_t code = 0;
  return Integer(word, &code) && code > 0 && code < 256 ? static_cast<WORD>(code) : 0;
}

std::string Status(HRESULT status) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(status));
  return text;
}

class Runner {
 public:
  Runner(StandInHost& host, StageSession& session) : host_(host), session_(session), input_(session.Stage()) {}

  // One line; false with the reason when it cannot be run.
  bool Run(const Words& w, std::string* error) {
    const std::string& c = w[0];
    int32_t ch = 0;
    const bool hasChannel = w.size() > 1 && Integer(w[1], &ch);
    dx::HostRect rect{};
    if (c == "member" && (w.size() == 2 || w.size() == 3))
      return session_.NewMember(w[1], w.size() == 3 ? w[2] : "", error);
    if (c == "mset" && w.size() == 4) return MemberSet(w[1], w[2], w[3], error);
    if (c == "sprite" && hasChannel && w.size() == 7 && Rect(w, 3, &rect)) return session_.PutSprite(ch, w[2], rect, error);
    if (c == "move" && hasChannel && w.size() == 6 && Rect(w, 2, &rect)) return session_.MoveSprite(ch, rect), true;
    if (c == "remove" && hasChannel && w.size() == 2) return session_.RemoveSprite(ch), true;
    if (c == "callback" && hasChannel && w.size() == 3) {
      const SpriteRoad road = w[2] == "authoring" ? SpriteRoad::Authoring
                              : w[2] == "none"    ? SpriteRoad::None
                                                  : SpriteRoad::Playback;
      return Report(session_.GiveCallback(ch, road), error);
    }
    if ((c == "begin" || c == "end") && hasChannel && w.size() == 2)
      return Handled(session_.Event(ch, c == "begin" ? dx::seBeginSprite : dx::seEndSprite));
    if (c == "event" && hasChannel && w.size() >= 3) {
      int32_t n[6] = {};
      for (size_t i = 2; i < w.size() && i < 8; ++i)
        if (!Integer(w[i], &n[i - 2])) return Fail(error, "not a number: " + w[i]);
      return Handled(session_.Event(ch, n[0], n[1], n[2], n[3], n[4], n[5]));
    }
    if (c == "play" && w.size() == 1) return session_.Play(), true;
    if (c == "stop" && w.size() == 1) return session_.Stop(), true;
    if (c == "frame" && w.size() <= 2) {
      int32_t frame = 0;
      if (w.size() == 2 && !Integer(w[1], &frame)) return Fail(error, "not a frame: " + w[1]);
      session_.Frame(frame);
      out_ += "frame " + std::to_string(session_.Movie().Frame()) + "\n";
      return true;
    }
    if (c == "call" && hasChannel && w.size() >= 3)
      return Print(session_.Call(ch, w[2], Words(w.begin() + 3, w.end())));
    if (c == "get" && hasChannel && w.size() == 3) return Print(session_.Get(ch, w[2]));
    if (c == "set" && hasChannel && w.size() == 4) return Print(session_.Set(ch, w[2], w[3]));
    if (c == "result" && (w.size() == 2 || w.size() == 3)) {
      session_.Handlers().SetResult(w[1], w.size() == 3 ? w[2] : "");
      return true;
    }
    POINT at{}, to{};
    if (c == "mouse" && w.size() == 4 && Point(w, 2, &at)) {
      if (w[1] == "down") return input_.Press(at), true;
      if (w[1] == "move") return input_.Move(at), true;
      if (w[1] == "up") return input_.Release(at), true;
    }
    if (c == "drag" && w.size() == 5 && Point(w, 1, &at) && Point(w, 3, &to)) return input_.Drag(at, to), true;
    if (c == "key" && w.size() == 2) {
      const WORD key = KeyCode(w[1]);
      if (!key) return Fail(error, "no such key: " + w[1]);
      return input_.Key(key), true;
    }
    if (c == "capture" && w.size() == 2) {
      if (!session_.Stage().Capture(w[1])) return Fail(error, "cannot write " + w[1]);
      return true;
    }
    return Fail(error, "cannot read the line");
  }

  // The end of the script: the mouse button is not left down.
  void Finish() { input_.LetGo(); }

  // What the line made the sprites raise and print, then its answer.
  void Flush() {
    for (const auto& call : session_.Handlers().Calls()) std::printf("-- %s\n", HandlerRecorder::Line(call).c_str());
    session_.Handlers().Clear();
    std::fputs(host_.Utilities().MessageWindow().c_str(), stdout);
    host_.Utilities().ClearMessages();
    std::fputs(out_.c_str(), stdout);
    out_.clear();
  }

 private:
  bool MemberSet(const std::string& name, const std::string& prop, const std::string& value, std::string* error) {
    XtraMember* member = session_.Member(name);
    if (!member) return Fail(error, "no member " + name);
    const HRESULT status = member->SetProp(prop, value);
    if (status != S_OK) out_ += Status(status) + "\n";
    return true;
  }
  static bool Fail(std::string* error, const std::string& text) {
    *error = text;
    return false;
  }
  static bool Report(HRESULT status, std::string* error) {
    if (status == S_OK) return true;
    return Fail(error, "status " + Status(status));
  }
  bool Handled(int32_t handled) {
    if (handled == -1) out_ += "handled\n";
    return true;
  }
  bool Print(const StageSession::Result& r) {
    if (r.status != S_OK) out_ += Status(r.status) + "\n";
    else if (!r.value.empty()) out_ += r.value + "\n";
    return true;
  }

  StandInHost& host_;
  StageSession& session_;
  StageInput input_;
  std::string out_;
};

}  // namespace

int RunStageCommand(StandInHost& host, const std::vector<std::string>& args) {
  StageSession::Options options;
  std::string script;
  for (size_t i = 0; i < args.size(); ++i) {
    int w = 0, h = 0;
    if (args[i] == "--authoring") {
      options.authoring = true;
      options.road = SpriteRoad::Authoring;
    } else if (args[i] == "--size" && i + 1 < args.size() && std::sscanf(args[i + 1].c_str(), "%dx%d", &w, &h) == 2 &&
               w > 0 && h > 0 && w <= 4096 && h <= 4096) {
      options.width = w;
      options.height = h;
      ++i;
    } else if (script.empty()) {
      script = args[i];
    } else {
      std::fprintf(stderr, "dxhost: stage takes one script\n");
      return 2;
    }
  }
  if (script.empty()) {
    std::fprintf(stderr, "usage: dxhost %s\n", kStageUsage);
    return 2;
  }
  std::ifstream file;
  if (script != "-") {
    file.open(script);
    if (!file) {
      std::fprintf(stderr, "dxhost: cannot read %s\n", script.c_str());
      return 2;
    }
  }
  std::istream& in = script == "-" ? std::cin : file;
  StageSession session(host, options);
  if (!session.Ready()) {
    std::fprintf(stderr, "dxhost: no stage: the stage needs a display\n");
    return 1;
  }
  Runner runner(host, session);
  int exitCode = 0, lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Words words;
    std::istringstream split(line);
    for (std::string word; split >> std::quoted(word);) words.push_back(word);
    if (words.empty() || words[0][0] == '#') continue;
    std::string error;
    if (!runner.Run(words, &error)) {
      std::fprintf(stderr, "dxhost: line %d: %s\n", lineNumber, error.c_str());
      exitCode = 1;
    }
    runner.Flush();
    std::fflush(stdout);
  }
  runner.Finish();
  runner.Flush();
  return exitCode;
}

}  // namespace host
