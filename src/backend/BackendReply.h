#pragma once
// Reads the replies of the backend requests whose content the client keeps. Reply bodies come from
// the network: a body that is not JSON, a key of the wrong type or a missing key the kind cannot
// do without is an error, and the documents stay as they were.
#include <optional>
#include <string>
#include <string_view>

#include "backend/BackendDocuments.h"

class BackendReply {
 public:
  enum class Kind { Unread, Profile, LoginProfile, UserStats, TeamMatch, TeamWiseResult };

  // Files what a successful reply of this kind carries into the documents; the reason when the body
  // cannot be read, and then nothing changes.
  static std::optional<std::string> Keep(Kind kind, std::string_view body, BackendDocuments& documents);
  // What a failed request of this kind does to the documents.
  static void Fail(Kind kind, BackendDocuments& documents);
};
