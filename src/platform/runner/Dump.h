// The runner's `dump` line: one JSON object with the frame, the time, the
// scene, the time scale, every object active in the hierarchy (creation order)
// and every store key (sorted).
#pragma once

#include <string>

namespace platform {

class Engine;

std::string DumpLine(Engine& engine);

// The shortest decimal text that reads back as the same 32-bit float, always
// with a decimal point or exponent ("0.005", "7.0").
std::string ShortestFloat(float value);

// A JSON string literal.
std::string JsonQuote(const std::string& text);

}  // namespace platform
