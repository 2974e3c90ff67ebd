#include "writers/common/session_release.h"

namespace kelo {

void writePhpSessionRelease(Printer& out) {
  out.raw("// every session value is stored: released, so the visitor's other pages need not wait //");
  out.raw("session_write_close();");
}

}  // namespace kelo
