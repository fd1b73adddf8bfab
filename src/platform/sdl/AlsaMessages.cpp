#include "platform/sdl/AlsaMessages.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace platform::sdl {

#ifndef __EMSCRIPTEN__

namespace {

// SDL opens ALSA itself, by name; the same library opened here is the one it gets, so
// its error handler is the one set here. No ALSA header is needed for one function.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Silent(const char*, int, const char*, int, const char*, ...) {}

void SetHandler(void* library, ErrorHandler handler) {
  if (!library) return;
  auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set) set(handler);
}

}  // namespace

AlsaMessagesHushed::AlsaMessagesHushed() : library(dlopen("libasound.so.2", RTLD_NOW)) {
  SetHandler(library, &Silent);
}

AlsaMessagesHushed::~AlsaMessagesHushed() {
  if (!library) return;
  // Back to ALSA's own handler, so a device lost later is still reported.
  SetHandler(library, nullptr);
  dlclose(library);
}

#else

AlsaMessagesHushed::AlsaMessagesHushed() = default;
AlsaMessagesHushed::~AlsaMessagesHushed() = default;

#endif

}  // namespace platform::sdl
