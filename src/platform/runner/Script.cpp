#include "platform/runner/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

struct Form {
  const char* verb;
  std::size_t minArgs;
  std::size_t maxArgs;
  const char* usage;
};

constexpr Form kForms[] = {
    {"frames", 1, 1, "frames N"},
    {"wait", 1, 1, "wait SECONDS"},
    {"waitfor", 1, 2, "waitfor NAME [SECONDS]"},
    {"press", 1, 1, "press NAME"},
    {"tap", 2, 2, "tap X Y"},
    {"tapworld", 2, 2, "tapworld X Y"},
    {"back", 0, 0, "back"},
    {"expect", 2, 1000,
     "expect store KEY VALUE | shown NAME | hidden NAME | text NAME TEXT | "
     "interactable NAME true|false"},
    {"dump", 0, 0, "dump"},
    {"screenshot", 1, 1, "screenshot FILE"},
    {"quit", 0, 0, "quit"},
};

const Form* FindForm(const std::string& verb) {
  for (const Form& form : kForms) {
    if (verb == form.verb) return &form;
  }
  return nullptr;
}

// The longest run a script can ask for: the frame counter of a wait is 32-bit.
constexpr long long kMostFrames = 2147483647;
constexpr double kFramesPerSecond = 60.0;

// A count of frames: digits only, within the counter.
bool IsFrameCount(const std::string& word) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) return false;
  errno = 0;
  long long value = std::strtoll(word.c_str(), nullptr, 10);
  return errno == 0 && value <= kMostFrames;
}

// A finite number written whole; "nan", "inf" and "1e999" are not.
bool IsFinite(const std::string& word, double& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtod(word.c_str(), &end);
  return *end == '\0' && errno == 0 && std::isfinite(value);
}

bool IsFinite(const std::string& word) {
  double value = 0.0;
  return IsFinite(word, value);
}

// Seconds of a wait: not negative, and few enough that their frames fit the counter.
bool IsSeconds(const std::string& word) {
  double value = 0.0;
  return IsFinite(word, value) && value >= 0.0 &&
         value * kFramesPerSecond <= static_cast<double>(kMostFrames);
}

std::string CheckExpect(const ScriptCommand& command) {
  const std::string& what = command.args[0];
  std::size_t count = command.args.size();
  if (what == "store") return count == 3 ? "" : "expect store KEY VALUE";
  if (what == "shown" || what == "hidden") return count == 2 ? "" : "expect " + what + " NAME";
  if (what == "text") return count >= 2 ? "" : "expect text NAME TEXT";
  if (what == "interactable") {
    bool ok = count == 3 && (command.args[2] == "true" || command.args[2] == "false");
    return ok ? "" : "expect interactable NAME true|false";
  }
  return "expect store|shown|hidden|text|interactable ...";
}

std::string CheckNumbers(const ScriptCommand& command) {
  const std::string& verb = command.verb;
  constexpr const char* kSeconds = "a number of seconds from 0 to 35791394";
  if (verb == "frames" && !IsFrameCount(command.args[0])) {
    return "a whole number of frames from 0 to 2147483647, not '" + command.args[0] + "'";
  }
  if (verb == "wait" && !IsSeconds(command.args[0])) {
    return std::string(kSeconds) + ", not '" + command.args[0] + "'";
  }
  if (verb == "waitfor" && command.args.size() == 2 && !IsSeconds(command.args[1])) {
    return std::string(kSeconds) + " after the name, not '" + command.args[1] + "'";
  }
  if ((verb == "tap" || verb == "tapworld") &&
      !(IsFinite(command.args[0]) && IsFinite(command.args[1]))) {
    return "two numbers X Y";
  }
  return "";
}

// The text of `expect text NAME TEXT`: everything after the name, as written.
std::string RestAfterWords(const std::string& line, int words) {
  std::size_t at = 0;
  for (int i = 0; i < words; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return "";
  }
  return line.substr(at + 1);
}

}  // namespace

bool Script::Load(const std::filesystem::path& file, Script& script, std::string& error) {
  // A folder opens as a stream that reads nothing, which would run as an empty
  // script; a pipe or a terminal is still read as a script.
  std::error_code ignored;
  if (std::filesystem::is_directory(file, ignored)) {
    error = file.string() + ": cannot read the script: it is a folder";
    return false;
  }
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot read the script";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  script.file = file;
  if (!Parse(text.str(), script, error)) {
    error = file.string() + ":" + error;
    return false;
  }
  return true;
}

bool Script::Parse(const std::string& text, Script& script, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string code = line;
    bool isText = false;
    {
      std::istringstream probe(line);
      std::string verb, what;
      probe >> verb >> what;
      isText = verb == "expect" && what == "text";
    }
    // In `expect text`, a '#' belongs to the expected text.
    if (!isText) code = code.substr(0, code.find('#'));
    std::istringstream words(code);
    ScriptCommand command;
    command.line = number;
    if (!(words >> command.verb)) continue;
    for (std::string word; words >> word;) command.args.push_back(word);
    const Form* form = FindForm(command.verb);
    if (!form) {
      error = std::to_string(number) + ": unknown command '" + command.verb + "'";
      return false;
    }
    std::size_t count = command.args.size();
    std::string problem;
    if (count < form->minArgs || count > form->maxArgs) {
      problem = std::string("expected '") + form->usage + "'";
    } else if (command.verb == "expect") {
      problem = CheckExpect(command);
      if (!problem.empty()) problem = "expected '" + problem + "'";
    } else {
      problem = CheckNumbers(command);
      if (!problem.empty()) problem = "expected " + problem;
    }
    if (!problem.empty()) {
      error = std::to_string(number) + ": " + problem;
      return false;
    }
    if (isText) command.rest = RestAfterWords(line, 3);
    script.commands.push_back(std::move(command));
  }
  return true;
}

}  // namespace platform
