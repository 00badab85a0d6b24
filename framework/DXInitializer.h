// TDXInitializer: the base of classes the host notifies when it starts and stops.
#pragma once

#include "DXClass.h"

namespace dx {

class TDXInitializer : public TDXClass {
  DX_KIND_BASE(TDXInitializer, TDXClass, DXKind::Initializer)
};

}  // namespace dx
