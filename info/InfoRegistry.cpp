// The registry.
#include "InfoMethods.h"
#include "TavixInfoUnit.h"

namespace tavix {

InfoMethodTable RegistryMethods() { return {nullptr, 0}; }

}  // namespace tavix
