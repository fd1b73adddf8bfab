#include "platform/sdl/RasterCache.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

namespace platform::sdl {

namespace {

constexpr char kMagic[8] = {'N', 'C', 'R', 'A', 'S', 'T', '1', '\0'};

struct Header {
  char magic[8];
  std::uint32_t width;
  std::uint32_t height;
  std::uint64_t checksum;
};

// FNV-1a over bytes: enough to tell sprite files apart.
std::uint64_t HashBytes(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

// Eight bytes at a step, so that checking a full-screen raster costs well
// under a millisecond; it only has to notice damage, not resist it.
std::uint64_t Checksum(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::uint64_t sum = 0x9e3779b97f4a7c15ull ^ size;
  std::size_t words = size / 8;
  for (std::size_t i = 0; i < words; ++i) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i * 8, 8);
    sum = (sum ^ word) * 0xff51afd7ed558ccdull;
    sum ^= sum >> 29;
  }
  for (std::size_t i = words * 8; i < size; ++i) sum = (sum ^ bytes[i]) * 0x100000001b3ull;
  return sum;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::size_t RowBytes(int width) {
  return static_cast<std::size_t>(width) * 4;
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path folder) : folder(std::move(folder)) {}

std::filesystem::path RasterCache::DefaultFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache == '/') return std::filesystem::path(cache) / "noodlecart" / "sprites";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".cache/noodlecart/sprites";
  return {};
}

RasterSource RasterCache::Identify(std::span<const std::uint8_t> file) {
  return {HashBytes(file), file.size()};
}

std::filesystem::path RasterCache::EntryFile(const RasterSource& source, int width,
                                             int height) const {
  char name[96];
  std::snprintf(name, sizeof name, "%016llx-%llu-%dx%d.raster",
                static_cast<unsigned long long>(source.hash),
                static_cast<unsigned long long>(source.bytes), width, height);
  return folder / name;
}

SDL_Surface* RasterCache::Load(const RasterSource& source, int width, int height) const {
  if (!Enabled() || width <= 0 || height <= 0) return nullptr;
  File file(std::fopen(EntryFile(source, width, height).c_str(), "rb"));
  if (!file) return nullptr;
  Header header{};
  if (std::fread(&header, sizeof header, 1, file.get()) != 1 ||
      std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
      header.width != static_cast<std::uint32_t>(width) ||
      header.height != static_cast<std::uint32_t>(height)) {
    return nullptr;
  }
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) return nullptr;
  const std::size_t row = RowBytes(width);
  bool whole = static_cast<std::size_t>(pixels->pitch) == row
                   ? std::fread(pixels->pixels, row, static_cast<std::size_t>(height),
                                file.get()) == static_cast<std::size_t>(height)
                   : false;
  char extra = 0;
  if (!whole || std::fread(&extra, 1, 1, file.get()) != 0 ||
      Checksum(pixels->pixels, row * static_cast<std::size_t>(height)) != header.checksum) {
    SDL_FreeSurface(pixels);
    return nullptr;
  }
  return pixels;
}

void RasterCache::Keep(const RasterSource& source, const SDL_Surface& pixels) const {
  const std::size_t row = RowBytes(pixels.w);
  if (!Enabled() || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 ||
      static_cast<std::size_t>(pixels.pitch) != row) {
    return;
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path entry = EntryFile(source, pixels.w, pixels.h);
  std::filesystem::path partial = entry;
  partial += "." + std::to_string(::getpid()) + ".part";
  const std::size_t size = row * static_cast<std::size_t>(pixels.h);
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(pixels.w);
  header.height = static_cast<std::uint32_t>(pixels.h);
  header.checksum = Checksum(pixels.pixels, size);
  bool written = false;
  if (File file{std::fopen(partial.c_str(), "wb")}) {
    written = std::fwrite(&header, sizeof header, 1, file.get()) == 1 &&
              std::fwrite(pixels.pixels, 1, size, file.get()) == size;
    written = std::fclose(file.release()) == 0 && written;
  }
  if (written) std::filesystem::rename(partial, entry, ignored);
  if (!written || ignored) std::filesystem::remove(partial, ignored);
}

}  // namespace platform::sdl
