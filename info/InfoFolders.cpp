// System folders by keyword, drives and volumes, the installed fonts, and the icon of a file put into a
// bitmap cast member.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "DXLingoList.h"
#include "DXMovieInterfaces.h"
#include "Drives.h"
#include "FileIcon.h"
#include "FontResources.h"
#include "InfoArgs.h"
#include "InfoMethods.h"
#include "ScreenFonts.h"
#include "SystemFolders.h"
#include "TavixInfoUnit.h"

namespace tavix {

namespace {

using dx::ComPtr;
using dx::IDXArgList;
using dx::IDXValue;

void RunGetSystemFolder(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetString(SystemFolderPath(StringArg(args, 1)));
}

void RunGetLstDrive(TTavixInfo&, IDXArgList&, IDXValue& result) {
  result.SetString(dx::StringsToLingoList(ListLogicalDrives()));
}

void RunGetDriveInfo(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetString(dx::StringsToLingoList(GetVolumeInfo(StringArg(args, 1))));
}

void RunFontList(TTavixInfo&, IDXArgList&, IDXValue& result) { result.SetString(dx::StringsToLingoList(ListFonts())); }

bool IsInteger(const ComPtr<IDXValue>& value) { return value && value->GetKind() == dx::vkInteger; }

// The cast CastLib (argument 3) names: a number (0 or less is cast 1), a cast's name, or "" for
// cast 1; 0 when there is no such cast.
int32_t IconCastNumber(dx::IDXMovie& movie, IDXArgList& args) {
  const ComPtr<IDXValue> castLib = args.Item(3);
  if (IsInteger(castLib)) return std::max(castLib->GetInteger(), 1);
  const std::string name = StringArg(args, 3);
  const ComPtr<dx::IDXCast> cast = name.empty() ? movie.GetCast(1) : movie.GetCastByName(name);
  return cast ? cast->GetIndex() : 0;
}

// Membre (argument 2): a member number in that cast, or a member's name anywhere in the movie.
ComPtr<dx::IDXCastMember> IconMember(TTavixInfo& self, IDXArgList& args) {
  const ComPtr<dx::IDXMovie> movie = self.GetMovie();
  if (!movie) return nullptr;
  const int32_t cast = IconCastNumber(*movie, args);
  if (cast == 0) return nullptr;
  const ComPtr<IDXValue> membre = args.Item(2);
  if (IsInteger(membre)) return movie->GetCastMember({cast, membre->GetInteger()});
  return movie->GetCastMemberByName(StringArg(args, 2));
}

// 1 when the member took the image of the file's icon.
void RunExtractIcon(TTavixInfo& self, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(false);
  const IconHandle icon = GetFileIcon(StringArg(args, 1));
  if (!icon) return;
  const BitmapHandle bitmap = IconBitmap(icon.get());
  if (!bitmap) return;
  const ComPtr<dx::IDXCastMember> member = IconMember(self, args);
  const ComPtr<dx::IDXCastMemberMedia> media = member ? member->GetMedia() : nullptr;
  if (media) result.SetBoolean(media->SetImage(bitmap.get(), true));
}

void RunInstallFont(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(AddFont(StringArg(args, 1), BooleanArg(args, 2)));
}

void RunUnInstallFont(TTavixInfo&, IDXArgList& args, IDXValue& result) {
  result.SetBoolean(RemoveFont(StringArg(args, 1), BooleanArg(args, 2)));
}

constexpr InfoMethodRow kFolderMethods[] = {
    {27, &RunGetSystemFolder}, {28, &RunGetLstDrive},  {29, &RunGetDriveInfo},   {31, &RunFontList},
    {63, &RunExtractIcon},     {64, &RunInstallFont},  {65, &RunUnInstallFont},
};

}  // namespace

InfoMethodTable FolderMethods() { return {kFolderMethods, std::size(kFolderMethods)}; }

}  // namespace tavix
