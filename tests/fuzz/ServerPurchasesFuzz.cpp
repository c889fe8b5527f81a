// Any purchases table a server may send at login: the device files only the keys the game keeps,
// each as a number or a text, and the wallet's balances stay numbers.
#include "backend/PurchaseFiling.h"
#include "backend/QBWPFBackend.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/TemporaryDataFolder.h"
#include "platform/Json.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"

CRICKET_FUZZ_TARGET(ServerPurchases) {
  fuzz::UseTemporaryDataFolder();
  std::string error;
  auto table = platform::Json::Parse(fuzz::Text(data, size), error);
  if (!table) return;
  platform::Runtime runtime;
  auto& backend = runtime.CreateObject("Backend").AddComponent<QBWPFBackend>();
  backend.Initialize();
  backend.GetPurchaseFromServer(*table);
  fuzz::Expect(backend.userPurchases.is_object(), "the table in use is a dictionary");
  for (const auto& [key, value] : backend.userPurchases.items()) {
    fuzz::Expect(PurchaseFiling::KnownKey(key), "only the game's own keys are filed");
    fuzz::Expect(value.is_string() || value.is_number_integer(), "each entry is a text or a number");
  }
  for (const char* balance : {"currency_ball", "currency_trophies"})
    fuzz::Expect(platform::SecurePrefs::GetString(balance, "none") == "none", "a balance is never filed as text");
}
