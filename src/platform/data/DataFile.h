// The loader of the game's JSON data files (text tables, scene values) and a
// typed reader over them. Readers throw DataError when a value is missing or of
// another kind; the code that starts a load catches it and reports its Message.
// For the engine layer and the scene builders only: game components never parse.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/DataError.h"

namespace platform {

struct DataDocument;

// One value in a loaded file. Every reader takes a path below this node written
// like a JSON pointer without its leading slash: "speed", "spawn/0/x" ("~1"
// stands for a slash and "~0" for a tilde inside a key); the empty path is the
// node itself. A node keeps its document alive, so it may outlive the load call.
class DataNode {
 public:
  // A whole number that fits in 32 bits; 5.0 is not one.
  int32_t Int(std::string_view path = {}) const;
  // Any number, rounded to the nearest single-precision value.
  float Float(std::string_view path = {}) const;
  std::string String(std::string_view path = {}) const;
  bool Bool(std::string_view path = {}) const;

  // The elements of an array, in order; the second form also demands their count.
  std::vector<DataNode> Array(std::string_view path = {}) const;
  std::vector<DataNode> Array(std::string_view path, std::size_t count) const;
  // The members of an object, in the order the file lists them.
  std::vector<std::pair<std::string, DataNode>> Object(std::string_view path = {}) const;
  // A value of any kind, which must be present.
  DataNode Child(std::string_view path) const;
  // True when the path leads to a value.
  bool Has(std::string_view path) const;

  // Name of the file, relative to the assets folder.
  const std::string& File() const;
  // JSON pointer of this node; empty for the top level.
  const std::string& Pointer() const { return pointer; }
  // An error about the value at `path`, for checks only the caller can make (a
  // range, a choice of names); `expected` says what should have been there.
  DataError Error(std::string_view path, std::string expected) const;

 private:
  friend DataNode ParseDataText(std::string_view text, std::string name);

  DataNode(std::shared_ptr<const DataDocument> document, const nlohmann::ordered_json* value,
           std::string pointer);
  const nlohmann::ordered_json& Require(std::string_view path, const char* wanted,
                                        std::string& valuePointer) const;

  std::shared_ptr<const DataDocument> document;
  const nlohmann::ordered_json* value;
  std::string pointer;
};

// Reads `folder / relative` and parses it; messages name the file by `relative`
// (e.g. "scenes/main.json"). Throws DataError for a file that cannot be read, is
// not valid JSON (with its line and column), or repeats a key within an object.
DataNode LoadDataFile(const std::filesystem::path& folder, const std::filesystem::path& relative);

// The same for text already in memory, named `name` in messages.
DataNode ParseDataText(std::string_view text, std::string name);

}  // namespace platform
