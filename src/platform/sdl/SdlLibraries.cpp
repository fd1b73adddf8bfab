#include "platform/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform::sdl {

SdlLibraries::SdlLibraries() {
  // A phone's back button arrives as a key instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The frame loop must see the app going to the background to flush the save
  // and stop game time itself; a loop blocked inside SDL would see it too late.
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  // Sprites are decoded near the size they are drawn; smooth the rest.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SDL would show a software renderer's pixels through OpenGL again, which under
  // a software OpenGL costs more than the drawing itself; blit them instead.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // SIGINT and SIGTERM already end the game through its own quit path.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL could not start: ") + SDL_GetError();
    return;
  }
  video = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error = std::string("SDL2_image could not start: ") + IMG_GetError();
    return;
  }
  image = true;
  if (TTF_Init() != 0) {
    error = std::string("SDL2_ttf could not start: ") + TTF_GetError();
    return;
  }
  fonts = true;
}

void SdlLibraries::StartPads() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlLibraries::~SdlLibraries() {
  if (fonts) TTF_Quit();
  if (image) IMG_Quit();
  if (video) SDL_Quit();
}

}  // namespace platform::sdl
