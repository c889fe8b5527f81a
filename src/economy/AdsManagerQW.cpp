#include "economy/AdsManagerQW.h"

void AdsManagerQW::AdnovaShowInterstitial_NoVideo() {}

void AdsManagerQW::AdnovaShowInterstitial_PauseScreen() {}
