/*
 * Turns script text into checked commands. Load and Parse differ in where the lines come from:
 * both number them from 1 and pass each to ParseLine, which cuts the comment, splits the words and
 * tests them against a row of Runner's table. The first bad line stops the work, and the commands
 * of earlier lines stay in the script.
 */
#include "platform/runner/Script.h"

#include <memory>
#include <sstream>

#include "platform/data/InputFile.h"
#include "platform/runner/Runner.h"

namespace platform {

namespace {

// The text of `expect text NAME TEXT`: everything after the name, as written.
std::string RestAfterWords(const std::string& line, int words) {
  // Each round steps over blanks and one word, and a single blank after the last word is dropped:
  // `expect text Title  Hi`, with two blanks before Hi, gives " Hi".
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
  std::string reason;
  std::unique_ptr<InputFile> in = InputFile::Open(file, kMostBytes, reason);
  if (!in) {
    error = file.string() + ": cannot read the script: " + reason;
    return false;
  }
  script.file = file;
  std::string line;
  for (int number = 1; in->ReadLine(line, reason); ++number) {
    if (!ParseLine(line, number, script, error)) {
      error = file.string() + ":" + error;
      return false;
    }
  }
  // ReadLine returns false at the end and on a failure alike; the reason tells them apart.
  if (!reason.empty()) {
    error = file.string() + ": cannot read the script: " + reason;
    return false;
  }
  return true;
}

bool Script::Parse(const std::string& text, Script& script, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!ParseLine(line, number, script, error)) return false;
  }
  return true;
}

bool Script::ParseLine(std::string line, int number, Script& script, std::string& error) {
  // Otherwise the carriage return of a CR LF line would end up in the text of `expect text`.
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
  // A blank or comment-only line is right and adds no command.
  if (!(words >> command.verb)) return true;
  for (std::string word; words >> word;) command.args.push_back(word);
  const CommandForm* form = Runner::FindCommand(command.verb);
  if (!form) {
    error = std::to_string(number) + ": unknown command '" + command.verb + "'";
    return false;
  }
  std::size_t count = command.args.size();
  std::string expected;
  if (count < form->minArgs || count > form->maxArgs) {
    expected = std::string("'") + form->usage + "'";
  } else if (form->check) {
    expected = form->check(command);
  }
  if (!expected.empty()) {
    error = std::to_string(number) + ": expected " + expected;
    return false;
  }
  if (isText) command.rest = RestAfterWords(line, 3);
  script.commands.push_back(std::move(command));
  return true;
}

}  // namespace platform
