// Files and folders.
#include "InfoMethods.h"
#include "TavixInfoUnit.h"

namespace tavix {

InfoMethodTable FileMethods() { return {nullptr, 0}; }

}  // namespace tavix
