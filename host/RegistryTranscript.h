// The registry cache as text: each entry (class ID, interface) with its keys in the order written.
#pragma once

#include <string>

#include "HostRegistry.h"

namespace host {

// One line per entry, then one indented line per key: name, type code, size passed, value
// (texts quoted with C escapes, integers and Booleans in decimal, raw data as length and hex).
std::string RegistryTranscript(const HostRegistryCache& cache);
std::string QuotedText(const std::string& text);

}  // namespace host
