/*
 * Joins the fields into one line, such as "a.json: at /x: expected a number".
 */
#include "platform/data/DataError.h"

namespace platform {

std::string DataError::Message() const {
  std::string message = file + ": ";
  if (!where.empty()) message += "at " + where + ": ";
  return message + "expected " + expected;
}

}  // namespace platform
