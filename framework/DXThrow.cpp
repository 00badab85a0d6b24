// Where the standard library raises its own errors (a string or vector too long, an index out
// of range), in place of the runtime's: its version builds exception classes whose copy-on-write
// strings bring a second string implementation into every plug-in. The types thrown stay the
// library's where they carry no text; the others raise one type of our own, which the host
// entries' catch-all turns into a failure status like any other. Linked into each plug-in
// directly so that the runtime's is never pulled from its archive.
#include <cstdarg>
#include <exception>
#include <new>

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

void __throw_bad_alloc() { throw std::bad_alloc(); }
void __throw_bad_array_new_length() { throw std::bad_array_new_length(); }
void __throw_length_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_logic_error(const char* text) { throw ERuntimeLibraryError(text); }
void __throw_out_of_range_fmt(const char* format, ...) { throw ERuntimeLibraryError(format); }

}  // namespace std
