// The title of the program's window. A program sets it as often as it likes; the backend is told
// only when the text differs from the title it has.
#pragma once
#include <string>
#include <string_view>

namespace platform {

void set_title(std::string_view title);
const std::string& title();  // the last title set; empty before the first
void reset_title();

}  // namespace platform
