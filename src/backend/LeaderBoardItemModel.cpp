/*
 * Fills one leaderboard row from plain texts; a row can be filled again, as the user's own is at
 * each reply, because trophies, bar and badge are set both ways and not only switched on.
 */
#include "backend/LeaderBoardItemModel.h"

#include <charconv>

#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// The whole text must be a number in int's range: "7" gives 7, while "7x", "" and "99999999999"
// give 0.
int Place(const std::string& index) {
  int place = 0;
  const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), place);
  return error == std::errc() && end == index.data() + index.size() ? place : 0;
}

}  // namespace

void LeaderBoardItemModel::PopulateLeaderBoardItemModel(const std::string& countryname,
                                                        const std::string& UserName, const std::string& index,
                                                        const std::string& score, bool iAmInside) {
  if (flag) flag->SetSprite("Flags/" + countryname);
  if (countryName) countryName->SetText(countryname);
  if (nameTxt) nameTxt->SetText(UserName);
  if (scoreText) scoreText->SetText(score);
  const int place = Place(index);
  // Widened before adding 1, so the largest int does not overflow.
  if (positionIndexTxt) positionIndexTxt->SetText(std::to_string(static_cast<long long>(place) + 1));
  // Place 1 lights the second trophy and turns the others off; a place of 3 or more turns off all
  // three.
  for (std::size_t i = 0; i < trophies.size(); ++i)
    if (trophies[i]) trophies[i]->object().SetActive(static_cast<int>(i) == place);
  if (bgBarImg) {
    bgBarImg->SetSprite(iAmInside ? yellowImg : greyImg);
    bgBarImg->SetColor(platform::Color::White());
  }
  if (smallBgImg) {
    smallBgImg->SetSprite(iAmInside ? smallYellowImg : std::string());
    smallBgImg->SetColor(platform::Color::White());
    // Without a sprite there is no badge to draw, and the place reads on the bar itself.
    smallBgImg->object().SetActive(iAmInside);
  }
}
