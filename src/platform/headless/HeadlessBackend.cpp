/*
 * Steps the engine by a constant time until a quit request, a signal or the runner ends it, then
 * turns the runner's outcome into an exit status.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/core/QuitSignal.h"
#include "platform/runner/Runner.h"

namespace platform::headless {

int Run(Engine& engine, Runner& runner) {
  Input input;
  double simulated = 0.0;
  // Quitting is tested first, so the runner is not asked again after it.
  while (!engine.QuitRequested() && !QuitSignalled() &&
         runner.BeforeFrame(engine, input, simulated)) {
    engine.RunFrame(kFrameSeconds, input);
    simulated += kFrameSeconds;
  }
  engine.Shutdown();
  if (runner.Failed()) {
    std::fprintf(stderr, "noodlecart: %s\n", runner.Failure().c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform::headless
