// A runner script: one command per line, '#' starts a comment. Loading checks
// every line's form, so a bad line stops the run before a frame runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct ScriptCommand {
  int line = 0;
  std::string verb;               // "frames", "press", "expect", ...
  std::vector<std::string> args;  // the words after the verb
  std::string rest;               // for `expect text`: the text after the name
};

struct Script {
  // The longest script read: far beyond any written by hand or by a tool, and little memory.
  static constexpr std::uintmax_t kMostBytes = 16 * 1024 * 1024;

  std::filesystem::path file;
  std::vector<ScriptCommand> commands;

  // Reads and checks a script, a line at a time; on failure `error` names the file, the line
  // and what is wrong. Only a regular file of at most kMostBytes is read.
  static bool Load(const std::filesystem::path& file, Script& script, std::string& error);
  static bool Parse(const std::string& text, Script& script, std::string& error);
  // Checks line `number` and adds its command, if it has one.
  static bool ParseLine(std::string line, int number, Script& script, std::string& error);
};

}  // namespace platform
