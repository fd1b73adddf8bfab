/*
 * Turns JSON text into a tree held by one shared document and lets nodes read values out of it by
 * path, with errors that name the file and the JSON pointer. A load parses the text once into the
 * tree and a second time only to look for repeated keys, then returns a node for the root. The
 * typed readers walk from their node's value along the path, check the kind found there, and
 * convert it or make child nodes. Nodes hold raw pointers into the tree, so the tree must not
 * change once the first node exists.
 */
#include "platform/data/DataFile.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace platform {

using Json = nlohmann::ordered_json;

// The parsed tree with the name used in its messages. Nodes share it through a shared_ptr to
// const, which keeps their raw pointers into root valid.
struct DataDocument {
  std::string file;
  Json root;
};

namespace {

constexpr std::size_t kShownValueLength = 40;

// Makes a key usable as one pointer segment: "a/b~" becomes "a~1b~0". Without this, a slash inside
// a key would read as a step down.
std::string EscapeSegment(std::string_view segment) {
  std::string escaped;
  for (char c : segment) {
    if (c == '~') {
      escaped += "~0";
    } else if (c == '/') {
      escaped += "~1";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// Undoes EscapeSegment in a single pass, so "~01" gives "~1" and not "/". A tilde not followed by
// 0 or 1 stays as it is.
std::string UnescapeSegment(std::string_view segment) {
  std::string key;
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] == '~' && i + 1 < segment.size() &&
        (segment[i + 1] == '0' || segment[i + 1] == '1')) {
      key += segment[i + 1] == '0' ? '~' : '/';
      ++i;
    } else {
      key += segment[i];
    }
  }
  return key;
}

// The views point into path, so its characters must outlive the result. An empty path has no
// segments, while "a/" has two, the second being the empty key.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> segments;
  if (path.empty()) return segments;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    // With no slash left, the length is npos minus start, which substr cuts to the rest of the
    // path.
    segments.push_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return segments;
    start = slash + 1;
  }
}

// Accepts only the plain decimal form, so "0" and "12" pass but "01", "-1" and "" do not. The
// limit of 9 digits keeps the sum at or below 999999999, which cannot overflow a 32-bit size_t.
// After a false return, index may hold a partial value.
bool ParseIndex(std::string_view segment, std::size_t& index) {
  if (segment.empty() || segment.size() > 9) return false;
  if (segment.size() > 1 && segment[0] == '0') return false;
  index = 0;
  for (char c : segment) {
    if (c < '0' || c > '9') return false;
    index = index * 10 + static_cast<std::size_t>(c - '0');
  }
  return true;
}

// A short description of a value for "found ..." in a message.
std::string Describe(const Json& value) {
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  std::string text = value.dump();
  // Cuts to 37 characters plus the three dots, so the shown text is at most 40 long.
  if (text.size() > kShownValueLength) text = text.substr(0, kShownValueLength - 3) + "...";
  return text;
}

std::string ElementCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " element" : " elements");
}

// The root's pointer is the empty string, which would leave a gap in a message.
std::string Where(const std::string& pointer) {
  return pointer.empty() ? "the top level" : pointer;
}

// Where a path below a node leads: the value, or the first place that is
// missing or of the wrong kind and what should have been there.
struct Found {
  const Json* value;
  std::string pointer;
  std::string expected;
};

// Follows path one segment at a time and stops at the first step that fails, returning a null
// value with the place and expectation for the message. A missing member or element is reported at
// the pointer it would have had; a container of the wrong kind is reported at its own pointer. The
// caller's wanted text applies only to the last segment, since earlier ones must lead to something
// that can be stepped into.
Found Walk(const Json& start, std::string pointer, std::string_view path, const char* wanted) {
  const Json* current = &start;
  const std::vector<std::string_view> segments = SplitPath(path);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    // Segments are appended still escaped, so the pointer stays valid for keys that contain a
    // slash; only the lookup unescapes them.
    const std::string next = pointer + "/" + std::string(segments[i]);
    const std::string missing =
        std::string(i + 1 == segments.size() ? wanted : "an object or array") + ", found nothing";
    if (current->is_object()) {
      auto member = current->find(UnescapeSegment(segments[i]));
      if (member == current->end()) return {nullptr, next, missing};
      current = &member.value();
    } else if (current->is_array()) {
      std::size_t index = 0;
      if (!ParseIndex(segments[i], index)) return {nullptr, pointer, "an object, found an array"};
      if (index >= current->size()) {
        return {nullptr, next, missing + " (the array has " + ElementCount(current->size()) + ")"};
      }
      current = &(*current)[index];
    } else {
      return {nullptr, pointer, "an object or array, found " + Describe(*current)};
    }
    pointer = next;
  }
  return {current, pointer, ""};
}

// nlohmann counts lines and columns the same way, but reports a newline as
// column 0 of the next line; this names the character itself.
std::string LineAndColumn(std::string_view text, std::size_t bytesRead) {
  std::size_t line = 1;
  std::size_t column = 1;
  const std::size_t end = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

DataError SyntaxError(const std::string& name, std::string_view text,
                      const Json::parse_error& error) {
  std::string detail = error.what();
  std::size_t column = detail.find("column ");
  // The library's message opens with its own error id and position. Searching for the colon after
  // "column " drops that prefix, so the position is given once, by LineAndColumn.
  std::size_t colon = detail.find(": ", column == std::string::npos ? 0 : column);
  if (colon != std::string::npos) detail = detail.substr(colon + 2);
  return {name, LineAndColumn(text, error.byte), "valid JSON (" + detail + ")"};
}

// A number too large for a double ("1E999") is refused by the parser with no position; the
// message quotes it, so the place is found in the text: its first appearance as a whole number.
DataError NumberOverflow(const std::string& name, std::string_view text,
                         const Json::out_of_range& error) {
  std::string_view detail = error.what();
  std::size_t open = detail.find('\'');
  std::size_t close = detail.rfind('\'');
  if (open == std::string_view::npos || close <= open)
    return {name, "", "valid JSON (a number out of range)"};
  std::string_view number = detail.substr(open + 1, close - open - 1);
  auto partOfNumber = [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
  };
  std::size_t at = text.find(number);
  while (at != std::string_view::npos) {
    // The match must not be part of a longer number: for "1E999", the same characters inside
    // "21E9990" are passed over.
    bool startsAlone = at == 0 || !partOfNumber(text[at - 1]);
    bool endsAlone = at + number.size() >= text.size() || !partOfNumber(text[at + number.size()]);
    if (startsAlone && endsAlone) break;
    at = text.find(number, at + 1);
  }
  // LineAndColumn takes a count that includes the character itself, hence offset plus one.
  std::string where = at == std::string_view::npos ? "" : LineAndColumn(text, at + 1);
  return {name, where, "a number a double can hold, found " + std::string(number)};
}

// The parser keeps the last of two equal keys; a second entry of the same name
// is nearly always a copy that was meant to be renamed, so it is refused.
class DuplicateKeyFinder {
 public:
  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(Json::number_integer_t) { return Value(); }
  bool number_unsigned(Json::number_unsigned_t) { return Value(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
  bool string(Json::string_t&) { return Value(); }
  bool binary(Json::binary_t&) { return Value(); }
  bool start_object(std::size_t) { return Open(false); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  // Returning false stops the parse at the repeated key. The open frames stay as they were, and
  // Pointer reads the location from them.
  bool key(Json::string_t& key) {
    Frame& frame = frames.back();
    frame.key = key;
    if (frame.keys.insert(key).second) return true;
    duplicate = key;
    return false;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  std::optional<std::string> duplicate;

  // Joins the current position in every open container. In [{"a":1},{"b":{"c":1,"c":2}}] the array
  // has counted 2 elements when the second "c" arrives, so the result is "/1/b/c". Meant for use
  // after a duplicate is found, when an array on the way has counted at least the element being
  // read.
  std::string Pointer() const {
    std::string pointer;
    for (const Frame& frame : frames) {
      pointer += "/" + (frame.isArray ? std::to_string(frame.count - 1) : EscapeSegment(frame.key));
    }
    return pointer;
  }

 private:
  // One open object or array. Arrays use count, the number of elements begun so far; objects use
  // key, the latest one read, and keys, those seen in this object alone, so the same name may
  // recur in another object.
  struct Frame {
    bool isArray;
    std::size_t count = 0;
    std::string key;
    std::set<std::string> keys;
  };

  // Runs for scalars and containers alike, since both take up an array position. At the top level
  // there is no frame to count in.
  bool Value() {
    if (!frames.empty() && frames.back().isArray) ++frames.back().count;
    return true;
  }
  bool Open(bool isArray) {
    // Counts the new container in its parent, so it must come before the push makes the container
    // itself the last frame.
    Value();
    frames.push_back(Frame{isArray, 0, {}, {}});
    return true;
  }
  bool Close() {
    frames.pop_back();
    return true;
  }

  std::vector<Frame> frames;
};

// Reads the text again because the finished tree no longer shows that a key was repeated. Expects
// text that has already parsed, as a syntax error here would go unreported.
void CheckUniqueKeys(std::string_view text, const std::string& name) {
  DuplicateKeyFinder finder;
  Json::sax_parse(text, &finder);
  if (finder.duplicate) {
    throw DataError{name, finder.Pointer(),
                    "each key once in an object, found \"" + *finder.duplicate + "\" again"};
  }
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const DataDocument> document, const Json* value,
                   std::string pointer)
    : document(std::move(document)), value(value), pointer(std::move(pointer)) {}

const std::string& DataNode::File() const {
  return document->file;
}

// Joins the path without walking it, so the value need not exist.
DataError DataNode::Error(std::string_view path, std::string expected) const {
  std::string at = path.empty() ? pointer : pointer + "/" + std::string(path);
  return {document->file, Where(at), std::move(expected)};
}

// The shared first step of the typed readers: a value that is present, of whatever kind, or a
// DataError. The reference points into the document, and valuePointer is set only on success, for
// the caller's own messages about kind or range.
const Json& DataNode::Require(std::string_view path, const char* wanted,
                              std::string& valuePointer) const {
  Found found = Walk(*value, pointer, path, wanted);
  if (found.value == nullptr) throw DataError{document->file, Where(found.pointer), found.expected};
  valuePointer = std::move(found.pointer);
  return *found.value;
}

int32_t DataNode::Int(std::string_view path) const {
  std::string at;
  const Json& found = Require(path, "an integer", at);
  if (!found.is_number_integer()) {
    throw DataError{document->file, Where(at), "an integer, found " + Describe(found)};
  }
  // The parser stores non-negative integers as unsigned, and those are compared as such:
  // 18446744073709551615 read as int64_t would become -1 and seem to fit.
  const bool fits = found.is_number_unsigned()
                        ? found.get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                        : found.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                              found.get<int64_t>() <= std::numeric_limits<int32_t>::max();
  if (!fits) {
    throw DataError{document->file, Where(at),
                    "an integer from -2147483648 to 2147483647, found " + Describe(found)};
  }
  return static_cast<int32_t>(found.get<int64_t>());
}

float DataNode::Float(std::string_view path) const {
  std::string at;
  const Json& found = Require(path, "a number", at);
  if (!found.is_number()) {
    throw DataError{document->file, Where(at), "a number, found " + Describe(found)};
  }
  const double number = found.get<double>();
  // Checked while still a double, because converting a value outside float's range is undefined.
  // 1e39 is a valid double and is refused here.
  if (std::fabs(number) > FLT_MAX) {
    throw DataError{document->file, Where(at),
                    "a number within single precision, found " + Describe(found)};
  }
  return static_cast<float>(number);
}

std::string DataNode::String(std::string_view path) const {
  std::string at;
  const Json& found = Require(path, "a string", at);
  if (!found.is_string()) {
    throw DataError{document->file, Where(at), "a string, found " + Describe(found)};
  }
  return found.get<std::string>();
}

bool DataNode::Bool(std::string_view path) const {
  std::string at;
  const Json& found = Require(path, "true or false", at);
  if (!found.is_boolean()) {
    throw DataError{document->file, Where(at), "true or false, found " + Describe(found)};
  }
  return found.get<bool>();
}

std::vector<DataNode> DataNode::Array(std::string_view path) const {
  std::string at;
  const Json& found = Require(path, "an array", at);
  if (!found.is_array()) {
    throw DataError{document->file, Where(at), "an array, found " + Describe(found)};
  }
  std::vector<DataNode> elements;
  elements.reserve(found.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    // Each element shares the document and points at its value in the tree, so nothing is parsed
    // or copied from the tree itself.
    elements.push_back(DataNode(document, &found[i], at + "/" + std::to_string(i)));
  }
  return elements;
}

std::vector<DataNode> DataNode::Array(std::string_view path, std::size_t count) const {
  std::vector<DataNode> elements = Array(path);
  if (elements.size() != count) {
    // Array has already succeeded for this path, so the walk cannot fail; it is repeated only to
    // get the full pointer for the message.
    std::string at = Walk(*value, pointer, path, "").pointer;
    throw DataError{
        document->file, Where(at),
        "an array of " + ElementCount(count) + ", found " + ElementCount(elements.size())};
  }
  return elements;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Object(std::string_view path) const {
  std::string at;
  const Json& found = Require(path, "an object", at);
  if (!found.is_object()) {
    throw DataError{document->file, Where(at), "an object, found " + Describe(found)};
  }
  std::vector<std::pair<std::string, DataNode>> members;
  members.reserve(found.size());
  for (const auto& [key, member] : found.items()) {
    // Keys come out of the tree unescaped and must be escaped to form a pointer; the returned name
    // stays as the file has it.
    members.emplace_back(key, DataNode(document, &member, at + "/" + EscapeSegment(key)));
  }
  return members;
}

DataNode DataNode::Child(std::string_view path) const {
  std::string at;
  const Json& found = Require(path, "a value", at);
  return DataNode(document, &found, at);
}

// Also false when a step on the way is of the wrong kind, and true for a JSON null, which is a
// value.
bool DataNode::Has(std::string_view path) const {
  return Walk(*value, pointer, path, "").value != nullptr;
}

DataNode ParseDataText(std::string_view text, std::string name) {
  auto document = std::make_shared<DataDocument>();
  document->file = std::move(name);
  try {
    document->root = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw SyntaxError(document->file, text, error);
  } catch (const Json::out_of_range& error) {
    throw NumberOverflow(document->file, text, error);
  }
  CheckUniqueKeys(text, document->file);
  // Taken before document is moved away in the return. Moving the shared_ptr leaves the tree at
  // the same address, so the pointer stays good.
  const Json* root = &document->root;
  return DataNode(std::move(document), root, "");
}

DataNode LoadDataFile(const std::filesystem::path& folder, const std::filesystem::path& relative) {
  // Forward slashes on every platform, so messages look alike; folder is left out of them.
  const std::string name = relative.generic_string();
  const std::filesystem::path path = folder / relative;
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // A status that could not be read at all counts as not existing too, so it ends here instead of
  // throwing a filesystem error.
  if (!std::filesystem::exists(status)) throw DataError{name, "", "a readable file, found none"};
  if (!std::filesystem::is_regular_file(status)) {
    throw DataError{name, "", "a readable file, found a folder or device"};
  }
  // Binary mode keeps line endings as they are in the file, so byte positions in errors match it.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError{name, "", std::string("a readable file (") + std::strerror(errno) + ")"};
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw DataError{name, "", "a readable file (a read failed)"};
  return ParseDataText(text, name);
}

}  // namespace platform
