/*
 * Polls the ads manager each frame and restyles the button when readiness changes. _isOffered
 * remembers the state last shown, so ShowOffered and its component lookups run only on a change or
 * on enabling.
 */
#include "game/screens/RewardedAdButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/screens/UIManager.h"
#include "game/services/AdsManager.h"

DEFINE_COMPONENT(RewardedAdButton) {
    t.Field("_btnSpriteArr", &RewardedAdButton::_btnSpriteArr);
    t.Field("_greyTint", &RewardedAdButton::_greyTint);
}

namespace {
// A missing ads manager counts as no reward ready, so the button is then grey.
bool RewardReady() {
    AdsManager* ads = AdsManager::Instance.get();
    return ads && ads->IsRewardReady();
}
}  // namespace

void RewardedAdButton::Awake() {
    if (engine::Button* button = GetComponent<engine::Button>())
        button->AddRefusalListener([] {
            if (UIManager* ui = UIManager::Instance()) ui->ShowNoAdsToast();
        });
}

// Right when the screen opens, so the button never shows a state it does not have.
void RewardedAdButton::OnEnable() { ShowOffered(RewardReady()); }

void RewardedAdButton::Update() {
    if (bool ready = RewardReady(); ready != _isOffered) ShowOffered(ready);
}

void RewardedAdButton::ShowOffered(bool offered) {
    _isOffered = offered;
    if (engine::Button* button = GetComponent<engine::Button>()) button->SetInteractable(offered);
    engine::Image* background = GetComponent<engine::Image>();
    // With any count other than two the picture stays as it is, while the tint below still
    // applies.
    if (background && _btnSpriteArr.size() == 2) background->SetSprite(_btnSpriteArr[offered ? 1 : 0]);
    // The background is left out because it shows the state through its own sprite.
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        if (graphic != background) graphic->SetTint(offered ? engine::Color{1, 1, 1, 1} : _greyTint);
}
