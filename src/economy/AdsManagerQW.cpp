#include "economy/AdsManagerQW.h"

void AdsManagerQW::AdnovaShowInterstitial_NoVideo() {}
