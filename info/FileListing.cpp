#include "FileListing.h"

#include <windows.h>

#include <set>

#include "FileNames.h"
#include "FileUtils.h"

namespace tavix {

namespace {

// The fields of masks split at ";", in one pass (a mask may hold any number of them); empty
// fields are kept.
std::vector<std::string> MaskFields(const std::string& masks) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t end = masks.find(';'); end != std::string::npos; end = masks.find(';', start)) {
    fields.push_back(masks.substr(start, end - start));
    start = end + 1;
  }
  fields.push_back(masks.substr(start));
  return fields;
}

// Finds the subfolders when the masks would not.
constexpr const char* kEverything = "*.*";

}  // namespace

void ListSubDirectories(const std::string& dir, const std::string& masks, std::vector<std::string>& list) {
  if (!SetCurrentDirectoryA(dir.c_str())) throw EFileError("folder cannot be entered");
  for (const auto& mask : MaskFields(masks))
    for (const auto& entry : FindEntries(mask, kFindFolders))
      if (entry.IsFolder() && !entry.IsDotEntry()) list.push_back(entry.name);
}

void ListFiles(const std::string& dir, std::vector<std::string>& list, const std::string& masks, bool withSubDir) {
  const bool addedAll = withSubDir && masks.find(kEverything) == std::string::npos;
  std::vector<std::string> fields = MaskFields(masks);
  if (addedAll) fields.push_back(kEverything);
  // A folder that several fields find is entered at the first of them only.
  std::set<std::string> entered;
  for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
    const bool onlyFolders = addedAll && field == fields.rbegin();
    for (const auto& entry : FindEntries(JoinPath(dir, *field), kFindAnything)) {
      if (entry.IsDotEntry()) continue;
      if (!entry.IsFolder()) {
        if (!onlyFolders) list.push_back(JoinPath(dir, entry.name));
      } else if (withSubDir && !entry.IsFolderLink() && entered.insert(entry.name).second) {
        ListFiles(JoinPath(dir, entry.name), list, masks, withSubDir);
      }
    }
  }
}

}  // namespace tavix
