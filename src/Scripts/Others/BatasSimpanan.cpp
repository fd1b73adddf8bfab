/*
 * Walks the save schema once and repairs the stored numbers through the store. Rapikan first
 * copies the entries into a map, then sorts each key into one case: wrong kind, upgrade level,
 * absent, unreadable, or a plain number to check. JagaInt and JagaFloat bring a number into its
 * bounds and write only when it changes, while Catat reports the replacement.
 */
#include "Scripts/Others/BatasSimpanan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "Scripts/Others/LevelTersimpan.h"

namespace BatasSimpanan {

namespace {

using keys::KeyDef;
using keys::Kind;
using platform::StoreValue;

void Catat(platform::Log& log, std::string_view kunci, const std::string& ditemukan,
           const std::string& dipakai, std::string_view sebab = "out of range") {
  log.Error("save: \"" + std::string(kunci) + "\" held " + ditemukan + ", " + std::string(sebab) +
            "; using " + dipakai);
}

// %g keeps six significant digits, so the log can round what was found: 1234567 appears as
// 1.23457e+06.
std::string TeksFloat(float nilai) {
  char teks[32];
  std::snprintf(teks, sizeof teks, "%g", static_cast<double>(nilai));
  return teks;
}

std::string Teks(const StoreValue& nilai) {
  return nilai.kind == StoreValue::Kind::Int ? "integer " + std::to_string(nilai.intValue)
                                             : "float " + TeksFloat(nilai.floatValue);
}

// A value stored as the other kind that the store cannot convert (5.5 for an
// integer key, 16777217 for a float key) is one the game would read as the default.
bool LainJenis(const KeyDef& def, const StoreValue& nilai) {
  if (def.kind == Kind::Int) {
    if (nilai.kind == StoreValue::Kind::Int) return false;
    const float f = nilai.floatValue;
    // The upper test is >= because 2147483647 has no exact float; 2147483648 is the first float
    // past the int range. The finite test comes first, since an infinity equals its own
    // truncation.
    return !std::isfinite(f) || std::trunc(f) != f || f < -2147483648.0f || f >= 2147483648.0f;
  }
  if (nilai.kind == StoreValue::Kind::Float) return false;
  // Both sides are compared as double, which holds every 32-bit integer exactly. 16777217 becomes
  // 16777216 as a float, so the two differ and the value counts as the other kind.
  return static_cast<double>(static_cast<float>(nilai.intValue)) !=
         static_cast<double>(nilai.intValue);
}

void TulisDefault(platform::Store& store, const KeyDef& def, platform::StoreKeyRef ref) {
  if (def.kind == Kind::Int) {
    store.SetInt(ref, static_cast<int>(def.defaultValue));
  } else {
    store.SetFloat(ref, static_cast<float>(def.defaultValue));
  }
}

void JagaInt(platform::Store& store, platform::Log& log, const KeyDef& def,
             platform::StoreKeyRef ref, int nilai, int atas) {
  const int bawah = static_cast<int>(def.low);
  int dipakai = std::clamp(nilai, bawah, atas);
  // The nearest member of a set of choices means nothing, so any clamped choice falls back to the
  // default. With bounds 0 to 1, a stored 7 clamps to 1, differs from 7 and ends as the default.
  if (def.choice && dipakai != nilai) dipakai = static_cast<int>(def.defaultValue);
  if (dipakai == nilai) return;
  store.SetInt(ref, dipakai);
  Catat(log, ref.name, std::to_string(nilai), std::to_string(dipakai));
}

// A float that is not a number is the key's default.
void JagaFloat(platform::Store& store, platform::Log& log, const KeyDef& def,
               platform::StoreKeyRef ref, float nilai) {
  const auto bawah = static_cast<float>(def.low);
  const auto atas = static_cast<float>(def.high);
  // NaN is tested first because std::clamp would hand it straight back, all its comparisons being
  // false. Infinities need no test; they clamp to a bound.
  const float dipakai =
      std::isnan(nilai) ? static_cast<float>(def.defaultValue) : std::clamp(nilai, bawah, atas);
  if (dipakai == nilai) return;
  store.SetFloat(ref, dipakai);
  Catat(log, ref.name, TeksFloat(nilai), TeksFloat(dipakai));
}

// Level keys are recognised by where their upper limit comes from, not by name. A new level family
// needs one of these limits here, or its levels under display names are not looked up.
bool KunciLevel(const KeyDef& def) {
  return def.highFrom == keys::Limit::LevelBahan || def.highFrom == keys::Limit::LevelPeralatan;
}

}  // namespace

void Rapikan(platform::Store& store, const platform::Localization& lokalisasi, platform::Log& log,
             const keys::Limits& batas) {
  std::map<std::string, StoreValue, std::less<>> tersimpan;
  for (auto& [kunci, nilai] : store.Entries()) tersimpan.emplace(kunci, nilai);
  const std::span<const KeyDef> skema = keys::Schema();
  for (std::size_t i = 0; i < skema.size(); ++i) {
    const KeyDef& def = skema[i];
    const platform::StoreKeyRef ref{static_cast<std::uint16_t>(i), def.name.View()};
    auto ada = tersimpan.find(def.name.View());
    if (ada != tersimpan.end() && LainJenis(def, ada->second)) {
      TulisDefault(store, def, ref);
      const bool bulat = def.kind == Kind::Int;
      Catat(log, ref.name, Teks(ada->second),
            bulat ? std::to_string(int(def.defaultValue)) : TeksFloat(float(def.defaultValue)),
            bulat ? "not an integer" : "not a float");
      // The map still holds the old value, so the later checks must not run on this key.
      continue;
    }
    const int atas = static_cast<int>(keys::High(def, batas));
    if (KunciLevel(def)) {
      // A save from before the entry keys holds the level under a display name;
      // the level in range is written under the entry key.
      constexpr int kTidakAda = 0;
      const keys::IntKey kunci{{ref.index}};
      const int nilai = MuatLevel(store, lokalisasi, kunci, kTidakAda);
      // With no entry key, 0 means nothing was found, and a level of 0 under a display name is
      // treated alike. Skipping here keeps an absent key absent.
      if (!store.HasKey(ref) && nilai == kTidakAda) continue;
      // A display-name level already in range is not copied, because JagaInt writes only changes.
      // A corrected one goes under the entry key, which MuatLevel reads first from then on.
      JagaInt(store, log, def, ref, nilai, atas);
      continue;
    }
    if (!store.HasKey(ref)) continue;
    // A text or blob a foreign file held reads as the default, reported by the store.
    if (ada == tersimpan.end()) {
      if (def.kind == Kind::Int) {
        // Writing back what was read leaves a number of the key's own kind in the store.
        store.SetInt(ref, store.GetInt(ref, static_cast<int>(def.defaultValue)));
      } else {
        store.SetFloat(ref, store.GetFloat(ref, static_cast<float>(def.defaultValue)));
      }
      continue;
    }
    if (def.kind == Kind::Int) {
      JagaInt(store, log, def, ref, store.GetInt(ref, 0), atas);
    } else {
      JagaFloat(store, log, def, ref, store.GetFloat(ref, 0.0f));
    }
  }
}

}  // namespace BatasSimpanan
