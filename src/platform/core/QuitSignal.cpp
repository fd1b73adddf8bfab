#include "platform/core/QuitSignal.h"

#include <csignal>

namespace platform {

namespace {

// A signal handler can reach nothing but a flag of this type: the one piece of
// process-wide state the engine keeps.
volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) {
  quitSignalled = 1;
}

}  // namespace

void InstallQuitSignals() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
}

bool QuitSignalled() {
  return quitSignalled != 0;
}

}  // namespace platform
