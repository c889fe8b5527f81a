// The backend client's reading of replies: the first byte picks the request, the rest is the body.
// Whatever arrives, the documents keep their shapes, and a refused body changes none of them.
#include <cstdlib>
#include <string_view>

#include "backend/BackendReply.h"
#include "fuzz/FuzzTarget.h"

namespace {

using platform::Json;

bool Shaped(const BackendDocuments& d) {
  return (d.userStats.is_null() || d.userStats.is_object()) &&
         (d.teamMatchStats.is_null() || d.teamMatchStats.is_object()) &&
         (d.AllTeamsData.is_null() || d.AllTeamsData.is_array()) &&
         (d.purchase_FromProfile.is_null() || d.purchase_FromProfile.is_object());
}

}  // namespace

CRICKET_FUZZ_TARGET(BackendReply) {
  if (size == 0) return;
  constexpr int kKinds = static_cast<int>(BackendReply::Kind::TeamWiseResult) + 1;
  const auto kind = static_cast<BackendReply::Kind>(data[0] % kKinds);
  const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);

  BackendDocuments documents;
  documents.userStats = {{"held", true}};
  documents.teamMatchStats = {{"team_name", "Held"}};
  const BackendDocuments before = documents;
  const auto error = BackendReply::Keep(kind, body, documents);
  if (!Shaped(documents)) std::abort();
  if (error &&
      (documents.userStats != before.userStats || documents.teamMatchStats != before.teamMatchStats ||
       documents.AllTeamsData != before.AllTeamsData))
    std::abort();
  // What was kept is posted again later as JSON text.
  (void)Json::Dump(documents.userStats);
  (void)Json::Dump(documents.teamMatchStats);
  (void)Json::Dump(documents.AllTeamsData);
}
