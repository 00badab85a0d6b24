// Shell operations, shortcuts and dialogs: copies and deletes through the shell, files and
// addresses opened through their associations, shortcuts, the folder and file choosers and the
// message box. The dialogs are modal with no owner window: a call waits for the user.
#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

#include "FileListing.h"
#include "FileNames.h"
#include "FileUtils.h"
#include "InfoArgs.h"
#include "InfoMethods.h"
#include "ShellDialogs.h"
#include "ShellFileOperation.h"
#include "ShellLink.h"
#include "ShellOpen.h"

namespace tavix {

namespace {

using dx::IDXArgList;
using dx::IDXValue;

void RunFileDirToTrash(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  // The shell asks before it moves anything to the recycle bin.
  result.SetInteger(ShellFileOperation(StringArg(args, 1), "", ShellOperation::Delete, false, false));
}

void RunDeleteFileDir(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const bool confirm = BooleanArg(args, 2);
  result.SetInteger(ShellFileOperation(StringArg(args, 1), "", ShellOperation::Delete, !confirm, true));
}

void RunCopyDirectory(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const std::string folder = StringArg(args, 1);
  if (!IsExistingFolder(folder)) return;  // no value, unlike the other copies
  result.SetInteger(ShellFileOperation(folder, StringArg(args, 2), ShellOperation::Copy, false, false));
}

void RunCopyDirectoryWithProgress(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const std::string folder = StringArg(args, 1);
  if (!IsExistingFolder(folder)) return result.SetInteger(-1);
  result.SetInteger(ShellFileOperationEx({folder}, StringArg(args, 2), ShellOperation::Copy, true, true, false));
}

// The matching files of the folder and all its subfolders, whole, into the destination folder
// (made when missing) even when there is only one of them; the subfolder choice is not read.
// The current folder is left at the source.
void RunCopyDirContent(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  // Full names first: the listing below changes the current folder.
  const std::string source = FullPathName(StringArg(args, 1));
  const std::string destination = FullPathName(StringArg(args, 4));
  if (!IsExistingFolder(source)) return result.SetInteger(-1);
  std::vector<std::string> items;
  ListFiles(source, items, StringArg(args, 2), false);
  std::vector<std::string> folders;
  ListSubDirectories(source, "*.*", folders);
  for (const auto& name : folders) items.push_back(JoinPath(source, name));
  result.SetInteger(ShellCopyIntoFolder(items, destination, BooleanArg(args, 5)));
}

void RunChooseDirectory(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetString(BrowseForFolder(StringArg(args, 1)));
}

void RunChooseFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetString(OpenFileDialog(StringArg(args, 1), StringArg(args, 2)));
}

// OpenFile and OpenURL: a document or an address, through its association.
void RunOpenFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(ShellOpen("open", StringArg(args, 1), "", SW_SHOW));
}

void RunPrintFile(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(ShellOpen("print", StringArg(args, 1), "", BooleanArg(args, 2) ? SW_SHOW : SW_HIDE));
}

void RunExecute(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(ShellOpen("open", StringArg(args, 1), StringArg(args, 2), SW_SHOW));
}

// The sheet stays open after the call where the system makes it modeless; nothing is answered.
void RunFileDirProperties(TTavixInfo&, IDXArgList& args, IDXValue&) { ShowFileProperties(nullptr, StringArg(args, 1)); }

void RunCreateShortCut(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(CreateShellLink(StringArg(args, 1), StringArg(args, 2), StringArg(args, 3), StringArg(args, 4)));
}

void RunFindFileAssociation(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetString(FindAssociatedProgram(StringArg(args, 1)));
}

// The answer is the button that closed the box (1 OK ... 7 No), 0 when it could not be shown.
void RunMsgBox(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  const std::string title = StringArg(args, 1);
  const std::string text = StringArg(args, 2);
  result.SetInteger(MessageBoxA(nullptr, text.c_str(), title.c_str(), static_cast<UINT>(IntegerArg(args, 3))));
}

constexpr InfoMethodRow kShellMethods[] = {
    {10, &RunFileDirToTrash},
    {11, &RunCopyDirectory},
    {12, &RunChooseDirectory},
    {13, &RunChooseFile},
    {14, &RunOpenFile},
    {15, &RunPrintFile},
    {16, &RunExecute},
    {17, &RunOpenFile},  // OpenURL
    {18, &RunFileDirProperties},
    {19, &RunCreateShortCut},
    {30, &RunFindFileAssociation},
    {43, &RunMsgBox},
    {61, &RunDeleteFileDir},
    {62, &RunCopyDirectoryWithProgress},
    {68, &RunCopyDirContent},
};

}  // namespace

InfoMethodTable ShellMethods() { return {kShellMethods, std::size(kShellMethods)}; }

}  // namespace tavix
