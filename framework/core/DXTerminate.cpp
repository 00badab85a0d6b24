// Where an exception nothing caught ends: an abort, as the runtime's own handler does, but
// without printing the exception's type, whose demangler would double a plug-in's size. Linked
// into each plug-in directly so that the runtime's handler is never pulled from its archive.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
