// Every key the game keeps in the save, declared once: its kind, its default,
// its bounds and, for a family of keys, its members. Components read and write
// through the typed handles below (`keys::Uang.Get(store)`), so a misspelt key
// does not compile and a read resolves to the store's slot by index, not by
// hashing the name. The check of a loaded save, the import, the simulator and
// the store's notes all read this one table.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "Scripts/MiniGames/SlotMachine.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/save/Store.h"

namespace keys {

enum class Kind { Int, Float };

// Where a key's highest value comes from when the scene data sets it.
enum class Limit { None, LevelBahan, LevelPeralatan, LevelGerobak, LevelSabar, LevelSpawn };

// A key's name, held in the table itself so a family's names can be made at compile time.
struct KeyName {
  std::array<char, 32> text{};
  std::size_t size = 0;

  constexpr std::string_view View() const { return {text.data(), size}; }
};

struct KeyDef {
  KeyName name;
  Kind kind = Kind::Int;
  double defaultValue = 0;
  double low = 0;
  double high = 0;
  // When set, `high` is a placeholder and the scene data gives the highest value.
  Limit highFrom = Limit::None;
  // A choice (the language) out of its set reads as the default, not the nearest bound.
  bool choice = false;
  // The family as the store's notes name it ("LevelBahan_<entry>"); empty for a single key.
  std::string_view family;
  // A member's place in its family.
  int member = 0;
};

// The highest values the scene data gives, for keys whose bound is `Limit`ed.
struct Limits {
  std::array<int, HargaMieAyam::kJumlahBahan> levelBahan{};
  std::array<int, WaktuMakanPembeli::kJumlahPeralatan> levelPeralatan{};
  int levelGerobak = 1;
  int levelSabar = 1;
  int levelSpawn = 1;
};

inline constexpr int kJumlahMeja = 4;
inline constexpr int kIntMax = INT_MAX;
inline constexpr float kRatingMax = 5.0f;
inline constexpr int kBahasaTerakhir = 1;
// The clock writes no time later than closing, 22:00, nor a minute outside the hour.
inline constexpr int kJamTerakhir = 22;
inline constexpr int kMenitTerakhir = 59;
// The album's items, in the order the album panel shows them.
inline constexpr std::array<std::string_view, 9> kKoleksi{
    "KoleksiMangkok",   "KoleksiBintang",       "KoleksiUang",
    "KoleksiGerobak",   "KoleksiJampasir",      "KoleksiIklan",
    "KoleksiKegigihan", "KoleksiKeberuntungan", "KoleksiSumpit"};
inline constexpr std::array<std::string_view, HargaMieAyam::kJumlahBahan> kStok{
    "StokMie", "StokBumbu", "StokAyam", "StokSawi"};
// Level keys are "<prefix><entry>", the record's text-table entry, so they do not
// change with the language.
inline constexpr std::string_view kAwalanLevelBahan = "LevelBahan_";
inline constexpr std::string_view kAwalanLevelPeralatan = "LevelPeralatan_";

namespace detail {

constexpr KeyName Join(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
  KeyName name;
  for (std::string_view part : {a, b, c}) {
    for (char ch : part) {
      if (name.size + 1 >= name.text.size()) throw "a save key longer than its Name";
      name.text[name.size++] = ch;
    }
  }
  return name;
}

constexpr KeyName Numbered(std::string_view before, int n, std::string_view after) {
  std::array<char, 12> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  std::array<char, 12> forward{};
  for (std::size_t i = 0; i < count; ++i) forward[i] = digits[count - 1 - i];
  return Join(before, std::string_view(forward.data(), count), after);
}

constexpr KeyDef Int(KeyName name, int defaultValue, int low, int high,
                     std::string_view family = {}, int member = 0) {
  return {name,   Kind::Int, double(defaultValue), double(low), double(high), Limit::None, false,
          family, member};
}

constexpr KeyDef Flag(KeyName name, std::string_view family = {}, int member = 0) {
  return Int(name, 0, 0, 1, family, member);
}

constexpr KeyDef Level(KeyName name, Limit limit, std::string_view family = {}, int member = 0) {
  KeyDef def = Int(name, 1, 1, 1, family, member);
  def.highFrom = limit;
  return def;
}

constexpr KeyDef Float(KeyName name, float defaultValue, float low, float high) {
  return {name,        Kind::Float,  double(defaultValue),
          double(low), double(high), Limit::None,
          false,       {},           0};
}

// The rows in the order of the handles below; a family's members are consecutive.
struct Table {
  std::array<KeyDef, 96> rows{};
  std::size_t size = 0;

  constexpr void Add(const KeyDef& def) {
    if (size == rows.size()) throw "more save keys than the table holds";
    rows[size++] = def;
  }
};

constexpr Table MakeTable() {
  Table t;
  t.Add(Int(Join("Uang"), 0, 0, kIntMax));
  t.Add(Int(Join("Terjual"), 0, 0, kIntMax));
  t.Add(Float(Join("Rating"), 0.0f, 0.0f, kRatingMax));
  t.Add(Int(Join("IklanDitonton"), 0, 0, kIntMax));
  t.Add(Int(Join("Hari"), 1, 1, kIntMax));
  t.Add(Int(Join("HariTerjual"), 0, 0, kIntMax));
  t.Add(Int(Join("HariUang"), 0, 0, kIntMax));
  t.Add(Int(Join("HariHilangStok"), 0, 0, kIntMax));
  t.Add(Int(Join("HariHilangSabar"), 0, 0, kIntMax));
  t.Add(Float(Join("HariRatingBuka"), 0.0f, 0.0f, kRatingMax));
  t.Add(Int(Join("Jam"), 0, 0, kJamTerakhir));
  t.Add(Int(Join("Menit"), 0, 0, kMenitTerakhir));
  KeyDef bahasa = Int(Join("Bahasa"), 0, 0, kBahasaTerakhir);
  bahasa.choice = true;
  t.Add(bahasa);
  t.Add(Flag(Join("PertamaKali")));
  t.Add(Flag(Join("Tutorial")));
  t.Add(Flag(Join("StarterPack")));
  t.Add(Flag(Join("PetunjukMangkok")));
  t.Add(Int(Join("SpinCount"), 0, 0, SlotMachine::kBatasSpinDibeli));
  t.Add(Float(Join("musicVolume"), 0.0f, 0.0f, 1.0f));
  t.Add(Float(Join("soundVolume"), 0.0f, 0.0f, 1.0f));
  t.Add(Level(Join("LevelGerobak_"), Limit::LevelGerobak));
  t.Add(Level(Join("LevelSabar"), Limit::LevelSabar));
  t.Add(Level(Join("LevelSpawn"), Limit::LevelSpawn));
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    t.Add(Int(Join(kStok[i]), 0, 0, kIntMax, "Stok<ingredient>", i));
  }
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    t.Add(Level(Join(kAwalanLevelBahan, HargaMieAyam::kEntriBahan[i]), Limit::LevelBahan,
                "LevelBahan_<entry>", i));
  }
  for (int i = 0; i < WaktuMakanPembeli::kJumlahPeralatan; ++i) {
    t.Add(Level(Join(kAwalanLevelPeralatan, WaktuMakanPembeli::kEntriPeralatan[i]),
                Limit::LevelPeralatan, "LevelPeralatan_<entry>", i));
  }
  for (int n = 1; n <= kJumlahMeja; ++n) t.Add(Flag(Numbered("Meja", n, ""), "MejaN", n - 1));
  for (int n = 0; n < QuestPlayer::kJumlahQuest; ++n) {
    t.Add(Flag(Numbered("Quest_", n, "_Completed"), "Quest_N_Completed", n));
  }
  for (int n = 0; n < QuestPlayer::kJumlahQuest; ++n) {
    t.Add(Flag(Numbered("Quest_", n, "_Claimed"), "Quest_N_Claimed", n));
  }
  for (int i = 0; i < static_cast<int>(kKoleksi.size()); ++i) {
    t.Add(Flag(Join(kKoleksi[i]), "Koleksi<item>", i));
  }
  return t;
}

}  // namespace detail

inline constexpr detail::Table kTable = detail::MakeTable();

// Every key, in the table's order.
inline constexpr std::span<const KeyDef> Schema() {
  return {kTable.rows.data(), kTable.size};
}

// The key so named, if the game keeps it.
constexpr std::optional<std::size_t> Find(std::string_view name) {
  for (std::size_t i = 0; i < kTable.size; ++i) {
    if (kTable.rows[i].name.View() == name) return i;
  }
  return std::nullopt;
}

// A level under the display name of either language (a save from before the entry
// keys): read by LevelTersimpan, kept by import, never written.
bool IsOldLevelKey(std::string_view name);

// The row of `name` in the table, by a search the compiler does; a name that is not
// there is not a constant expression, so `keys::Named("Uangg")` does not compile.
consteval std::uint16_t Named(std::string_view name) {
  for (std::size_t i = 0; i < kTable.size; ++i) {
    if (kTable.rows[i].name.View() == name) return static_cast<std::uint16_t>(i);
  }
  throw "no such save key";
}

namespace detail {

template <typename T>
T Read(const platform::Store& store, platform::StoreKeyRef key, T defaultValue) {
  if constexpr (std::is_same_v<T, int>) {
    return store.GetInt(key, defaultValue);
  } else {
    return store.GetFloat(key, defaultValue);
  }
}

inline void Write(platform::Store& store, platform::StoreKeyRef key, int value) {
  store.SetInt(key, value);
}
inline void Write(platform::Store& store, platform::StoreKeyRef key, float value) {
  store.SetFloat(key, value);
}

}  // namespace detail

// A typed handle: the key's row, and through it its name and default.
template <typename T>
struct Key {
  std::uint16_t index;

  constexpr const KeyDef& Def() const { return kTable.rows[index]; }
  constexpr std::string_view Name() const { return Def().name.View(); }
  platform::StoreKeyRef Ref() const { return {index, Name()}; }
  bool Has(const platform::Store& store) const { return store.HasKey(Ref()); }
  T Get(const platform::Store& store) const {
    return detail::Read(store, Ref(), static_cast<T>(Def().defaultValue));
  }
  T Get(const platform::Store& store, T defaultValue) const {
    return detail::Read(store, Ref(), defaultValue);
  }
  void Set(platform::Store& store, T value) const { detail::Write(store, Ref(), value); }
};

struct IntKey : Key<int> {
  // Saturates at the 32-bit limits; returns the new value.
  int Add(platform::Store& store, int amount) const {
    return store.AddIntSaturating(Ref(), amount);
  }
};

using FloatKey = Key<float>;

consteval IntKey IntNamed(std::string_view name) {
  const std::uint16_t i = Named(name);
  if (kTable.rows[i].kind != Kind::Int) throw "the save key holds a float";
  return IntKey{{i}};
}

consteval FloatKey FloatNamed(std::string_view name) {
  const std::uint16_t i = Named(name);
  if (kTable.rows[i].kind != Kind::Float) throw "the save key holds an integer";
  return FloatKey{i};
}

inline constexpr IntKey Uang = IntNamed("Uang");
inline constexpr IntKey Terjual = IntNamed("Terjual");
inline constexpr FloatKey Rating = FloatNamed("Rating");
inline constexpr IntKey IklanDitonton = IntNamed("IklanDitonton");
inline constexpr IntKey Hari = IntNamed("Hari");
inline constexpr IntKey HariTerjual = IntNamed("HariTerjual");
inline constexpr IntKey HariUang = IntNamed("HariUang");
inline constexpr IntKey HariHilangStok = IntNamed("HariHilangStok");
inline constexpr IntKey HariHilangSabar = IntNamed("HariHilangSabar");
inline constexpr FloatKey HariRatingBuka = FloatNamed("HariRatingBuka");
inline constexpr IntKey Jam = IntNamed("Jam");
inline constexpr IntKey Menit = IntNamed("Menit");
inline constexpr IntKey Bahasa = IntNamed("Bahasa");
inline constexpr IntKey PertamaKali = IntNamed("PertamaKali");
inline constexpr IntKey Tutorial = IntNamed("Tutorial");
inline constexpr IntKey StarterPack = IntNamed("StarterPack");
inline constexpr IntKey PetunjukMangkok = IntNamed("PetunjukMangkok");
inline constexpr IntKey SpinCount = IntNamed("SpinCount");
inline constexpr FloatKey MusicVolume = FloatNamed("musicVolume");
inline constexpr FloatKey SoundVolume = FloatNamed("soundVolume");
inline constexpr IntKey LevelGerobak = IntNamed("LevelGerobak_");
inline constexpr IntKey LevelSabar = IntNamed("LevelSabar");
inline constexpr IntKey LevelSpawn = IntNamed("LevelSpawn");

// The members of a family by index; an index outside the family is a caller's fault.
IntKey Stok(int bahan);
IntKey LevelBahan(int bahan);
IntKey LevelPeralatan(int peralatan);
// Tables are numbered from 1, as the shop names them.
IntKey Meja(int nomor);
IntKey QuestCompleted(int quest);
IntKey QuestClaimed(int quest);
IntKey Koleksi(int item);
// The album item so named, if it is one.
std::optional<IntKey> KoleksiNamed(std::string_view name);

// The highest value of `def` under `limits`.
double High(const KeyDef& def, const Limits& limits);

}  // namespace keys
