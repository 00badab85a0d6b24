// TTavixHTMLSprite: the sprite of the web-browser member.
#pragma once

#include "DXSprite.h"

namespace tavix {

class TTavixHTMLSprite final : public dx::TDXSprite {
  DX_CLASS(TTavixHTMLSprite, dx::TDXSprite)
};

}  // namespace tavix
