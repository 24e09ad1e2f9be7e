// The coroutine support of the standard library, as talvane::coro: the
// standard's own where the library has it, the experimental one where it
// does not yet (libc++ 13, which emscripten 3.1.6 ships).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace talvane::coro {
using std::coroutine_handle;
using std::suspend_always;
} // namespace talvane::coro
#else
#include <experimental/coroutine>
namespace talvane::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace talvane::coro
#endif
