/*
 * Damages SQLite saves in ways a seed selects, and asks SQLite whether a save is still sound.
 * DamageSave reads the main file into memory, lets one helper change the bytes and writes them
 * back; a foreign database is built on disk instead. DamageWal first commits some SQL that stays
 * in the -wal, then harms the files beside the save. Each kind of damage belongs to one of these
 * two, NeedsWal tells which, and the wrong choice fails the test. DamageSave needs a save with
 * nothing pending in its -wal. Problems are reported as test failures, not as return values.
 */
#include "support/DamagedSaves.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <random>

namespace testsupport {

namespace {

// Type bytes from SQLite's file format. Interior pages carry other values, so a search for these
// finds leaves.
constexpr unsigned char kTableLeaf = 0x0d;
constexpr unsigned char kIndexLeaf = 0x0a;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes in place, never through an empty file: the game may have the save open meanwhile.
void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  {
    // Opening for both reading and writing keeps the existing content and does not create a
    // missing file.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Writing over the start leaves the tail of a longer old file in place, so it is cut here. The
  // stream is already closed, so the size is final.
  if (std::filesystem::file_size(path) > bytes.size())
    std::filesystem::resize_file(path, bytes.size());
}

std::size_t PageSize(const std::string& bytes) {
  // Two bytes at offset 16, high byte first: 0x10 0x00 is 4096. The format writes 65536 as 1,
  // because it does not fit in two bytes.
  std::size_t size =
      (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
  if (size == 0) ADD_FAILURE() << "the file header is already gone";
  // With a size of 0 the test has already failed; 4096 just keeps the callers from dividing by
  // zero.
  return size == 1 ? 65536 : size == 0 ? 4096 : size;
}

// Pages (from 1) whose b-tree type byte is `type`; page 1 starts after the file header.
std::vector<std::size_t> PagesOfType(const std::string& bytes, unsigned char type) {
  std::size_t pageSize = PageSize(bytes);
  std::vector<std::size_t> pages;
  // Counts whole pages, so a partial page at the end is never indexed. With 4096-byte pages, page
  // 3 starts at 8192 and page 1 is read at 100.
  for (std::size_t page = 1; page * pageSize <= bytes.size(); ++page) {
    std::size_t start = (page - 1) * pageSize + (page == 1 ? 100 : 0);
    if (static_cast<unsigned char>(bytes[start]) == type) pages.push_back(page);
  }
  return pages;
}

// The list must not be empty, since the remainder would divide by zero. The result refers into the
// list.
template <typename T>
const T& Pick(const std::vector<T>& choices, std::mt19937& random) {
  return choices[random() % choices.size()];
}

// Flips one low bit of a letter of a key inside a table leaf: the row stays well formed, only
// the index entry for it no longer matches.
void FlipKeyBit(std::string& bytes, std::mt19937& random) {
  std::size_t pageSize = PageSize(bytes);
  std::vector<std::size_t> leaves = PagesOfType(bytes, kTableLeaf);
  std::vector<std::size_t> keyStarts;
  const std::string marker = "Quest_";
  for (std::size_t page : leaves) {
    std::size_t begin = (page - 1) * pageSize;
    // The search runs over the whole file, so the bound on `at` is what keeps a hit on a later
    // page from counting for this leaf.
    for (std::size_t at = bytes.find(marker, begin);
         at != std::string::npos && at < begin + pageSize; at = bytes.find(marker, at + 1)) {
      keyStarts.push_back(at);
    }
  }
  ASSERT_FALSE(keyStarts.empty()) << "no key found in a table page";
  std::size_t at = Pick(keyStarts, random) + random() % marker.size();
  // Just bits 0 to 4 can change, so the byte stays printable ASCII and the key keeps its length:
  // 'Q' (0x51) with bit 4 flipped is 'A' (0x41).
  bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 5)));
}

void CopyIndexPage(std::string& bytes, std::mt19937& random) {
  std::size_t pageSize = PageSize(bytes);
  std::vector<std::size_t> leaves = PagesOfType(bytes, kIndexLeaf);
  // With a single leaf the loop below would never find a different target.
  ASSERT_GE(leaves.size(), 2u) << "the key index needs two leaf pages";
  std::size_t from = Pick(leaves, random);
  std::size_t to = from;
  while (to == from) to = Pick(leaves, random);
  // The copy is itself a well-formed leaf. What is wrong is that its entries now appear twice and
  // those of the overwritten page are gone.
  bytes.replace((to - 1) * pageSize, pageSize, bytes, (from - 1) * pageSize, pageSize);
}

void ZeroPages(std::string& bytes, const std::vector<std::size_t>& pages) {
  std::size_t pageSize = PageSize(bytes);
  for (std::size_t page : pages) {
    bytes.replace((page - 1) * pageSize, pageSize, std::string(pageSize, '\0'));
  }
}

// A leaf of the rows or of the key index; page 1 holds the file header and the schema.
void ZeroPage(std::string& bytes, std::mt19937& random) {
  std::vector<std::size_t> pages = PagesOfType(bytes, kTableLeaf);
  for (std::size_t page : PagesOfType(bytes, kIndexLeaf)) pages.push_back(page);
  // In a save with a small schema, page 1 is itself listed as a table leaf.
  std::erase(pages, 1u);
  ZeroPages(bytes, {Pick(pages, random)});
}

void Truncate(std::string& bytes, std::mt19937& random) {
  std::size_t pageSize = PageSize(bytes);
  std::size_t pages = bytes.size() / pageSize;
  // Keeps at least one whole page and always loses something: ten pages of 4096 bytes end between
  // 4096 and 40959 bytes. The file needs two pages or more.
  bytes.resize(pageSize * (1 + random() % (pages - 1)) + random() % pageSize);
}

void GarbleHeader(std::string& bytes, std::mt19937& random) {
  // Covers the signature alone; the page size that follows it stays readable.
  for (int i = 0; i < 16; ++i) bytes[i] = static_cast<char>(random());
}

void FlipBytes(std::string& bytes, std::mt19937& random) {
  int flips = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < flips; ++i) {
    // Starts after the 100-byte file header, so the file must be longer than that. The mask is 1
    // to 255, never 0, so each flip changes its byte.
    std::size_t at = 100 + random() % (bytes.size() - 100);
    bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
  }
}

// What another program might leave under the save's name: text, an image's start, noise.
void Foreign(std::string& bytes, std::mt19937& random) {
  switch (random() % 3) {
    case 0:
      bytes = "{\"Uang\": 100, \"note\": \"not a save\"}\n";
      break;
    case 1:
      bytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(4000, '\x11');
      break;
    default:
      for (char& byte : bytes) byte = static_cast<char>(random());
  }
}

void Exec(const std::filesystem::path& path, const std::string& sql, bool keepWal) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  // SQLite normally copies the -wal into the database and deletes it when the last connection
  // closes. This setting leaves the commit in the -wal for DamageWal to harm.
  if (keepWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
      << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close_v2(db);
}

}  // namespace

// Holds the kinds that alter the save's own pages or length in a targeted way. SoakDamage adds
// random flips, -wal and -shm damage and foreign files.
const std::vector<Damage>& AllDamage() {
  static const std::vector<Damage> all = {Damage::FlippedKeyBit, Damage::CopiedIndexPage,
                                          Damage::ZeroedPage,    Damage::ZeroedIndexLeaves,
                                          Damage::Truncated,     Damage::GarbledHeader};
  return all;
}

const std::vector<Damage>& SoakDamage() {
  static const std::vector<Damage> all = [] {
    std::vector<Damage> kinds = AllDamage();
    kinds.insert(kinds.end(),
                 {Damage::FlippedBytes, Damage::LostWal, Damage::LostShm, Damage::DamagedWal,
                  Damage::DamagedShm, Damage::ForeignFile, Damage::ForeignDatabase});
    return kinds;
  }();
  return all;
}

// Must name the same kinds that DamageWal handles, as DamageSave rejects them.
bool NeedsWal(Damage damage) {
  return damage == Damage::LostWal || damage == Damage::LostShm || damage == Damage::DamagedWal ||
         damage == Damage::DamagedShm;
}

std::string DamageName(Damage damage) {
  switch (damage) {
    case Damage::FlippedKeyBit:
      return "flipped bit in a row's key";
    case Damage::CopiedIndexPage:
      return "index page copied over another";
    case Damage::ZeroedPage:
      return "zeroed page";
    case Damage::ZeroedIndexLeaves:
      return "zeroed key index leaves";
    case Damage::Truncated:
      return "truncated";
    case Damage::GarbledHeader:
      return "garbled header";
    case Damage::FlippedBytes:
      return "flipped bytes";
    case Damage::LostWal:
      return "lost -wal and -shm";
    case Damage::LostShm:
      return "lost -shm";
    case Damage::DamagedWal:
      return "damaged -wal";
    case Damage::DamagedShm:
      return "damaged -shm";
    case Damage::ForeignFile:
      return "foreign file";
    case Damage::ForeignDatabase:
      return "foreign database";
  }
  return "?";
}

// quick_check does not compare index content with the table rows, and in both of these cases every
// page is still well formed. The full integrity_check does compare them.
bool QuickCheckMisses(Damage damage) {
  return damage == Damage::FlippedKeyBit || damage == Damage::CopiedIndexPage;
}

void DamageSave(const std::filesystem::path& path, Damage damage, std::uint32_t seed) {
  std::error_code noWal;
  // For a missing -wal file_size returns its error value, a huge number, so the error code has to
  // be tested after the call. Commits still in a -wal would be absent from the bytes damaged
  // below.
  ASSERT_EQ(std::filesystem::file_size(path.string() + "-wal", noWal) > 0 && !noWal, false)
      << "damage a checkpointed file";
  std::mt19937 random(seed);
  std::string bytes = ReadAll(path);
  switch (damage) {
    case Damage::FlippedKeyBit:
      FlipKeyBit(bytes, random);
      break;
    case Damage::CopiedIndexPage:
      CopyIndexPage(bytes, random);
      break;
    case Damage::ZeroedPage:
      ZeroPage(bytes, random);
      break;
    case Damage::ZeroedIndexLeaves:
      ZeroPages(bytes, PagesOfType(bytes, kIndexLeaf));
      break;
    case Damage::Truncated:
      Truncate(bytes, random);
      break;
    case Damage::GarbledHeader:
      GarbleHeader(bytes, random);
      break;
    case Damage::FlippedBytes:
      FlipBytes(bytes, random);
      break;
    case Damage::ForeignFile:
      Foreign(bytes, random);
      break;
    case Damage::ForeignDatabase:
      std::filesystem::remove(path);
      Exec(path,
           "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)",
           false);
      // Returns early because `bytes` still holds the old save, and writing it would overwrite the
      // new database.
      return;
    default:
      ADD_FAILURE() << DamageName(damage) << " needs DamageWal";
  }
  WriteAll(path, bytes);
}

void DamageWal(const std::filesystem::path& path, const std::string& sql, Damage damage,
               std::uint32_t seed) {
  Exec(path, sql, true);
  std::filesystem::path wal = path.string() + "-wal";
  std::filesystem::path shm = path.string() + "-shm";
  // An empty -wal would mean the SQL had changed nothing there, and the damage would test nothing.
  ASSERT_GT(std::filesystem::file_size(wal), 0u) << "the commit did not stay in the -wal";
  std::mt19937 random(seed);
  switch (damage) {
    case Damage::LostWal:
      std::filesystem::remove(wal);
      std::filesystem::remove(shm);
      break;
    case Damage::LostShm:
      std::filesystem::remove(shm);
      break;
    case Damage::DamagedWal: {
      std::string bytes = ReadAll(wal);
      for (int i = 0; i < 8; ++i) {
        std::size_t at = random() % bytes.size();
        bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
      }
      WriteAll(wal, bytes);
      break;
    }
    case Damage::DamagedShm: {
      std::string bytes(32768, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random());
      // Truncates the old -shm, so no part of the real index is left under the noise.
      std::ofstream(shm, std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      break;
    }
    default:
      ADD_FAILURE() << DamageName(damage) << " needs DamageSave";
  }
}

// Gives "ok" for a sound save, otherwise the first problem found or SQLite's error message when
// the file cannot be opened or checked.
std::string CheckSave(const std::filesystem::path& path, bool quick) {
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, quick ? "PRAGMA quick_check" : "PRAGMA integrity_check", -1, &check,
                       nullptr);
    if (check && sqlite3_step(check) == SQLITE_ROW) {
      // Copied into the string here because the text belongs to the statement and goes away when
      // it is finalized.
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
  } else {
    result = sqlite3_errmsg(db);
  }
  sqlite3_close_v2(db);
  return result;
}

}  // namespace testsupport
