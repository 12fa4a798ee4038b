#pragma once
// The toothbrush shop: coins unlock a random locked design (300 each, after a highlight runs over
// the locked ones three times); an unlocked design can be chosen as the brush of later treatments.
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/screens/Popup.h"

class ShopItem;

class ShopPopup final : public Popup {
    COMPONENT_TYPE(ShopPopup)
public:
    static constexpr int kUnlockPrice = 300;
    static constexpr int kAdReward = 100;

    engine::Ref<engine::Text> _coinTxt;
    const engine::Prefab* _shopItemPrf = nullptr;
    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Transform> _popup;
    engine::Ref<engine::Button> _btnUnlock;
    engine::Ref<ShopItem> _selectedShopItem;
    std::vector<engine::Ref<ShopItem>> _listShopItem;
    engine::Ref<engine::ScrollRect> _listScroll;
    std::vector<const engine::Sprite*> _thumbnailArr;
    std::vector<const engine::Sprite*> _unlockBtnSpriteArr;
    bool _isUnlocking = false;

    void Start() override;

    void SetupShop();
    void UnlockRandom();
    void SelectShopItem(ShopItem* itemShop);
    void OnClickReward();
    void OnClickBack();
    bool CheckAvailableUnlock() const;

private:
    void UpdateCoinShop();
    void SetupUnlockButton();
    void UnlockItem(ShopItem& shopItem);
    void ScrollTo(const ShopItem& shopItem);
    engine::Routine ShowUnlockRandom();
};
