// The base of the framework's and the plug-ins' own exceptions. The runtime's exception classes
// keep their text in a copy-on-write string whose code is about a tenth of a plug-in; this one
// keeps it in an ordinary string.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace dx {

class EDXError : public std::exception {
 public:
  explicit EDXError(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace dx
