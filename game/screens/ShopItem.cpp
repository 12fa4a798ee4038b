/*
 * Dresses one shop card and answers taps on it. ShopPopup creates the cards and calls
 * SetupShopItem on each with the design's index, which then selects the thumbnail, the background
 * and the unlock state. _isUnlocked is a cached copy of the player data, refreshed by SetItemState
 * and read by the padlock, the tap and ShopPopup's own checks. Choosing goes through ShopPopup,
 * which calls SelectItem back on its cards.
 */
#include "game/screens/ShopItem.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/UIManager.h"

DEFINE_COMPONENT(ShopItem) {
    t.Field("_lockSign", &ShopItem::_lockSign);
    t.Field("_choosingSign", &ShopItem::_choosingSign);
    t.Field("_choosingSignFrame", &ShopItem::_choosingSignFrame);
    t.Field("_itemImage", &ShopItem::_itemImage);
    t.Field("_bgImg", &ShopItem::_bgImg);
    t.Field("_bgArr", &ShopItem::_bgArr);
    t.Method("OnClickItem", &ShopItem::OnClickItem);
}

namespace {
constexpr float kPictureBox = 180;
// A quick shake of the head: four swings of a few degrees, back upright after 0.24 s.
constexpr float kWobbleDegrees = 7;
constexpr float kWobbleSwingSeconds = 0.06f;
// Keep this even: the Yoyo swings go 0 to 7, 7 to 0, 0 to 7, 7 to 0 degrees, and an odd count
// would leave the card tilted.
constexpr int kWobbleSwings = 4;

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->SetActive(on);
}
}  // namespace

void ShopItem::SetupShopItem(int id) {
    _id = id;
    if (engine::Image* bg = _bgImg.get(); bg && !_bgArr.empty()) bg->SetSprite(_bgArr[static_cast<size_t>(id) % _bgArr.size()]);
    // Odd cards carry the highlight's badge on the other side of the card. (The template keeps the
    // highlight active, so the badge has been laid out once and keeps this move.)
    if (engine::Transform* frame = _choosingSignFrame.get(); frame && id % 2 == 1) {
        // A second setup of the same card would mirror it back, so a card is set up once.
        engine::Vec3 p = frame->localPosition();
        frame->SetLocalPosition({-p.x, p.y, p.z});
    }
    SetImgItem();
    // Comes before SelectItem, which sets the padlock from _isUnlocked.
    SetItemState();
    SelectItem(false);
}

void ShopItem::SetImgItem() {
    engine::Image* picture = _itemImage.get();
    ShopPopup* shop = UIManager::Instance()->shopPopup();
    // An _id of -1, the value before setup, turns into a huge size_t and is rejected here too.
    if (!picture || !shop || static_cast<size_t>(_id) >= shop->_thumbnailArr.size()) return;
    const engine::Sprite* sprite = shop->_thumbnailArr[static_cast<size_t>(_id)];
    picture->SetSprite(sprite);
    picture->transform().SetLocalScale({1, 1, 1});
    if (!sprite) return;
    engine::Vec2 size = sprite->size;
    // The longer side becomes 180 and the other keeps the proportion: 300 by 200 gives 180 by 120,
    // 200 by 300 gives 120 by 180.
    engine::Vec2 fitted = size.x > size.y ? engine::Vec2{kPictureBox, kPictureBox * size.y / size.x}
                                          : engine::Vec2{kPictureBox * size.x / size.y, kPictureBox};
    picture->rectTransform()->SetSizeDelta(fitted);
}

void ShopItem::SetItemState() {
    _isUnlocked = UserData::Instance()->IsBrushUnlocked(_id);
    SetActive(_lockSign, !_isUnlocked);
    SetItemAlpha(1);
}

void ShopItem::SelectItem(bool isSelect) {
    SetItemAlpha(1);
    SetActive(_lockSign, !_isUnlocked);
    SetActive(_choosingSign, isSelect);
}

// Borrows the sign that marks the chosen design, so ShopPopup clears the chosen card's sign before
// the highlight runs.
void ShopItem::ShowUnlockProgress(bool isTurn) { SetActive(_choosingSign, isTurn); }

void ShopItem::OnClickItem() {
    if (!_isUnlocked) {
        Refuse();
        return;
    }
    if (ShopPopup* shop = UIManager::Instance()->shopPopup()) shop->SelectShopItem(this);
}

void ShopItem::Refuse() {
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::REFUSE, 1);
    engine::Transform& card = transform();
    // A tap during a wobble stops it and sets the card upright, so the new swings do not start
    // from a half-turned angle.
    _wobble.Kill();
    card.SetLocalEulerAngles({0, 0, 0});
    _wobble = engine::DOLocalRotate(gameObject().world().System<engine::TweenManager>(), card, kWobbleDegrees,
                                    kWobbleSwingSeconds)
                  .SetLoops(kWobbleSwings, engine::LoopType::Yoyo);
    // Real time, as the card's button answers: the shop may sit over a paused game.
    _wobble.SetUpdate(true);
}

void ShopItem::SetItemAlpha(float alpha) {
    engine::Image* picture = _itemImage.get();
    if (!picture) return;
    engine::Color c = picture->color();
    c.a = alpha;
    picture->SetColor(c);
}
