// Shortcut files, written through the shell-link object. The calling thread must have COM set up
// (the host's thread has; the plug-in does not do it).
#pragma once

#include <string>

#include "DXError.h"

namespace tavix {

// The shell-link object could not be made (no COM on this thread, for one).
struct EShellLinkError : dx::EDXError {
  using dx::EDXError::EDXError;
};

// Writes linkFileName (as given: no extension is added), a shortcut to target that starts it
// minimised with arguments in workingDir. False when the file cannot be written; raises
// EShellLinkError when the object cannot be made.
bool CreateShellLink(const std::string& target, const std::string& arguments, const std::string& workingDir,
                     const std::string& linkFileName);

}  // namespace tavix
