// Any text stored as the purchase table: the backend client starts from it or from an empty table,
// and the wallet and locker room can always write into what it holds.
#include "backend/QBWPFBackend.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/TemporaryDataFolder.h"
#include "platform/Runtime.h"
#include "platform/SecurePrefs.h"

CRICKET_FUZZ_TARGET(PurchaseTable) {
  fuzz::UseTemporaryDataFolder();
  platform::SecurePrefs::SetString("user_purchases", fuzz::Text(data, size));
  platform::Runtime runtime;
  auto& backend = runtime.CreateObject("Backend").AddComponent<QBWPFBackend>();
  backend.Initialize();
  fuzz::Expect(backend.userPurchases.is_object(), "the table in use is a dictionary");
  backend.SetPurchase("currency_ball", 5, "", QBWPFBackend::PurchaseInfoSaveType::k_int);
  backend.SetPurchase("Kit_1", 0, "True", QBWPFBackend::PurchaseInfoSaveType::k_string);
  fuzz::Expect(backend.userPurchases["currency_ball"] == 5, "an entry is written into it");
}
