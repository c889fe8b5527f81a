// The backend server's reading of what requests carry: the first byte picks what the text is (a
// posted statistics document, wallet, team document, purchases table, team filter, team-list
// filter or leaderboard query), the rest is the text. Whatever it is, the answer is 200 or 400 and
// writes as strict JSON, and a refused text leaves the account's profile as it was.
#include <sodium.h>

#include <memory>
#include <string>

#include "backend-server/BackendStore.h"
#include "backend-server/HttpRequestParser.h"
#include "backend-server/SqliteStorage.h"
#include "fuzz/FuzzTarget.h"
#include "platform/TempFolder.h"

namespace {

struct Account {
  testing_support::TempFolder folder;
  std::unique_ptr<BackendStore> store;
  BackendStore::Account account;

  Account() {
    BackendStore::Settings settings;
    settings.passwordOpsLimit = crypto_pwhash_OPSLIMIT_MIN;
    settings.passwordMemLimit = crypto_pwhash_MEMLIMIT_MIN;
    store = std::make_unique<BackendStore>(std::make_shared<SqliteStorage>(folder.Path() / "fuzz.sqlite3", 1),
                                           settings);
    const auto made = store->Register("fuzz", "pw", "d", "Desktop");
    account = *store->FindByToken(made.body["data"]["token"].get<std::string>());
  }
};

BackendStore::Reply Answer(BackendStore& store, const BackendStore::Account& account, int kind,
                           const std::string& text) {
  switch (kind) {
    case 0: return store.PostUserStats(account, text);
    case 1: return store.PostCurrency(account, text);
    case 2: return store.PostTeamMatch(account, text);
    case 3: return store.PostPurchases(account, text);
    case 4: return store.TeamMatch(account, "India", text);
    case 5: return store.TeamList(account, text);
    default: {
      const auto fields = HttpRequestParser::SplitFields(text);
      BackendStore::Query query;
      if (fields) query.insert(fields->begin(), fields->end());
      return store.Leaderboard(account, query);
    }
  }
}

}  // namespace

CRICKET_FUZZ_TARGET(BackendDocument) {
  if (size == 0) return;
  static Account fixture;
  const std::string text(fuzz::Text(data + 1, size - 1));
  const auto before = fixture.store->Profile(fixture.account).body.dump();
  const BackendStore::Reply reply = Answer(*fixture.store, fixture.account, data[0] % 7, text);
  fuzz::Expect(reply.status == 200 || reply.status == 400, "an answer is 200 or 400");
  bool writes = true;
  try {
    (void)reply.body.dump();
  } catch (const std::exception&) {
    writes = false;
  }
  fuzz::Expect(writes, "an answer writes as strict JSON");
  if (reply.status == 400)
    fuzz::Expect(fixture.store->Profile(fixture.account).body.dump() == before, "a refused text changes nothing");
}
