// Text on the clipboard (format CF_TEXT), opened with no owner window and always closed again.
#pragma once

#include <string>

namespace tavix {

// Puts text and a zero byte on the clipboard in place of what it held; false when the clipboard
// cannot be opened, the block cannot be made or the clipboard refuses it (which frees it).
bool CopyTextToClipboard(const std::string& text);

// The clipboard's text up to its first zero byte, never past the end of its block; "" when the
// clipboard cannot be opened, holds no text or its block cannot be read.
std::string PasteTextFromClipboard();

}  // namespace tavix
