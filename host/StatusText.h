// A status a plug-in returned, in words with its number: "not handled (0x800407DF)", so that
// it is not read as a value.
#pragma once

#include <windows.h>

#include <string>

namespace host {

std::string StatusText(HRESULT status);

}  // namespace host
