/*
 * Steps the engine by a constant amount until the engine, a quit signal or the runner ends the
 * loop, then turns the runner's result into an exit status.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/QuitSignal.h"
#include "platform/runner/Runner.h"

namespace platform::headless {

namespace {

constexpr double kFrameStep = 1.0 / 60.0;

}  // namespace

int Run(Engine& engine, Runner& runner) {
  Input input;
  double simulated = 0.0;
  while (!engine.QuitRequested() && !QuitSignalled() &&
         runner.BeforeFrame(engine, input, simulated)) {
    engine.RunFrame(kFrameStep, input);
    // Added after the frame, so BeforeFrame sees 0 on its first call.
    simulated += kFrameStep;
  }
  engine.Shutdown();
  if (runner.Failed()) {
    std::fprintf(stderr, "noodlecart: %s\n", runner.Failure().c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform::headless
