/*
 * Turns a family and a member's number into the typed handle of its row, and checks names and
 * upper bounds against the same table. Each family's first row is found by name at compile time
 * and the member's number is added to it. This holds only while MakeTable adds a family's members
 * in consecutive rows and in index order.
 */
#include "Scripts/Others/SaveSchema.h"

#include <cassert>

namespace keys {

namespace {

// The first row of a family, found by its first member's name.
template <std::size_t N>
IntKey Member(std::uint16_t first, int i) {
  // With NDEBUG defined this check is gone, and a wrong index would yield the row of another key.
  assert(i >= 0 && i < static_cast<int>(N));
  return IntKey{{static_cast<std::uint16_t>(first + i)}};
}

constexpr std::uint16_t kStokPertama = Named("StokMie");
constexpr std::uint16_t kLevelBahanPertama = Named("LevelBahan_mie");
constexpr std::uint16_t kLevelPeralatanPertama = Named("LevelPeralatan_meja");
constexpr std::uint16_t kMejaPertama = Named("Meja1");
constexpr std::uint16_t kCompletedPertama = Named("Quest_0_Completed");
constexpr std::uint16_t kClaimedPertama = Named("Quest_0_Claimed");
constexpr std::uint16_t kKoleksiPertama = Named("KoleksiMangkok");

}  // namespace

bool IsOldLevelKey(std::string_view name) {
  for (std::string_view awalan : {kAwalanLevelBahan, kAwalanLevelPeralatan}) {
    // Current level keys share these prefixes, so Find rules them out; a bare prefix with no name
    // after it does not count either.
    if (name.starts_with(awalan) && name.size() > awalan.size() && !Find(name)) return true;
  }
  return false;
}

IntKey Stok(int bahan) {
  return Member<HargaMieAyam::kJumlahBahan>(kStokPertama, bahan);
}

IntKey LevelBahan(int bahan) {
  return Member<HargaMieAyam::kJumlahBahan>(kLevelBahanPertama, bahan);
}

IntKey LevelPeralatan(int peralatan) {
  return Member<WaktuMakanPembeli::kJumlahPeralatan>(kLevelPeralatanPertama, peralatan);
}

IntKey Meja(int nomor) {
  // Meja(1) is offset 0 and Meja(4) is offset 3.
  return Member<kJumlahMeja>(kMejaPertama, nomor - 1);
}

IntKey QuestCompleted(int quest) {
  return Member<QuestPlayer::kJumlahQuest>(kCompletedPertama, quest);
}

IntKey QuestClaimed(int quest) {
  return Member<QuestPlayer::kJumlahQuest>(kClaimedPertama, quest);
}

IntKey Koleksi(int item) {
  return Member<kKoleksi.size()>(kKoleksiPertama, item);
}

std::optional<IntKey> KoleksiNamed(std::string_view name) {
  for (std::size_t i = 0; i < kKoleksi.size(); ++i) {
    // The place in kKoleksi doubles as the member number, because MakeTable adds the rows from
    // that array.
    if (kKoleksi[i] == name) return Koleksi(static_cast<int>(i));
  }
  return std::nullopt;
}

double High(const KeyDef& def, const Limits& limits) {
  // Level keys have a low bound of 1, so a limit of 0 is raised to 1 to keep high from falling
  // below low.
  auto highest = [](int level) { return static_cast<double>(level < 1 ? 1 : level); };
  switch (def.highFrom) {
    case Limit::None:
      return def.high;
    case Limit::LevelBahan:
      return highest(limits.levelBahan[static_cast<std::size_t>(def.member)]);
    case Limit::LevelPeralatan:
      return highest(limits.levelPeralatan[static_cast<std::size_t>(def.member)]);
    case Limit::LevelGerobak:
      return highest(limits.levelGerobak);
    case Limit::LevelSabar:
      return highest(limits.levelSabar);
    case Limit::LevelSpawn:
      return highest(limits.levelSpawn);
  }
  return def.high;
}

}  // namespace keys
