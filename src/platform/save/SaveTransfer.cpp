#include "platform/save/SaveTransfer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/save/PrefsDatabase.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveLock.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::string UtcTime(std::time_t when) {
  std::tm parts{};
  gmtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

SaveTransferResult Refused(std::string message) {
  return {SaveTransferResult::Outcome::Refused, std::move(message)};
}

SaveTransferResult BadFile(std::string message) {
  return {SaveTransferResult::Outcome::BadFile, std::move(message)};
}

// Holds the save against a running copy for as long as it lives; empty when a copy runs.
std::unique_ptr<SaveLock> LockSave(const fs::path& save, std::string& refusal) {
  SaveLock::Result result = SaveLock::Result::Taken;
  std::string error;
  std::unique_ptr<SaveLock> lock = SaveLock::Take(save, result, error);
  if (!lock) {
    refusal = "the save " + Quoted(save) +
              " is in use by a running copy of the game; close it and try again";
  }
  return lock;
}

bool ReadWhole(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream whole;
  whole << in.rdbuf();
  text = whole.str();
  return !in.bad();
}

// Writes beside the target and renames, so an interrupted export leaves no half file.
bool WriteWhole(const fs::path& file, const std::string& text, std::string& error) {
  const fs::path partial = fs::path(file.native() + ".partial");
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      error = "cannot write " + Quoted(file);
      std::error_code ignored;
      fs::remove(partial, ignored);
      return false;
    }
  }
  std::error_code failure;
  fs::rename(partial, file, failure);
  if (failure) error = "cannot write " + Quoted(file) + ": " + failure.message();
  return !failure;
}

// Copies the save as it stands (WAL included) to a time-stamped file beside it. Returns the
// copy's name, empty when there was no save; false when the copy failed.
bool KeepBackup(const fs::path& save, const char* ending, SaveLock& lock, fs::path& backup,
                std::string& error) {
  backup.clear();
  if (!Exists(save)) return true;
  std::string notice;
  std::optional<OpenedSave> opened = SaveFile::Open(save, {}, notice);
  lock.HoldFile(save);
  if (!opened || !opened->database) {
    error = "cannot read the save " + Quoted(save) + (notice.empty() ? "" : ": " + notice);
    return false;
  }
  backup = SaveFile::StampedName(save, ending);
  SaveError copied = opened->database->CopyTo(backup);
  if (copied) {
    error = "cannot keep a copy of the save as " + Quoted(backup) + ": " + copied.message;
    return false;
  }
  return true;
}

// Puts a new database holding `rows` in the save's place; the old one's WAL goes with it, since
// SQLite would replay it onto the new file.
bool ReplaceSave(const fs::path& save, const StoreBatch& rows, std::string& error) {
  std::error_code failure;
  if (!save.parent_path().empty()) fs::create_directories(save.parent_path(), failure);
  const fs::path fresh = fs::path(save.native() + ".new");
  fs::remove(fresh, failure);
  SaveError written = PrefsDatabase::WriteNew(fresh, rows);
  if (written) {
    fs::remove(fresh, failure);
    error = "cannot write the save " + Quoted(save) + ": " + written.message;
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(fs::path(save.native() + suffix), failure);
  fs::rename(fresh, save, failure);
  if (failure) {
    error = "cannot write the save " + Quoted(save) + ": " + failure.message();
    return false;
  }
  return true;
}

std::string BackupNote(const fs::path& backup) {
  return backup.empty() ? "there was no save before"
                        : "the save before is kept as " + Quoted(backup);
}

bool EntryFromJson(const std::string& key, const json& entry, StoreBatch& entries,
                   std::string& error) {
  const std::string place = (json::json_pointer("/values") / key).to_string();
  if (key.empty()) {
    error = "at /values: expected keys that are not empty";
    return false;
  }
  if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
    error = "at " + place + ": expected {\"type\": ..., \"value\": ...}";
    return false;
  }
  const json& type = entry["type"];
  const json& value = entry["value"];
  if (type == "int") {
    if (!value.is_number_integer() || value < INT32_MIN || value > INT32_MAX) {
      error = "at " + place + "/value: expected a whole number from -2147483648 to 2147483647";
      return false;
    }
    entries.emplace_back(key, StoreValue::Int(value.get<std::int32_t>()));
  } else if (type == "float") {
    const double number = value.is_number() ? value.get<double>() : NAN;
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
      error = "at " + place + "/value: expected a number that a 32-bit float holds";
      return false;
    }
    entries.emplace_back(key, StoreValue::Float(static_cast<float>(number)));
  } else {
    error = "at " + place + "/type: expected \"int\" or \"float\"";
    return false;
  }
  return true;
}

}  // namespace

std::string SaveTransfer::ToJson(const StoreBatch& entries, std::string_view version,
                                 std::time_t when) {
  json values = json::object();
  for (const auto& [key, value] : entries) {
    // A float goes out through double, which holds it exactly, so it comes back the same.
    values[key] = value.kind == StoreValue::Kind::Int
                      ? json{{"type", "int"}, {"value", value.intValue}}
                      : json{{"type", "float"}, {"value", static_cast<double>(value.floatValue)}};
  }
  json document = {{"format", kFormat},
                   {"version", std::string(version)},
                   {"exported", UtcTime(when)},
                   {"values", values}};
  return document.dump(2) + "\n";
}

bool SaveTransfer::FromJson(std::string_view text, StoreBatch& entries, std::string& error) {
  entries.clear();
  json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    error = "not JSON, or cut short";
    return false;
  }
  if (!document.is_object() || document.value("format", json()) != kFormat) {
    error = std::string("at /format: expected \"") + kFormat + "\" (not a save of this game)";
    return false;
  }
  if (!document.contains("values") || !document["values"].is_object()) {
    error = "at /values: expected an object of keys";
    return false;
  }
  for (const auto& [key, entry] : document["values"].items()) {
    if (!EntryFromJson(key, entry, entries, error)) {
      entries.clear();
      return false;
    }
  }
  return true;
}

SaveTransferResult SaveTransfer::Export(const fs::path& given, const fs::path& file,
                                        std::string_view version) {
  const fs::path save = SaveLock::FollowLinks(given);
  std::string error;
  std::unique_ptr<SaveLock> lock = LockSave(save, error);
  if (!lock) return Refused(error);
  if (!Exists(save)) return Refused("there is no save at " + Quoted(save) + " yet");
  std::string notice;
  std::optional<OpenedSave> opened = SaveFile::Open(save, {}, notice);
  lock->HoldFile(save);
  if (!opened) return Refused("cannot read the save " + Quoted(save) + ": " + notice);
  StoreBatch& rows = opened->rows.values;
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  if (!WriteWhole(file, ToJson(rows, version, std::time(nullptr)), error)) return Refused(error);
  std::string message = "exported " + std::to_string(rows.size()) + " values of the save " +
                        Quoted(save) + " to " + Quoted(file);
  if (!notice.empty()) message = notice + "\n" + message;
  return {SaveTransferResult::Outcome::Done, message};
}

SaveTransferResult SaveTransfer::Import(const fs::path& given, const fs::path& file,
                                        const SaveRangeCheck& inRange) {
  const fs::path save = SaveLock::FollowLinks(given);
  std::string text;
  if (!ReadWhole(file, text)) return BadFile("cannot read " + Quoted(file));
  StoreBatch rows;
  std::string error;
  if (!SaveTransfer::FromJson(text, rows, error)) {
    return BadFile(Quoted(file) + " is not imported: " + error);
  }
  if (inRange) {
    std::vector<std::string> outside = inRange(rows);
    if (!outside.empty()) {
      std::string message =
          Quoted(file) + " is not imported: values the game would not keep as they are:";
      for (const std::string& line : outside) message += "\n  " + line;
      return BadFile(message);
    }
  }
  std::unique_ptr<SaveLock> lock = LockSave(save, error);
  if (!lock) return Refused(error);
  fs::path backup;
  if (!KeepBackup(save, ".before-import", *lock, backup, error)) return Refused(error);
  if (!ReplaceSave(save, rows, error)) return Refused(error + "; " + BackupNote(backup));
  lock->HoldFile(save);
  return {SaveTransferResult::Outcome::Done,
          "imported " + std::to_string(rows.size()) + " values from " + Quoted(file) +
              " into the save " + Quoted(save) + "; " + BackupNote(backup)};
}

SaveTransferResult SaveTransfer::Reset(const fs::path& given) {
  const fs::path save = SaveLock::FollowLinks(given);
  std::string error;
  std::unique_ptr<SaveLock> lock = LockSave(save, error);
  if (!lock) return Refused(error);
  fs::path backup;
  if (!KeepBackup(save, ".before-reset", *lock, backup, error)) return Refused(error);
  // An empty save rather than none: with no file the game would restore its last backup.
  if (!ReplaceSave(save, {}, error)) return Refused(error + "; " + BackupNote(backup));
  lock->HoldFile(save);
  return {SaveTransferResult::Outcome::Done,
          "started a fresh save at " + Quoted(save) + "; " + BackupNote(backup)};
}

}  // namespace platform
