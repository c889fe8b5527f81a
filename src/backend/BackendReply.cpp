#include "backend/BackendReply.h"

#include <utility>

namespace {

using Value = platform::Json::Value;
using Error = std::optional<std::string>;

std::optional<Value> ParseObject(std::string_view body, std::string& error) {
  auto parsed = platform::Json::Parse(body, error);
  if (!parsed) {
    error = "malformed reply: " + error;
    return std::nullopt;
  }
  if (!parsed->is_object()) {
    error = "malformed reply: not a JSON object";
    return std::nullopt;
  }
  return parsed;
}

Error Wrong(std::string_view what) {
  return "malformed reply: " + std::string(what);
}

// The member, or null when the object lacks it.
Value Member(const Value& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? Value() : *found;
}

// "data" a dictionary, else none.
Error KeepUserStats(const Value& reply, BackendDocuments& documents) {
  Value data = Member(reply, "data");
  documents.userStats = data.is_object() ? std::move(data) : Value();
  return std::nullopt;
}

// "data" when the reply has it; a missing or null one is none.
Error KeepTeamMatch(const Value& reply, BackendDocuments& documents) {
  Value data = Member(reply, "data");
  if (!data.is_null() && !data.is_object()) return Wrong("\"data\" is not a team document");
  documents.teamMatchStats = std::move(data);
  return std::nullopt;
}

// The first of the "data" list; an empty list is none.
Error KeepTeamWiseResult(const Value& reply, BackendDocuments& documents) {
  const Value data = Member(reply, "data");
  if (!data.is_array()) return Wrong("\"data\" is not a list");
  if (data.empty()) {
    documents.teamMatchStats = Value();
    return std::nullopt;
  }
  if (!data.front().is_object()) return Wrong("\"data\" does not hold team documents");
  documents.teamMatchStats = data.front();
  return std::nullopt;
}

// "userStat" a dictionary, else none; "teamMatch" not a list leaves no team list and the current
// team document as it was; on login the purchase items, none unless a dictionary.
Error KeepProfile(const Value& reply, bool forLogin, BackendDocuments& documents) {
  const Value data = Member(reply, "data");
  if (!data.is_object()) return Wrong("\"data\" is not a profile");
  Value userStat = Member(data, "userStat");
  Value teams = Member(data, "teamMatch");
  if (teams.is_array() && !teams.empty() && !teams.front().is_object())
    return Wrong("\"teamMatch\" does not hold team documents");
  documents.userStats = userStat.is_object() ? std::move(userStat) : Value();
  if (!teams.is_array()) {
    documents.AllTeamsData = Value();
  } else {
    if (!teams.empty()) documents.teamMatchStats = teams.front();
    documents.AllTeamsData = std::move(teams);
  }
  if (forLogin) {
    Value items = Member(Member(data, "purchase"), "purchaseItems");
    documents.purchase_FromProfile = items.is_object() ? std::move(items) : Value();
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> BackendReply::Keep(Kind kind, std::string_view body, BackendDocuments& documents) {
  if (kind == Kind::Unread) return std::nullopt;
  std::string error;
  const auto reply = ParseObject(body, error);
  if (!reply) return error;
  switch (kind) {
    case Kind::Profile:
      return KeepProfile(*reply, false, documents);
    case Kind::LoginProfile:
      return KeepProfile(*reply, true, documents);
    case Kind::UserStats:
      return KeepUserStats(*reply, documents);
    case Kind::TeamMatch:
      return KeepTeamMatch(*reply, documents);
    case Kind::TeamWiseResult:
      return KeepTeamWiseResult(*reply, documents);
    case Kind::Unread:
      break;
  }
  return std::nullopt;
}

void BackendReply::Fail(Kind kind, BackendDocuments& documents) {
  if (kind == Kind::TeamWiseResult) documents.teamMatchStats = Value();
}
