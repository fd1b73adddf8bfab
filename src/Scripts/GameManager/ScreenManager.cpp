/*
 * Sets the never-sleep flag on creation and clears it at quit, whatever it held before.
 */
#include "Scripts/GameManager/ScreenManager.h"

#include "platform/core/Engine.h"

void ScreenManager::OnCreate() {
  GetEngine().screen.neverSleep = true;
}

void ScreenManager::OnQuit() {
  GetEngine().screen.neverSleep = false;
}
