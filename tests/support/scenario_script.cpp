// The script steps that every window program's scenario driver builds on.
#include "tests/support/scenario_script.h"

namespace support {

Script& rest(Script& script, int px, int py, int passes) {
  for (int i = 0; i < passes; ++i) script.mouse(px, py, 0);
  return script;
}

Script& drag(Script& script, int x0, int y0, int x1, int y1, int buttons) {
  // The press is seen by the pass's own poll whichever poll point takes the step before it.
  script.mouse(x0, y0, buttons)
      .mouse(x0, y0, buttons)
      .mouse(x1, y1, buttons)
      .mouse(x1, y1, buttons);
  return rest(script, x1, y1, 2);
}

Script& press(Script& script, const TestKey& key) {
  return key.extended ? script.extended(key.code) : script.key(key.code);
}

}  // namespace support
