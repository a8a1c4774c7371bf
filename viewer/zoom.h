// The zoom steps of F5 and F6 on the 32-bit zoom factor.
#pragma once

namespace vexview {

void zoom_in();   // +0.05, held at the top (2.0; 1.0 in version 0.10)
void zoom_out();  // -0.05; a result below 0 becomes 0.05

}  // namespace vexview
