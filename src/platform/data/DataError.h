// What went wrong in a data file, in words a designer can act on. Free of any
// JSON header so that code which only reports the error need not see the parser.
#pragma once

#include <string>

namespace platform {

struct DataError {
  // Path relative to the assets folder, e.g. "scenes/main.json".
  std::string file;
  // A JSON pointer such as "/customers/2/speed", "line L, column C" for a syntax
  // error, or empty when the file as a whole is at fault (it cannot be read).
  std::string where;
  // What the reader needed there, e.g. "a number, found \"fast\"".
  std::string expected;

  // One line: "<file>: at <where>: expected <expected>" (without the middle part
  // when where is empty).
  std::string Message() const;
};

}  // namespace platform
