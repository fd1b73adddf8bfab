#include "platform/save/SaveTransfer.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/data/InputFile.h"
#include "platform/data/WholeNumber.h"
#include "platform/save/PrefsDatabase.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveLock.h"

namespace platform {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Quoted(const fs::path& path) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string there.
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// The file in a message; `stream` when the player gave "-".
std::string Named(const fs::path& file, const char* stream) {
  return file == SaveTransfer::kStandardStream ? stream : Quoted(file);
}

// The trailing Z is literal text, true only because gmtime_r gives UTC. A four-digit year makes 20
// characters, which fit in the 32 with the closing zero.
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

// For trouble with the save, its lock or the export target; BadFile is kept for a file offered for
// import that cannot be read or accepted.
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
  // Take returns null only when another copy holds the lock. Where the lock file cannot be made,
  // for instance because the save's folder does not exist yet, it returns a lock that holds
  // nothing and the work goes on.
  if (!lock) {
    refusal = "the save " + Quoted(save) +
              " is in use by a running copy of the game; close it and try again";
  }
  return lock;
}

// The export as the player named it: a regular file, or standard input.
bool ReadImport(const fs::path& file, std::string& text, std::string& reason) {
  std::unique_ptr<InputFile> in =
      file == SaveTransfer::kStandardStream
          ? InputFile::StandardInput(SaveTransfer::kMostImportBytes)
          : InputFile::Open(file, SaveTransfer::kMostImportBytes, reason);
  return in && in->ReadAll(text, reason);
}

// Only nothing or a regular file that may be written is replaced by an export: a link, a FIFO,
// a device or a read-only file is the player's, and left as it is.
bool MayReplace(const fs::path& file, std::string& reason) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return true;
    reason = std::strerror(errno);
  } else if (S_ISLNK(status.st_mode)) {
    reason = "it is a symbolic link";
  } else if (S_ISDIR(status.st_mode)) {
    reason = "it is a folder";
  } else if (!S_ISREG(status.st_mode)) {
    reason = "it is not a regular file";
  } else if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    // Checked by its mode and not only by access(): the administrator may write anything.
    reason = "it is read-only";
  } else if (::access(file.c_str(), W_OK) != 0) {
    reason = std::strerror(errno);
  } else {
    return true;
  }
  return false;
}

bool WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return ::fsync(fd) == 0;
}

// Writes a new file beside the target; false with the reason, leaving no such file.
bool WritePartial(const fs::path& partial, const std::string& text, std::string& reason) {
  // One left by an export that was killed is ours to replace; anything else is not.
  if (!MayReplace(partial, reason)) {
    reason = Quoted(partial) + " is in the way: " + reason;
    return false;
  }
  ::unlink(partial.c_str());
  const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  const bool written = WriteAll(fd, text);
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  reason = std::strerror(written ? errno : writeError);
  ::unlink(partial.c_str());
  return false;
}

bool WriteStandardOutput(const std::string& text, std::string& error) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) {
    return true;
  }
  error = std::string("cannot write to standard output: ") + std::strerror(errno);
  return false;
}

// Writes beside the target and renames, so an interrupted export leaves no half file.
bool WriteWhole(const fs::path& file, const std::string& text, std::string& error) {
  if (file == SaveTransfer::kStandardStream) return WriteStandardOutput(text, error);
  std::string reason;
  const fs::path partial = fs::path(file.native() + ".partial");
  if (MayReplace(file, reason) && WritePartial(partial, text, reason)) {
    if (::rename(partial.c_str(), file.c_str()) == 0) return true;
    reason = std::strerror(errno);
    ::unlink(partial.c_str());
  }
  error = "cannot write " + Quoted(file) + ": " + reason;
  return false;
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
  // A failure here is not tested by itself; it shows when WriteNew cannot make its file in that
  // folder.
  if (!save.parent_path().empty()) fs::create_directories(save.parent_path(), failure);
  const fs::path fresh = fs::path(save.native() + ".new");
  fs::remove(fresh, failure);
  SaveError written = PrefsDatabase::WriteNew(fresh, rows);
  if (written) {
    fs::remove(fresh, failure);
    error = "cannot write the save " + Quoted(save) + ": " + written.message;
    return false;
  }
  // Done before the rename: the other way round, a stop between the two would leave the new file
  // beside the old log.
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

// A key written twice in one object, which the JSON library would settle silently by keeping
// the last: the pointer of the second one, or empty. Tracks the place while parsing.
class RepeatedKeys {
 public:
  bool Step(json::parse_event_t event, const json& parsed) {
    using Event = json::parse_event_t;
    const bool startsValue =
        event == Event::value || event == Event::object_start || event == Event::array_start;
    if (startsValue && !levels.empty() && levels.back().array) ++levels.back().index;
    if (event == Event::object_start || event == Event::array_start) {
      levels.push_back({event == Event::array_start, {}, {}, 0});
    } else if (event == Event::object_end || event == Event::array_end) {
      levels.pop_back();
    } else if (event == Event::key) {
      Level& level = levels.back();
      level.key = parsed.get<std::string>();
      if (found.empty() && !level.keys.insert(level.key).second) found = Pointer();
    }
    return true;
  }
  const std::string& Found() const { return found; }

 private:
  struct Level {
    bool array;
    std::set<std::string> keys;
    std::string key;    // in an object, the latest key
    std::size_t index;  // in an array, the elements begun
  };

  std::string Pointer() const {
    json::json_pointer pointer;
    for (const Level& level : levels) {
      pointer = level.array ? pointer / (level.index - 1) : pointer / level.key;
    }
    return pointer.to_string();
  }

  std::vector<Level> levels;
  std::string found;
};

// The object holds no field but `allowed`: an extra one is a file from elsewhere, or edited.
bool OnlyFields(const json& object, std::initializer_list<const char*> allowed,
                const std::string& place, std::string& error) {
  for (const auto& [name, value] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) continue;
    std::string list;
    for (const char* field : allowed) list += std::string(list.empty() ? "" : ", ") + field;
    error = "at " + (json::json_pointer(place) / name).to_string() + ": expected only the fields " +
            list;
    return false;
  }
  return true;
}

// A version as the game writes it, "1.0.0": its numbers, or empty when it is not one.
std::vector<std::uint64_t> VersionNumbers(std::string_view text) {
  std::vector<std::uint64_t> numbers;
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    std::optional<std::uint64_t> number =
        ReadWholeNumber(text.substr(start, dot - start), UINT32_MAX);
    if (!number) return {};
    numbers.push_back(*number);
    if (dot == std::string_view::npos) return numbers;
    start = dot + 1;
  }
}

// A save of a newer game may hold what this one cannot read; one without a version is older.
bool VersionReadable(const json& document, std::string_view gameVersion, std::string& error) {
  if (!document.contains("version")) return true;
  const json& version = document["version"];
  const std::vector<std::uint64_t> numbers = version.is_string()
                                                 ? VersionNumbers(version.get<std::string>())
                                                 : std::vector<std::uint64_t>{};
  if (numbers.empty()) {
    error = "at /version: expected a version such as \"1.0.0\", not " + version.dump();
    return false;
  }
  if (numbers > VersionNumbers(gameVersion)) {
    error = "at /version: the save is of version " + version.get<std::string>() +
            ", newer than this game's " + std::string(gameVersion);
    return false;
  }
  return true;
}

bool EntryFromJson(const std::string& key, const json& entry, StoreBatch& entries,
                   std::string& error) {
  if (key.empty()) {
    error = "at /values: expected keys that are not empty";
    return false;
  }
  // SQLite would keep the key only up to the NUL, so two keys could become one.
  if (key.find('\0') != std::string::npos) {
    error = "at /values: expected keys without a NUL character, not " + json(key).dump();
    return false;
  }
  const std::string place = (json::json_pointer("/values") / key).to_string();
  if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
    error = "at " + place + ": expected {\"type\": ..., \"value\": ...}";
    return false;
  }
  if (!OnlyFields(entry, {"type", "value"}, place, error)) return false;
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
  // This json object sorts by key, so the output order does not depend on the batch; a repeated
  // key keeps its last value.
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

bool SaveTransfer::FromJson(std::string_view text, std::string_view gameVersion,
                            StoreBatch& entries, std::string& error) {
  entries.clear();
  RepeatedKeys repeated;
  json document = json::parse(
      text,
      [&](int, json::parse_event_t event, json& parsed) { return repeated.Step(event, parsed); },
      false);
  if (document.is_discarded()) {
    error = "not JSON, or cut short";
    return false;
  }
  if (!repeated.Found().empty()) {
    error = "at " + repeated.Found() + ": expected each key once, not a second time";
    return false;
  }
  if (!document.is_object() || document.value("format", json()) != kFormat) {
    error = std::string("at /format: expected \"") + kFormat + "\" (not a save of this game)";
    return false;
  }
  if (!OnlyFields(document, {"format", "version", "exported", "values"}, "", error) ||
      !VersionReadable(document, gameVersion, error)) {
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
                                        std::string_view version, const SaveKeep& keep) {
  const fs::path save = SaveLock::FollowLinks(given);
  std::string error;
  std::unique_ptr<SaveLock> lock = LockSave(save, error);
  if (!lock) return Refused(error);
  if (!Exists(save)) return Refused("there is no save at " + Quoted(save) + " yet");
  std::string notice;
  std::optional<OpenedSave> opened = SaveFile::Open(save, {}, notice);
  lock->HoldFile(save);
  if (!opened) return Refused("cannot read the save " + Quoted(save) + ": " + notice);
  std::vector<std::string> changes;
  StoreBatch rows = keep ? keep(opened->rows.values, changes) : opened->rows.values;
  std::sort(rows.begin(), rows.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  if (!WriteWhole(file, ToJson(rows, version, std::time(nullptr)), error)) return Refused(error);
  std::string message = "exported " + std::to_string(rows.size()) + " values of the save " +
                        Quoted(save) + " to " + Named(file, "standard output");
  for (const std::string& change : changes) message += "\n  as the game keeps it: " + change;
  if (!notice.empty()) message = notice + "\n" + message;
  return {SaveTransferResult::Outcome::Done, message};
}

SaveTransferResult SaveTransfer::Import(const fs::path& given, const fs::path& file,
                                        std::string_view gameVersion,
                                        const SaveRangeCheck& inRange) {
  const fs::path save = SaveLock::FollowLinks(given);
  const std::string name = Named(file, "standard input");
  std::string text;
  std::string error;
  if (!ReadImport(file, text, error)) return BadFile("cannot read " + name + ": " + error);
  StoreBatch rows;
  if (!SaveTransfer::FromJson(text, gameVersion, rows, error)) {
    return BadFile(name + " is not imported: " + error);
  }
  if (inRange) {
    std::vector<std::string> outside = inRange(rows);
    if (!outside.empty()) {
      std::string message = name + " is not imported: values the game would not keep as they are:";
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
  return {SaveTransferResult::Outcome::Done, "imported " + std::to_string(rows.size()) +
                                                 " values from " + name + " into the save " +
                                                 Quoted(save) + "; " + BackupNote(backup)};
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
