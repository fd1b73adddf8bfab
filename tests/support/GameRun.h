// Runs the game executable the way a player's shell would, for the tests that
// play a script through it from a prepared save and read the results back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace testsupport {

// Writes the whole-number keys into the save (made if missing) and flushes it,
// or says why the save would not open.
::testing::AssertionResult PrepareSave(const std::filesystem::path& save,
                                       std::initializer_list<std::pair<const char*, int>> keys);

// The game with these arguments, its output in folder/out.txt and its errors in
// folder/err.txt. Gives the exit status, or -1 when it did not exit by itself.
int RunGame(const std::filesystem::path& folder, const std::string& arguments);

// The game headless on the script with folder/save.db, options before the script.
int RunScript(const std::filesystem::path& folder, const std::filesystem::path& script,
              const std::string& options = "");

// A script kept with the tests, in tests/scripts/.
std::filesystem::path ScriptFile(const std::string& name);

// The whole file, byte for byte, or nothing when it cannot be read.
std::string Read(const std::filesystem::path& file);

// The "pos" the runner's dump gives the object at `path`, or nothing when the
// dump holds no such object.
std::optional<std::pair<float, float>> DumpedPosition(const std::string& dump,
                                                      const std::string& path);

// Plays folder/save.db headless with `options`: a dump, a tap at (x, y) that
// must open the settings panel, then the script lines `after`. Fails unless the
// run passes and the dump puts the settings button's centre under the tap.
void ExpectTapOnSettingsButton(const std::filesystem::path& folder, float x, float y,
                               const std::string& options, const std::string& after = "");

}  // namespace testsupport
