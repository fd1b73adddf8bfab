// Sprite textures, decoded from assets/sprites/<name>.svg at the size they are
// drawn (or from <name>.png as it is), read through SDL's file abstraction so a
// phone build reads them from its package.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {
class Log;
}

namespace platform::sdl {

// The pixel size a sprite drawn `pixels` wide is decoded at: never smaller, at
// most an eighth larger, the same for small changes of size, so a sprite that
// grows or sways is not decoded again every frame.
int SpriteBucket(int pixels);

class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite for drawing about width x height output pixels, in grey when
  // `grey`; null for a sprite that does not exist (logged once per name).
  SDL_Texture* Get(std::string_view name, int width, int height, bool grey = false);
  // Whether the sprite exists; never logs.
  bool Has(std::string_view name);
  // Frees the least recently drawn textures while over budget.
  void EndFrame();

  std::size_t TextureCount() const { return textures.size(); }

 private:
  enum class Source { Svg, Png, Missing };
  struct Key {
    std::string name;
    int width;
    int height;
    bool grey;
  };
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.name, a.width, a.height, a.grey) <
             std::tie(b.name, b.width, b.height, b.grey);
    }
  };
  struct KeyView {
    std::string_view name;
    int width;
    int height;
    bool grey;
  };
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
  };

  Source FindSource(std::string_view name);
  SDL_Surface* Decode(std::string_view name, Source source, int width, int height);
  SDL_Texture* Upload(SDL_Surface* surface, bool grey);
  std::filesystem::path File(std::string_view name, const char* extension) const;

  SDL_Renderer* renderer;
  std::filesystem::path spritesDir;
  Log& log;
  std::map<Key, Entry, KeyOrder> textures;
  std::map<std::string, Source, std::less<>> sources;
  std::set<std::string, std::less<>> reported;  // missing sprites already logged
  std::size_t totalBytes = 0;
  std::int64_t frame = 0;
  int maxTextureSize = 4096;
};

}  // namespace platform::sdl
