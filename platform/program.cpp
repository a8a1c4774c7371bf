// The one way a graphical program ends: through its backend, which may end the process or, in a
// scenario test, only the run.
#include "platform/program.h"

#include <cstdlib>

#include "platform/backend.h"

namespace platform {

void exit_program(int status) {
  backend().exit(status);
  std::abort();  // a backend's exit never returns; this keeps the promise if one did
}

}  // namespace platform
