/*
 * Completes show and play requests within the call itself, as there is no ad to wait for.
 */
#include "services/IdleAdsStrategy.h"

#include "framework/helpers/SomeExtend.h"

namespace services {

void IdleAdsStrategy::ShowInterAd(std::function<void()> onInsterClose) { framework::SomeExtend::MyInvoke(onInsterClose); }

void IdleAdsStrategy::PlayVideoAD(VideoCallback callBack) { framework::SomeExtend::MyInvoke(callBack, true); }

}  // namespace services
