// What each fuzz target feeds its bytes to. The libFuzzer programs (tests/fuzz) and the
// replay test of the inputs they found (fuzz_replay_test.cpp) call the same functions, so a
// kept input is checked by the ordinary build too. Each returns normally for any input: bad
// input must end in the loader's own error, never in a crash, a hang or a leak.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct FuzzTarget {
  const char* name;  // the folder of its kept inputs under tests/fuzz/regressions/
  void (*run)(const std::uint8_t* data, std::size_t size);
};

// The JSON data loader with each scene-values reader: the first byte picks the reader, the
// rest is the file's text.
void FuzzDataValues(const std::uint8_t* data, std::size_t size);
// The text tables: the bytes are one table file in an otherwise empty text folder.
void FuzzTextTables(const std::uint8_t* data, std::size_t size);
// The runner's script parser.
void FuzzScript(const std::uint8_t* data, std::size_t size);
// The save opener: the bytes are the save file; the store opens, is read, written and closed.
void FuzzSaveOpen(const std::uint8_t* data, std::size_t size);

const std::vector<FuzzTarget>& FuzzTargets();

}  // namespace testsupport
