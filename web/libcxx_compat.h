// What the C++ library of Debian's Emscripten (libc++ 13) lacks of C++20 and the programs use:
// std::bit_cast. Included before every source of the web build only (-include), so that the
// programs compile unchanged; with a library that has it, this adds nothing.
#pragma once
#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>

namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
