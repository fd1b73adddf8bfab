// libFuzzer program: see support/FuzzEntries.h.
#include "support/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testsupport::FuzzTextTables(data, size);
  return 0;
}
