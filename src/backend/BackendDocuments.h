#pragma once
// The documents the backend client keeps from its replies until the next fetch replaces them; a
// null value stands for none.
#include "platform/Json.h"

struct BackendDocuments {
  // The user-statistics document (a dictionary).
  platform::Json::Value userStats;
  // The team-match document of the current team (a dictionary).
  platform::Json::Value teamMatchStats;
  // Every team document of the profile (a list).
  platform::Json::Value AllTeamsData = platform::Json::Value::array();
  // The purchase items of the last login profile (a dictionary).
  platform::Json::Value purchase_FromProfile;
};
