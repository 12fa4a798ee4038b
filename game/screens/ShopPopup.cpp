/*
 * Builds the shop's cards, sells random designs for coins and pays coins for watched ads.
 * SetupShop makes one card per thumbnail, and the thumbnail's index is the design's id.
 * UnlockRandom checks the price and starts the ShowUnlockRandom coroutine, which runs the
 * highlight, draws a winner, unlocks it and takes the coins. _isUnlocking is set for that whole
 * time and makes UnlockRandom, OnClickReward and OnClickBack do nothing. Code here that changes
 * coins or locks must then call UpdateCoinShop and SetupUnlockButton, since neither label nor
 * button refreshes itself.
 */
#include "game/screens/ShopPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/frame/UserData.h"
#include "game/screens/ShopItem.h"
#include "game/screens/UIManager.h"
#include "game/services/AdsManager.h"

DEFINE_COMPONENT(ShopPopup) {
    t.Inherit<Popup>();
    t.Field("_coinTxt", &ShopPopup::_coinTxt);
    t.Field("_shopItemPrf", &ShopPopup::_shopItemPrf);
    t.Field("_content", &ShopPopup::_content);
    t.Field("_popup", &ShopPopup::_popup);
    t.Field("_btnUnlock", &ShopPopup::_btnUnlock);
    t.Field("_listScroll", &ShopPopup::_listScroll);
    t.Field("_thumbnailArr", &ShopPopup::_thumbnailArr);
    t.Field("_unlockBtnSpriteArr", &ShopPopup::_unlockBtnSpriteArr);
    t.Method("UnlockRandom", &ShopPopup::UnlockRandom);
    t.Method("OnClickReward", &ShopPopup::OnClickReward);
    t.Method("OnClickBack", &ShopPopup::OnClickBack);
}

namespace {
constexpr int kItemsPerRow = 3;
constexpr int kHighlightPasses = 3;
constexpr float kHighlightStep = 0.1f;
constexpr float kTallScreen = 16.0f / 9.0f;
}  // namespace

// A 1536 by 2048 screen has a ratio of 1.33, below 1.78, and is scaled to 0.7; 1080 by 2400 gives
// 2.22 and keeps its scale.
void ShopPopup::Start() {
    // Less tall screens (tablets) show the whole shop smaller.
    if (static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) < kTallScreen)
        if (engine::Transform* body = _popup.get()) body->SetLocalScale({0.7f, 0.7f, 0.7f});
}

void ShopPopup::SetupShop() {
    _isUnlocking = false;
    UpdateCoinShop();
    engine::Transform* content = _content.get();
    if (content) {
        auto children = content->children();
        for (engine::Transform* child : children) gameObject().world().Destroy(&child->gameObject());
    }
    // References to the destroyed cards are dropped, since ScrollTo's row count and the search for
    // locked designs work on this list.
    _listShopItem.clear();
    int current = UserData::Instance()->CurrentBrushId();
    for (int id = 0; id < static_cast<int>(_thumbnailArr.size()) && _shopItemPrf && content; ++id) {
        engine::GameObject* obj = engine::ContentLoader::Instantiate(*_shopItemPrf, content);
        ShopItem* item = obj ? obj->GetComponent<ShopItem>() : nullptr;
        if (!item) continue;
        obj->transform().SetLocalScale({1, 1, 1});
        item->SetupShopItem(id);
        _listShopItem.emplace_back(item);
        if (id == current) SelectShopItem(item);
    }
    // Comes last because the button's state depends on the cards just built.
    SetupUnlockButton();
}

void ShopPopup::UpdateCoinShop() {
    if (engine::Text* coins = _coinTxt.get()) coins->SetText(std::to_string(UserData::Instance()->Coin()));
}

// Judged by the cards, not by the saved string: a save with more digits than designs, or fewer,
// must neither sell a design that is not there nor hide one that is.
bool ShopPopup::CheckAvailableUnlock() const {
    bool anyLocked = std::any_of(_listShopItem.begin(), _listShopItem.end(),
                                 [](const engine::Ref<ShopItem>& card) { return card && !card->_isUnlocked; });
    return anyLocked && UserData::Instance()->Coin() >= kUnlockPrice;
}

void ShopPopup::SetupUnlockButton() {
    engine::Button* button = _btnUnlock.get();
    if (!button) return;
    bool available = CheckAvailableUnlock();
    button->SetInteractable(available);
    size_t look = available ? 1 : 0;
    if (auto* image = button->GetComponent<engine::Image>(); image && look < _unlockBtnSpriteArr.size())
        image->SetSprite(_unlockBtnSpriteArr[look]);
}

void ShopPopup::SelectShopItem(ShopItem* itemShop) {
    if (!itemShop) return;
    UserData::Instance()->SetCurrentBrushId(itemShop->_id);
    _selectedShopItem = itemShop;
    for (auto& card : _listShopItem)
        if (ShopItem* c = card.get()) c->SelectItem(c == itemShop);
    ScrollTo(*itemShop);
}

void ShopPopup::ScrollTo(const ShopItem& shopItem) {
    engine::ScrollRect* scroll = _listScroll.get();
    // Fewer than three cards give zero rows, and the return below avoids dividing by that.
    int rows = static_cast<int>(_listShopItem.size()) / kItemsPerRow;
    if (!scroll || rows == 0) return;
    int row = shopItem._id / kItemsPerRow;
    engine::Vec2 position = scroll->normalizedPosition();
    // With 12 cards there are 4 rows: design 0 gives 1, and design 7, in row 2, gives 0.5.
    position.y = std::fabs(1.0f - static_cast<float>(row) / static_cast<float>(rows));
    scroll->SetNormalizedPosition(position);
}

void ShopPopup::UnlockRandom() {
    if (_isUnlocking || !CheckAvailableUnlock()) return;
    _isUnlocking = true;
    if (engine::Button* button = _btnUnlock.get()) button->SetInteractable(false);
    // The running highlight uses the same sign as the chosen card, so that one is cleared first;
    // SelectShopItem lights the winner's at the end.
    if (ShopItem* selected = _selectedShopItem.get()) selected->ShowUnlockProgress(false);
    StartCoroutine(ShowUnlockRandom());
}

engine::Routine ShopPopup::ShowUnlockRandom() {
    std::vector<engine::Ref<ShopItem>> candidates;
    for (auto& card : _listShopItem)
        if (card && !card->_isUnlocked) candidates.push_back(card);
    gameObject().world().random().Shuffle(candidates);
    const size_t count = candidates.size();
    for (int pass = 0; pass < kHighlightPasses; ++pass) {
        for (size_t i = 0; i < count; ++i) {
            if (ShopItem* lit = candidates[i].get()) lit->ShowUnlockProgress(true);
            // Adding count before subtracting keeps the unsigned index from wrapping below zero:
            // with four candidates, i = 0 gives 3, the card left lit by the previous pass.
            if (ShopItem* before = candidates[(i + count - 1) % count].get()) before->ShowUnlockProgress(false);
            co_await engine::WaitForSeconds(kHighlightStep);
        }
    }
    if (engine::Button* button = _btnUnlock.get()) button->SetInteractable(true);
    ShopItem* won = nullptr;
    // Drawn separately from the highlight, so the card lit last need not be the winner.
    // SelectShopItem, reached through UnlockItem, clears that leftover highlight.
    if (count > 0) won = candidates[static_cast<size_t>(gameObject().world().random().Range(0, static_cast<int>(count)))].get();
    // Coins pay for a design: no design unlocked, no coins taken.
    if (won) {
        UnlockItem(*won);
        UserData::Instance()->AddCoin(-kUnlockPrice);
    }
    UpdateCoinShop();
    // Overrides the plain enabling above: the button stays pressable only if another design is
    // locked and the remaining coins still suffice.
    SetupUnlockButton();
    _isUnlocking = false;
}

void ShopPopup::UnlockItem(ShopItem& shopItem) {
    SelectShopItem(&shopItem);
    // Written before SetItemState, which reads the unlock flag back from the player data; the
    // other order would leave the padlock on.
    UserData::Instance()->SetBrushUnlockStatus(shopItem._id, 1);
    shopItem.SetItemState();
    shopItem.SetImgItem();
}

void ShopPopup::OnClickReward() {
    if (_isUnlocking) return;
    AdsManager* ads = AdsManager::Instance.get();
    if (!ads) return;
    // However late the ad answers (the shop closed, or gone with the scene), it pays its 100 coins
    // once; a second answer to the same request is ignored.
    auto answered = std::make_shared<bool>(false);
    ads->ShowReward([self = engine::Ref<ShopPopup>(this), answered](bool success) {
        // The exchange returns the old value: false for the first answer, true for a repeat. The
        // flag is shared, so copies of the callback see the same one.
        if (std::exchange(*answered, true)) return;
        if (!success) {
            if (self) UIManager::Instance()->ShowNoAdsToast();
            return;
        }
        UserData::Instance()->AddCoin(kAdReward);
        // The coins are added above whether or not the shop still exists; only its label and
        // button need it.
        if (ShopPopup* shop = self.get()) {
            shop->UpdateCoinShop();
            shop->SetupUnlockButton();
        }
    });
}

void ShopPopup::OnClickBack() {
    if (!_isUnlocking) OnClickHide();
}
