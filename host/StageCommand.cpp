/*
 * Runs a stage script for the command line, in an order that keeps a mistaken script from touching
 * the plug-in's stage: options are parsed, the text is read from a file or stdin, and
 * ReadStageScript checks it whole before a StageSession is made. Runner then sends each checked
 * line to the session or to the mouse and key input, holding the line's answer until Flush prints
 * it. A line that fails sets the exit code to 1, but the lines after it still run. What the
 * plug-in still holds is reported once the session is gone.
 */
#include "StageCommand.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "HeldAtExit.h"
#include "ScreenInput.h"
#include "StageInput.h"
#include "StageScript.h"
#include "StageSession.h"
#include "StatusText.h"
#include "UnknownName.h"

namespace host {

std::string StageUsage() {
  return "stage PLUGIN [--authoring] [--size WxH] [--echo] SCRIPT\n"
         "                              a movie on the stage at playback (while authoring with\n"
         "                              --authoring), 640x480 unless --size says; one command a line\n"
         "                              (SCRIPT - reads stdin), words quoted as in a call file:\n" +
         StageScriptUsage() +
         "  a value in double quotes is a string as it stands (\"2020\", \"C:\\a.txt\"), any other a Lingo\n"
         "  literal ('rgb(255, 255, 220)' in single quotes for its blanks); every handler a sprite\n"
         "  raises is printed as \"-- NAME(ARGS)\", a status as \"-- not handled (0x800407DF)\"";
}

namespace {

using Words = std::vector<std::string>;

// The script check has already held channels, coordinates and event fields to 32-bit whole
// numbers, so the cast loses nothing for them.
int32_t Number(const std::string& word) { return static_cast<int32_t>(std::strtol(word.c_str(), nullptr, 10)); }

// Words from..from+3 as left, top, right, bottom.
dx::HostRect Rect(const Words& w, size_t from) {
  // The script gives left before top, HostRect takes top before left, so each pair is swapped: the
  // words 10 20 110 70 become {20, 10, 70, 110}.
  return dx::HostRect{Number(w[from + 1]), Number(w[from]), Number(w[from + 3]), Number(w[from + 2])};
}

POINT Point(const Words& w, size_t from) { return POINT{Number(w[from]), Number(w[from + 1])}; }

WORD KeyCode(const std::string& word) {
  if (word == "escape") return VK_ESCAPE;
  if (word == "return") return VK_RETURN;
  if (word == "tab") return VK_TAB;
  return static_cast<WORD>(Number(word));
}

SpriteRoad Road(const std::string& word) {
  if (word == "authoring") return SpriteRoad::Authoring;
  if (word == "none") return SpriteRoad::None;
  return SpriteRoad::Playback;
}

// Tied to one session, whose stage the input member refers to, so the session must outlive it.
// Call Flush after each Run, or the output of several lines runs together.
class Runner {
 public:
  Runner(StandInHost& host, StageSession& session) : host_(host), session_(session), input_(session.Stage()) {}

  // One checked line; false with the reason when it failed.
  bool Run(const StageLine& line, std::string* error) {
    // The indexes into w below rely on the word counts the script check enforced; size() is asked
    // only where a form lets words be left out.
    const Words& w = line.words;
    const std::string& c = line.command;
    const int32_t ch = w.empty() ? 0 : Number(w[0]);
    if (c == "member") return session_.NewMember(w[0], w.size() > 1 ? w[1] : "", error);
    if (c == "mset") {
      // The check knows only that a member line came earlier. That line may have failed when it
      // ran, and the script goes on after a failure, so the lookup can still come back null.
      XtraMember* member = session_.Member(w[0]);
      if (member) return Answer(member->SetProp(w[1], w[2]), w[1], error);
      *error = "no member " + w[0] + " (its member line failed)";
      return false;
    }
    if (c == "sprite") return session_.PutSprite(ch, w[1], Rect(w, 2), error);
    // The comma drops whatever the call returns: commands written this way count as done.
    if (c == "move") return session_.MoveSprite(ch, Rect(w, 1)), true;
    if (c == "remove") return session_.RemoveSprite(ch), true;
    if (c == "callback") return Answer(session_.GiveCallback(ch, Road(w[1])), "", error);
    if (c == "begin" || c == "end") return Handled(session_.Event(ch, c == "begin" ? dx::seBeginSprite : dx::seEndSprite));
    if (c == "event") {
      // Fields left out stay 0: "event 2 5 100 40" gives {5, 100, 40, 0, 0, 0}. The form allows at
      // most six numbers after the channel, which is the array's size.
      int32_t n[6] = {};
      for (size_t i = 1; i < w.size(); ++i) n[i - 1] = Number(w[i]);
      return Handled(session_.Event(ch, n[0], n[1], n[2], n[3], n[4], n[5]));
    }
    if (c == "play") return session_.Play(), true;
    if (c == "stop") return session_.Stop(), true;
    if (c == "frame") {
      ServePending();
      // 0 asks for the next frame; it cannot clash with a typed frame number, since the check lets
      // N start at 1.
      session_.Frame(w.empty() ? 0 : Number(w[0]));
      out_ += "frame " + std::to_string(session_.Movie().Frame()) + "\n";
      return true;
    }
    // The condition is never true, so only the time limit ends the wait.
    if (c == "wait") return PumpUntil([] { return false; }, static_cast<DWORD>(Number(w[0]))), true;
    if (c == "call") return Print(session_.Call(ch, w[1], Words(w.begin() + 2, w.end())), w[1], error);
    if (c == "get") return Print(session_.Get(ch, w[1]), w[1], error);
    if (c == "set") return Print(session_.Set(ch, w[1], w[2]), w[1], error);
    if (c == "result") return session_.Handlers().SetResult(w[0], w.size() > 1 ? w[1] : ""), true;
    if (c == "mouse") {
      const POINT at = Point(w, 1);
      if (w[0] == "down") input_.Press(at);
      else if (w[0] == "move") input_.Move(at);
      else input_.Release(at);
      return true;
    }
    if (c == "drag") return input_.Drag(Point(w, 0), Point(w, 2)), true;
    if (c == "key") return input_.Key(KeyCode(w[0])), true;
    if (c == "capture") {
      ServePending();
      if (session_.Stage().Capture(w[0])) return true;
      *error = "cannot write " + w[0];
      return false;
    }
    *error = "no command " + c;
    return false;
  }

  // The end of the script: the mouse button is not left down.
  void Finish() { input_.LetGo(); }

  // What the line made the sprites raise and print, then its answer.
  void Flush() {
    // Handlers come first, then the message window, then the line's own answer. Each store is
    // emptied once printed, so that the next line shows only what it caused itself.
    for (const auto& call : session_.Handlers().Calls()) std::printf("-- %s\n", HandlerRecorder::Line(call).c_str());
    session_.Handlers().Clear();
    std::fputs(host_.Utilities().MessageWindow().c_str(), stdout);
    host_.Utilities().ClearMessages();
    std::fputs(out_.c_str(), stdout);
    out_.clear();
    std::fflush(stdout);
  }

 private:
  // A status is printed as one, in words; a name the plug-in does not know is a mistake, with
  // the closest it knows.
  bool Answer(HRESULT status, const std::string& name, std::string* error) {
    if (status == S_OK) return true;
    out_ += "-- " + StatusText(status) + "\n";
    // Only the two "not handled" statuses can fail the line, and only when there is a name to look
    // up and UnknownName has something to say about it. Any other status is printed and the line
    // counts as done.
    if ((status != dx::dxrFuncNotHandled && status != dx::dxrPropNotHandled) || name.empty()) return true;
    *error = UnknownName(host_.Values(), name);
    return error->empty();
  }
  bool Print(const StageSession::Result& r, const std::string& name, std::string* error) {
    if (r.status != S_OK) return Answer(r.status, name, error);
    if (!r.value.empty()) out_ += r.value + "\n";
    return true;
  }
  bool Handled(int32_t handled) {
    if (handled == -1) out_ += "handled\n";
    return true;
  }

  StandInHost& host_;
  StageSession& session_;
  StageInput input_;
  std::string out_;
};

struct StageOptions {
  StageSession::Options session;
  bool echo = false;
  std::string script;
};

bool TakeOptions(const std::vector<std::string>& args, StageOptions* o, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    int w = 0, h = 0;
    char end = 0;
    if (a == "--authoring") {
      // The option changes two settings together: the session's mode and the callback road its
      // sprites start with.
      o->session.authoring = true;
      o->session.road = SpriteRoad::Authoring;
    } else if (a == "--echo") {
      o->echo = true;
    } else if (a == "--size") {
      // The trailing %c catches leftovers: "800x600" fills two fields and passes, "800x600px"
      // fills three and "800" only one, and both are refused.
      if (i + 1 >= args.size() || std::sscanf(args[i + 1].c_str(), "%dx%d%c", &w, &h, &end) != 2 || w <= 0 ||
          h <= 0 || w > 4096 || h > 4096) {
        *error = "--size takes WIDTHxHEIGHT, each from 1 to 4096 (--size 800x600)";
        return false;
      }
      o->session.width = w;
      o->session.height = h;
      // Steps over the size, which would otherwise be taken for the script's name.
      ++i;
    } else if (a.size() > 1 && a.rfind("--", 0) == 0) {
      *error = "unknown option " + a;
      return false;
    } else if (o->script.empty()) {
      o->script = a;
    } else {
      *error = "stage takes one script, given " + o->script + " and " + a;
      return false;
    }
  }
  return true;
}

}  // namespace

int RunStageCommand(StandInHost& host, const std::vector<std::string>& args) {
  StageOptions options;
  std::string error;
  if (!TakeOptions(args, &options, &error)) {
    std::fprintf(stderr, "dxhost: %s\n", error.c_str());
    return 2;
  }
  if (options.script.empty()) {
    std::fprintf(stderr, "usage: dxhost %s\n", StageUsage().c_str());
    return 2;
  }
  std::string text;
  if (options.script == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
  } else {
    std::ifstream file(options.script, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "dxhost: no such file: %s\n", options.script.c_str());
      return 2;
    }
    text.assign(std::istreambuf_iterator<char>(file), {});
  }
  std::vector<StageLine> lines;
  std::vector<std::string> mistakes;
  if (!ReadStageScript(host, text, &lines, &mistakes)) {
    for (const auto& m : mistakes) std::fprintf(stderr, "dxhost: %s: %s\n", options.script.c_str(), m.c_str());
    return 2;
  }
  // The block destroys the runner and then the session before ReportHeldAtExit looks, so that what
  // the session itself holds is released by then.
  int exitCode = 0;
  {
    StageSession session(host, options.session);
    if (!session.Ready()) {
      std::fprintf(stderr, "dxhost: no stage: the stage needs a display (set DISPLAY)\n");
      return 1;
    }
    Runner runner(host, session);
    for (const StageLine& line : lines) {
      if (options.echo) std::printf("%s\n", EchoText(line).c_str());
      if (!runner.Run(line, &error)) {
        // Pushes out the echoed line before the error goes to stderr, so that the two appear in
        // order.
        std::fflush(stdout);
        std::fprintf(stderr, "dxhost: %s: line %d: %s\n", options.script.c_str(), line.number, error.c_str());
        exitCode = 1;
      }
      runner.Flush();
    }
    // Letting go of the button can raise handlers too, hence one more Flush.
    runner.Finish();
    runner.Flush();
  }
  if (!ReportHeldAtExit(host)) exitCode = 1;
  return exitCode;
}

}  // namespace host
