#pragma once
// Reads an XML property list into a PlistValue tree. The root must be a dictionary or an array;
// data, date and uid values are not supported. Malformed or unsupported text gives nothing and
// an error in the log.
#include <optional>
#include <string_view>

#include "platform/PlistValue.h"

namespace platform {

class PropertyList {
 public:
  static std::optional<PlistValue> Parse(std::string_view text);
};

}  // namespace platform
