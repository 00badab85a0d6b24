// Where the standard library raises its own errors (a string or vector too long, an index out
// of range, a bad number text), in place of the runtime's: its version builds exception classes
// whose copy-on-write strings bring a second string implementation into every plug-in. The types
// thrown stay the library's where they carry no text; the others raise one type of our own,
// which the host entries' catch-all turns into a failure status like any other. Every function
// of the runtime's file is here, so that it is never pulled from its archive (it would clash).
#include <exception>
#include <new>
#include <typeinfo>

namespace {

class ERuntimeLibraryError : public std::exception {
 public:
  explicit ERuntimeLibraryError(const char* text) : text_(text) {}
  const char* what() const noexcept override { return text_; }

 private:
  const char* text_;
};

}  // namespace

namespace std {

void __throw_bad_exception() { throw std::bad_exception(); }
void __throw_bad_alloc() { throw std::bad_alloc(); }
void __throw_bad_array_new_length() { throw std::bad_array_new_length(); }
void __throw_bad_cast() { throw std::bad_cast(); }
void __throw_bad_typeid() { throw std::bad_typeid(); }
void __throw_logic_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_domain_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_invalid_argument(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_length_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_out_of_range(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_out_of_range_fmt(const char* format, ...) { throw ERuntimeLibraryError(format); }
void __throw_runtime_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_range_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_overflow_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_underflow_error(const char* text) { throw ERuntimeLibraryError(text); }

}  // namespace std
