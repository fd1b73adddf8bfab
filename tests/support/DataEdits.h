// Shipped data files and one-place edits of them, for the tests that break a
// file on purpose and expect the load to name the place.
#pragma once

#include <string>

namespace testsupport {

// The text of a file under the assets folder ("scenes/main.json").
std::string Shipped(const std::string& relative);

// `text` with its first `from` replaced by `to`; fails the test when `from`
// is not there, so a case never passes by editing nothing.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

}  // namespace testsupport
