// Files and folders: the Lingo methods, each reading its arguments, doing one thing and setting
// its result. A method that raises gives no value.
#include <windows.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "DXGuard.h"
#include "DXLingoList.h"
#include "DXMovieInterfaces.h"
#include "DXVersionInfo.h"
#include "FileListing.h"
#include "FileNames.h"
#include "FileUtils.h"
#include "InfoArgs.h"
#include "InfoMethods.h"
#include "Str_.h"
#include "TavixInfoUnit.h"
#include "TextLines.h"

namespace tavix {

namespace {

using dx::IDXArgList;
using dx::IDXValue;

// The Lingo names of several methods are Win32 macros; the handlers carry a prefix. Those of
// plain arguments are bound with their signature.
bool TypedFileExists(TTavixInfo&, const std::string& name) { return IsExistingFile(name); }
bool TypedDirectoryExists(TTavixInfo&, const std::string& name) { return IsExistingFolder(name); }
std::string TypedExtractFileName(TTavixInfo&, const std::string& name) { return ExtractFileName(name); }
std::string TypedExtractFilePath(TTavixInfo&, const std::string& name) { return ExtractFilePath(name); }
std::string TypedExtractFileExt(TTavixInfo&, const std::string& name) { return ExtractFileExt(name); }
std::string TypedChangeFileExt(TTavixInfo&, const std::string& name, const std::string& ext) {
  return ChangeFileExt(name, ext);
}

void RunFileAge(TTavixInfo&, IDXArgList& args, IDXValue& result) { result.SetString(FileAgeText(StringArg(args, 1))); }

void RunFileSize(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const auto entry = FindFirstEntry(StringArg(args, 1), kFindAnything);
  if (!entry) return result.SetInteger(-1);
  const uint64_t size = entry->IsFolder() ? 0 : entry->size;
  // Lingo integers are 32-bit: larger sizes go as a float rather than wrap.
  if (size > 0x7FFFFFFF) return result.SetFloat(static_cast<double>(size));
  result.SetInteger(static_cast<int32_t>(size));
}

void RunRenameFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(MoveFileA(StringArg(args, 1).c_str(), StringArg(args, 2).c_str()));
}

void RunDeleteFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(DeleteFileA(StringArg(args, 1).c_str()));
}

void RunCopyFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(CopyOneFile(StringArg(args, 1), StringArg(args, 2)));
}

void RunCreateDirectory(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const std::string name = StringArg(args, 1);
  if (name.empty()) throw EFileError("no folder name");
  result.SetBoolean(ForceDirectories(name));
}

void RunDeleteDirectory(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(RemoveDirectoryA(StringArg(args, 1).c_str()));
}

void RunFileVersion(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const std::string name = StringArg(args, 1);
  result.SetString(IsDiskFile(name) ? dx::GetVersionInfoString(name, "FileVersion") : "");
}

void RunListSubDir(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  std::vector<std::string> list;
  ListSubDirectories(StringArg(args, 1), StringArg(args, 2), list);
  result.SetString(dx::StringsToLingoList(list));
}

void RunListFileInDir(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  std::vector<std::string> list;
  ListFiles(StringArg(args, 1), list, StringArg(args, 2), BooleanArg(args, 3));
  result.SetString(dx::StringsToLingoList(list));
}

// Sets the text of the member named name in the active movie; false when there is no such member
// or the host refuses the text.
bool SetMemberText(TTavixInfo& self, const std::string& name, const std::string& text) {
  return dx::GuardedValue(false, [&] {
    const dx::ComPtr<dx::IDXMovie> movie = self.GetMovie();
    const dx::ComPtr<dx::IDXCastMember> member = movie ? movie->GetCastMemberByName(name) : nullptr;
    if (!member) return false;
    const dx::ComPtr<IDXValue> value = self.NewValue();
    value->SetString(text);
    return member->SetProp(TTavixInfo::TextSymbol(), value.Get());
  });
}

void RunLoadTextFile(TTavixInfo& self, IDXArgList& args, IDXValue& result) {
  const std::string name = StringArg(args, 1);
  if (!IsExistingFile(name) || !IsDiskFile(name)) return result.SetBoolean(false);
  // A member's text is a zero-ended string of the host, and ends its lines with CR alone.
  const std::string text = JoinLines(SplitLines(UpToFirstZero(ReadWholeFile(name))));
  result.SetBoolean(SetMemberText(self, StringArg(args, 2), dx::StrReplaceAll(text, "\r\n", "\r")));
}

void RunCreateFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(WriteWholeFile(StringArg(args, 1), ""));
}

void RunCreateTextFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(WriteWholeFile(StringArg(args, 1), JoinLines(SplitLines(StringArg(args, 2)))));
}

void RunAddTextToFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const std::string name = StringArg(args, 1);
  if (!IsExistingFile(name) || !IsDiskFile(name)) return result.SetInteger(-1);
  // The text starts on a new line, and every line end becomes CR LF.
  const std::string old = ReadWholeFile(name);
  const std::string text = JoinLines(SplitLines(old)) + StringArg(args, 2);
  RewriteWholeFile(name, old, JoinLines(SplitLines(text)));
  result.SetInteger(0);
}

void RunGetFileAttributes(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetInteger(static_cast<int32_t>(GetFileAttributesA(StringArg(args, 1).c_str())));
}

void RunSetFileAttributes(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(SetFileAttributesA(StringArg(args, 1).c_str(), static_cast<DWORD>(IntegerArg(args, 2))));
}

constexpr InfoMethodRow kFileMethods[] = {
    {2, &RunFileAge},           {3, &RunFileSize},         {4, &RunRenameFile},       {5, &RunDeleteFile},
    {6, &RunCopyFile},          {7, &RunCreateDirectory},  {8, &RunDeleteDirectory},  {9, &RunFileVersion},
    {20, &RunListSubDir},       {21, &RunListFileInDir},   {54, &RunLoadTextFile},    {55, &RunCreateFile},
    {56, &RunCreateTextFile},   {57, &RunAddTextToFile},   {66, &RunGetFileAttributes}, {67, &RunSetFileAttributes},
};

constexpr InfoTypedRow kTypedFileMethods[] = {
    {0, dx::DXTyped<&TypedFileExists>()},       {1, dx::DXTyped<&TypedDirectoryExists>()},
    {22, dx::DXTyped<&TypedExtractFileName>()}, {23, dx::DXTyped<&TypedExtractFilePath>()},
    {24, dx::DXTyped<&TypedExtractFileExt>()},  {25, dx::DXTyped<&TypedChangeFileExt>()},
};

}  // namespace

InfoMethodTable FileMethods() { return {kFileMethods, std::size(kFileMethods)}; }
InfoTypedTable TypedFileMethods() { return {kTypedFileMethods, std::size(kTypedFileMethods)}; }

}  // namespace tavix
