#include "game/services/AdsManager.h"

#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(AdsManager) { t.Field("_isRewardAvailable", &AdsManager::_isRewardAvailable); }

void AdsManager::Awake() {
    if (!Instance) Instance = this;
}

void AdsManager::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void AdsManager::ShowInterstitial(std::function<void()> callback, bool /*resume*/) {
    if (callback) callback();
}

bool AdsManager::CheckCanShowInter() const { return false; }

void AdsManager::ShowReward(std::function<void(bool)> callback) {
    if (callback) callback(_isRewardAvailable);
}
