#pragma once
// One toothbrush design in the shop: its picture, a padlock while locked, a highlight when chosen.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class ShopItem final : public engine::Component {
    COMPONENT_TYPE(ShopItem)
public:
    engine::Ref<engine::GameObject> _lockSign;
    engine::Ref<engine::GameObject> _choosingSign;
    engine::Ref<engine::Transform> _choosingSignFrame;
    engine::Ref<engine::Image> _itemImage;
    engine::Ref<engine::Image> _bgImg;
    std::vector<const engine::Sprite*> _bgArr;
    int _id = -1;
    bool _isUnlocked = false;

    void SetupShopItem(int id);
    // Reads the unlock state from the player data.
    void SetItemState();
    void SelectItem(bool isSelect);
    void ShowUnlockProgress(bool isTurn);
    void SetImgItem();
    // An unlocked design is chosen; a locked one wobbles and refuses, so a tap never goes unanswered.
    void OnClickItem();

private:
    void SetItemAlpha(float alpha);
    void Refuse();

    engine::Tween _wobble;
};
