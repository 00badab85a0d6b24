#pragma once

namespace tavix {

// 70 lines joined by single line feeds, none after the last.
extern const char kInfoMessageTable[];

}  // namespace tavix
