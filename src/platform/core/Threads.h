// Whether this build may start threads. The browser build runs on the page's
// one thread (docs/architecture.md, "The browser build"), so the scene loader
// and the save's writer do their work in place there.
#pragma once

namespace platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace platform
