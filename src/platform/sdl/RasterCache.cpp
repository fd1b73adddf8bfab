/*
 * Keeps drawn sprites on disk as raw pixels, so that a later run can read them instead of drawing
 * them again. An entry's file name holds the source file's hash and length, the size and the look;
 * its content is a header followed by the rows without padding. Keep writes an entry, and LoadInto
 * accepts it only if magic, size, length and checksum all match. Any failure just counts as a
 * miss.
 */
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

// 3: opaque art's see-through outer ring made opaque before it is kept, so
// rasters kept before that are made again.
constexpr char kMagic[8] = {'N', 'C', 'R', 'A', 'S', 'T', '3', '\0'};
constexpr std::uint32_t kOpaque = 1;

// Written and read as raw memory, so its layout is the file format: 32 bytes in the machine's own
// byte order. The unused field fills the gap before the 8-byte checksum, so there are no padding
// bytes of unknown content.
struct Header {
  char magic[8];
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t flags;
  std::uint32_t unused;
  std::uint64_t checksum;
};

// FNV-1a over bytes: enough to tell sprite files apart.
std::uint64_t HashBytes(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

// Four lanes of eight bytes, each its own chain, so that the multiplications
// overlap and checking a full-screen raster costs a fraction of a millisecond;
// it only has to notice damage, not resist it.
class Checksum {
 public:
  // The sum depends on how the data is split into calls, because each call's leftover bytes go
  // into lane 0. A row of 10 pixels is 40 bytes: one block of 32, then 8 single bytes. Writer and
  // reader must therefore both add row by row.
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    total += size;
    std::size_t blocks = size / 32;
    for (std::size_t i = 0; i < blocks; ++i) {
      for (std::size_t lane = 0; lane < 4; ++lane) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, as the bytes need not be aligned for a
        // 64-bit word.
        std::memcpy(&word, bytes + i * 32 + lane * 8, 8);
        lanes[lane] = (lanes[lane] ^ word) * 0xff51afd7ed558ccdull;
        // Multiplying carries changes only towards the high bits; the shift brings them back down.
        lanes[lane] ^= lanes[lane] >> 29;
      }
    }
    for (std::size_t i = blocks * 32; i < size; ++i) {
      lanes[0] = (lanes[0] ^ bytes[i]) * 0x100000001b3ull;
    }
  }
  std::uint64_t Sum() const {
    std::uint64_t sum = 0x9e3779b97f4a7c15ull ^ total;
    for (std::uint64_t lane : lanes) sum = (sum ^ lane) * 0xc4ceb9fe1a85ec53ull;
    return sum;
  }

 private:
  std::uint64_t lanes[4] = {1, 2, 3, 4};
  std::uint64_t total = 0;
};

// Takes the top byte of each pixel as alpha, which holds for ARGB8888; Keep checks the format
// before calling it. The pitch counts bytes, so rows are found before the cast to pixels.
bool Opaque(const SDL_Surface& pixels) {
  for (int y = 0; y < pixels.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(pixels.pixels) + y * pixels.pitch);
    for (int x = 0; x < pixels.w; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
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
  // Relative or empty values are passed over. With neither variable usable the path is empty.
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache == '/') return std::filesystem::path(cache) / "noodlecart" / "sprites";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".cache/noodlecart/sprites";
  return {};
}

RasterSource RasterCache::Identify(std::span<const std::uint8_t> file) {
  // The length goes along with the hash, so two files are confused only if both agree.
  return {HashBytes(file), file.size()};
}

std::filesystem::path RasterCache::EntryFile(const RasterSource& source, int width, int height,
                                             RasterLook look) const {
  char name[128];
  int length = std::snprintf(name, sizeof name, "%016llx-%llu-%dx%d",
                             static_cast<unsigned long long>(source.hash),
                             static_cast<unsigned long long>(source.bytes), width, height);
  // A plain 64 x 64 sprite ends in "-64x64.raster"; with rgb ff8000 it ends in
  // "-64x64-ff8000.raster", or "-64x64-pale-ff8000.raster" when grey. Each look thus has its own
  // entry.
  if (!look.Plain() && length > 0) {
    // "pale": the greyed look as UiLook draws it now, never a raster of an older grey.
    std::snprintf(name + length, sizeof name - static_cast<std::size_t>(length), "-%s%06x",
                  look.grey ? "pale-" : "", static_cast<unsigned>(look.rgb & 0xffffff));
  }
  return folder / (std::string(name) + ".raster");
}

// Calls target at most once, after the header has matched, and reads straight into the memory it
// returns. The checksum comes last, so after a false result that memory may hold partial or
// damaged pixels and must not be shown. The returned pitch must be at least width * 4.
bool RasterCache::LoadInto(const RasterSource& source, int width, int height, RasterLook look,
                           const std::function<RasterTarget(bool opaque)>& target) const {
  if (!Enabled() || width <= 0 || height <= 0) return false;
  File file(std::fopen(EntryFile(source, width, height, look).c_str(), "rb"));
  if (!file) return false;
  Header header{};
  if (std::fread(&header, sizeof header, 1, file.get()) != 1 ||
      std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
      header.width != static_cast<std::uint32_t>(width) ||
      header.height != static_cast<std::uint32_t>(height)) {
    return false;
  }
  const RasterTarget into = target((header.flags & kOpaque) != 0);
  if (!into.pixels) return false;
  const std::size_t row = RowBytes(width);
  // One read when the rows lie end to end; the sum is taken a row at a time
  // either way, as Keep takes it.
  auto* rows = static_cast<std::uint8_t*>(into.pixels);
  if (static_cast<std::size_t>(into.pitch) == row) {
    const std::size_t size = row * static_cast<std::size_t>(height);
    if (std::fread(into.pixels, 1, size, file.get()) != size) return false;
  } else {
    for (int y = 0; y < height; ++y) {
      if (std::fread(rows + y * into.pitch, 1, row, file.get()) != row) return false;
    }
  }
  Checksum sum;
  for (int y = 0; y < height; ++y) sum.Add(rows + y * into.pitch, row);
  char extra = 0;
  // One more byte must fail to read: a file longer than its size calls for is refused too.
  return std::fread(&extra, 1, 1, file.get()) == 0 && sum.Sum() == header.checksum;
}

SDL_Surface* RasterCache::Load(const RasterSource& source, int width, int height,
                               RasterLook look) const {
  SDL_Surface* pixels = nullptr;
  const bool loaded = LoadInto(source, width, height, look, [&](bool) {
    // Made only once the header matches, so a plain miss allocates no surface. The caller owns the
    // one returned.
    pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    return pixels ? RasterTarget{pixels->pixels, pixels->pitch} : RasterTarget{};
  });
  if (loaded) return pixels;
  // The surface exists but reading or the checksum failed, so its pixels are thrown away.
  if (pixels) SDL_FreeSurface(pixels);
  return nullptr;
}

void RasterCache::Keep(const RasterSource& source, const SDL_Surface& pixels,
                       RasterLook look) const {
  const std::size_t row = RowBytes(pixels.w);
  if (!Enabled() || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 ||
      static_cast<std::size_t>(pixels.pitch) < row) {
    return;
  }
  std::error_code ignored;
  // An error here needs no check of its own: without the folder, opening the file below fails.
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path entry = EntryFile(source, pixels.w, pixels.h, look);
  std::filesystem::path partial = entry;
  // The process id keeps two running games from writing to the same partial file.
  partial += "." + std::to_string(::getpid()) + ".part";
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(pixels.w);
  header.height = static_cast<std::uint32_t>(pixels.h);
  header.flags = Opaque(pixels) ? kOpaque : 0;
  Checksum sum;
  for (int y = 0; y < pixels.h; ++y) {
    sum.Add(static_cast<const std::uint8_t*>(pixels.pixels) + y * pixels.pitch, row);
  }
  // The header goes first in the file, so the sum over all rows must be complete before writing
  // starts.
  header.checksum = sum.Sum();
  bool written = false;
  if (File file{std::fopen(partial.c_str(), "wb")}) {
    written = std::fwrite(&header, sizeof header, 1, file.get()) == 1;
    for (int y = 0; written && y < pixels.h; ++y) {
      written = std::fwrite(static_cast<const std::uint8_t*>(pixels.pixels) + y * pixels.pitch, 1,
                            row, file.get()) == row;
    }
    // Buffered data may fail to reach the disk only at closing, so that result counts too. It
    // stands first in the condition so the file is closed even after a failed write, and release
    // keeps it from being closed twice.
    written = std::fclose(file.release()) == 0 && written;
  }
  // Renaming within one folder replaces the entry in one step, so a reader finds a whole file or
  // none. If it fails, the partial file is removed.
  if (written) std::filesystem::rename(partial, entry, ignored);
  if (!written || ignored) std::filesystem::remove(partial, ignored);
}

}  // namespace platform::sdl
