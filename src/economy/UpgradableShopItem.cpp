/*
 * Checks the card catalogue and turns a card's values into messages, upgrade decisions and tile
 * looks. ReadCatalogue parses into private records, checks each of them and only then writes the
 * cards. DecideUpgrade and DrawnLook are const: they return a result and leave it to the caller to
 * apply it, and both take the price from NextUpgradePrice.
 */
#include "economy/UpgradableShopItem.h"

#include <algorithm>
#include <cctype>

#include "data/EnumNames.h"
#include "data/TeamStrength.h"
#include "economy/Skills.h"
#include "platform/Json.h"

namespace {

// The leading space joins this to the card's name; kFullyUpgraded has none because DecideUpgrade
// puts a line break before it.
constexpr const char* kUpgraded = " CARD\nUPGRADED";
constexpr const char* kFullyUpgraded = "CARD FULLY UPGRADED";

// The defaults of price and limit lie outside the ranges EntryFault accepts, so an entry whose
// values were not filled in cannot pass.
struct CardEntry {
  std::string key;
  std::string name;
  bool purchaseWithTrophy = false;
  int price = -1;
  int limit = 0;
  std::vector<int> upgradePrice;
  std::string picture;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("key", self.key);
    f("name", self.name);
    f("purchaseWithTrophy", self.purchaseWithTrophy);
    f("price", self.price);
    f("limit", self.limit);
    f("upgradePrice", self.upgradePrice);
    f("picture", self.picture);
  }
};

struct CardFile {
  std::vector<CardEntry> cards;
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("cards", self.cards);
  }
};

// The fault of one entry, empty when it is sound. Names go into the saved eleven's texts, which
// '*' separates.
std::string EntryFault(const CardEntry& card, std::string_view key) {
  if (card.key != key) return "expected key \"" + std::string(key) + "\", found \"" + card.key + "\"";
  if (card.name.empty() || card.name.find('*') != std::string::npos) return "a name, without '*'";
  if (card.price < 0) return "a price of 0 or more";
  if (card.limit < 1 || card.limit > TeamStrength::NumOfUpgradesAllowed) return "a limit from 1 to 3";
  // A limit of 3 needs exactly three prices, for the upgrades from levels 0, 1 and 2.
  if (card.upgradePrice.size() != static_cast<std::size_t>(card.limit)) return "one upgrade price per level below the limit";
  for (int price : card.upgradePrice)
    if (price < 0) return "upgrade prices of 0 or more";
  if (card.picture.empty()) return "a picture";
  return {};
}

}  // namespace

void UpgradableShopItem::IncreaseLevelOfItem(int n) { level = std::min(level + n, limit); }

void UpgradableShopItem::DecreaseLevelOfItem() { level = std::max(level - 1, 0); }

// With prices {100, 200, 300}, level 1 gives 200 and level 3 gives 0. A price of 0 is also valid
// in the catalogue, so 0 alone does not mean that the card is at its limit.
int UpgradableShopItem::NextUpgradePrice() const {
  return level >= 0 && level < static_cast<int>(upgradePrice.size()) ? upgradePrice[static_cast<std::size_t>(level)] : 0;
}

// "Mr-Fast 2 Ball" becomes "MRFAST BALL": the '-' and the digit vanish, and the second space is
// dropped because the text already ends in one.
std::string UpgradableShopItem::MessageName() const {
  std::string out;
  for (const char c : name) {
    // The character functions are undefined for negative values, which a plain char can hold.
    const auto u = static_cast<unsigned char>(c);
    if (std::isdigit(u) || c == '-') continue;
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += static_cast<char>(std::toupper(u));
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

UpgradableShopItem::Upgrade UpgradableShopItem::DecideUpgrade(int balls, bool consentShowing) const {
  Upgrade step;
  step.newLevel = level;
  step.limitExceeded = limitExceeded;
  // The fully-upgraded suffix stands on a line of its own under the card's name.
  const std::string full = MessageName() + "\n" + kFullyUpgraded;
  // The limit is tested before the price, because at the limit NextUpgradePrice gives 0 and any
  // balance of 0 or more would pass as enough.
  if (level >= limit) {
    step.outcome = Upgrade::Outcome::FullyUpgraded;
    step.limitExceeded = true;
    step.message = full;
    return step;
  }
  step.price = NextUpgradePrice();
  if (balls < step.price) {
    step.outcome = Upgrade::Outcome::NotEnoughBalls;
    return step;
  }
  // Consent is asked for only once the balls suffice. Here, as with too few balls, newLevel stays
  // at the current level and the message stays empty.
  if (!consentShowing) {
    step.outcome = Upgrade::Outcome::AskConsent;
    return step;
  }
  step.outcome = Upgrade::Outcome::Upgraded;
  step.newLevel = level + 1;
  // At level 2 of 3 this step reaches 3, so the flag is set and the fully-upgraded text is used;
  // from level 1 it reaches 2 and gets the plain one.
  step.limitExceeded = step.newLevel >= limit;
  step.message = step.limitExceeded ? full : MessageName() + kUpgraded;
  return step;
}

UpgradableShopItem::Look UpgradableShopItem::DrawnLook() const {
  Look look;
  look.unlocked = bought;
  // A card not yet bought shows one price, in its own currency, and keeps the defaults for the
  // rest, so no level mark.
  if (!bought) {
    look.buyShown = true;
    look.trophyPriceShown = purchaseWithTrophy;
    look.ballPriceShown = !purchaseWithTrophy;
    return look;
  }
  look.useShown = !equiped;
  look.changeShown = equiped;
  // This rests on the stored flag, not on level and limit, so the flag has to be updated together
  // with the level.
  look.upgradeShown = !limitExceeded;
  look.upgradePrice = NextUpgradePrice();
  look.levelMark = level;
  return look;
}

std::string UpgradableShopItem::ReadCatalogue(std::string_view text, std::vector<UpgradableShopItem>& cards) {
  CardFile file;
  const platform::Json::Result read = platform::Json::FromText(text, file, {.everyMember = true, .maxText = 64});
  if (!read.ok) return read.error;
  // The count has to match before the loop below, which takes the expected key of entry i from the
  // Skills names at i.
  if (file.cards.size() != EnumEntries<Skills>::values.size())
    return "cards: expected " + std::to_string(EnumEntries<Skills>::values.size()) + " cards";
  for (std::size_t i = 0; i < file.cards.size(); ++i)
    if (std::string fault = EntryFault(file.cards[i], EnumEntries<Skills>::values[i].second); !fault.empty())
      return "cards[" + std::to_string(i) + "]: " + fault;
  // Nothing has touched the cards up to here, so an earlier return leaves them whole. Resizing
  // keeps existing cards, and members not assigned below, such as level and bought, keep their
  // values.
  cards.resize(file.cards.size());
  for (std::size_t i = 0; i < file.cards.size(); ++i) {
    const CardEntry& entry = file.cards[i];
    UpgradableShopItem& card = cards[i];
    card.name = entry.name;
    // Only the price in the card's own currency is written.
    card.purchaseWithTrophy = entry.purchaseWithTrophy;
    (entry.purchaseWithTrophy ? card.priceInTrophy : card.priceInBalls) = entry.price;
    card.limit = entry.limit;
    card.upgradePrice = entry.upgradePrice;
    card.UnlockSprite = entry.picture;
    card.index = static_cast<int>(i);
  }
  return {};
}
