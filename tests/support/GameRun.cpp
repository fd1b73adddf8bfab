/*
 * Prepares a save, runs the game as a child process through the shell and reads its results back
 * from files. RunScript builds the arguments for RunGame, which leaves out.txt and err.txt in the
 * test's folder, and DumpedPosition picks coordinates out of that output. A save has to be
 * prepared before the run, and the files read after it, as each run overwrites them.
 */
#include "support/GameRun.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

#include <sys/wait.h>

#include "platform/save/Store.h"

namespace testsupport {

::testing::AssertionResult PrepareSave(const std::filesystem::path& save,
                                       std::initializer_list<std::pair<const char*, int>> keys) {
  std::string notice;
  auto store = platform::Store::Open(save, notice);
  if (!store) return ::testing::AssertionFailure() << notice;
  for (const auto& [key, value] : keys) store->SetInt(key, value);
  // The game reads the save from another process, so the values must have reached the file before
  // the test goes on.
  store->Flush();
  return ::testing::AssertionSuccess();
}

int RunGame(const std::filesystem::path& folder, const std::string& arguments) {
  // The shell splits this line and nothing in it is quoted, so the folder and the arguments must
  // hold no spaces or special characters beyond those meant for the shell.
  const std::string command = std::string(NOODLECART_BINARY) + " " + arguments + " >" +
                              (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not the exit code itself: on Linux an exit code of 3 arrives
  // as 768.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunScript(const std::filesystem::path& folder, const std::filesystem::path& script,
              const std::string& options) {
  return RunGame(folder, "--headless " + options + " --script " + script.string() + " --save " +
                             (folder / "save.db").string());
}

std::filesystem::path ScriptFile(const std::string& name) {
  return std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts" / name;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<std::pair<float, float>> DumpedPosition(const std::string& dump,
                                                      const std::string& path) {
  // Escapes regex characters so that the path matches literally: "Stall (1)" becomes "Stall
  // \(1\)".
  const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  const std::string name = std::regex_replace(path, special, R"(\$&)");
  std::smatch found;
  // [^}]* cannot cross a closing brace, so an object without a "pos" does not borrow that of the
  // next one. If the path occurs in several dumps, the first match counts.
  const std::regex position("\"path\": \"" + name +
                            R"re("[^}]*"pos": \[([-0-9.e]+), ([-0-9.e]+))re");
  if (!std::regex_search(dump, found, position)) return std::nullopt;
  return std::make_pair(std::stof(found[1]), std::stof(found[2]));
}

void ExpectTapOnSettingsButton(const std::filesystem::path& folder, float x, float y,
                               const std::string& options, const std::string& after) {
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // on disk before the game starts. The dump comes before the tap and shows the button as it stood
  // when tapped.
  std::ofstream(folder / "play.txt") << "waitfor bukaSetting 30\ndump\ntap " << x << " " << y
                                     << "\nframes 2\nexpect shown panelSetting\n"
                                     << after;
  ASSERT_EQ(RunScript(folder, folder / "play.txt", options), 0) << Read(folder / "err.txt");
  const std::string dump = Read(folder / "out.txt");
  const auto position = DumpedPosition(dump, "Canvas/hud/bukaSetting");
  ASSERT_TRUE(position) << dump.substr(0, 2000);
  EXPECT_NEAR(position->first, x, 0.5f);
  EXPECT_NEAR(position->second, y, 0.5f);
}

}  // namespace testsupport
