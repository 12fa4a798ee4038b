/*
 * Creates the popups once, keeps them hidden until asked for, throttles toasts and decides what
 * follows a loading screen. Awake builds the popups; Start begins the consent step and the loading
 * screen. The popup methods go through Show and then, where the popup has a setup method, fill it
 * from current data.
 */
#include "game/screens/UIManager.h"

#include <spdlog/spdlog.h>

#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "game/screens/Loading.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/Toast.h"
#include "game/screens/WarningPopup.h"
#include "game/services/ApplovinManager.h"
#include "game/services/UMPManager.h"

DEFINE_COMPONENT(UIManager) {
    t.Field("_toast", &UIManager::_toast);
    t.Field("_popupParent", &UIManager::_popupParent);
    t.Field("_noAdsIcon", &UIManager::_noAdsIcon);
}

// A prefab that cannot be loaded or instantiated, or that lacks the component, ends in an empty
// reference, and the matching show method then does nothing.
template <class T>
engine::Ref<T> UIManager::CreatePopup(const char* path) {
    std::string error;
    const engine::Prefab* prefab = engine::Resources::Get().Load<engine::Prefab>(path, &error);
    if (!prefab) {
        spdlog::error("{}", error);
        return {};
    }
    engine::GameObject* obj = engine::ContentLoader::Instantiate(*prefab, _popupParent.get());
    if (!obj) return {};
    T* popup = obj->GetComponent<T>();
    // Puts the popup in its hidden look while it is still active, ahead of the first fade-in.
    if (popup) popup->Reset();
    obj->SetActive(false);
    return popup;
}

void UIManager::Awake() {
    _settingPopup = CreatePopup<SettingPopup>("Popups/SettingPopup");
    _shopPopup = CreatePopup<ShopPopup>("Popups/ShopPopup");
    _ratingPopup = CreatePopup<RatingPopup>("Popups/RatingPopup");
    _warningPopup = CreatePopup<WarningPopup>("Popups/WarningPopup");
}

void UIManager::Start() {
    // Ads are initialized only from the consent callback; without a UMPManager this method does
    // not start them.
    if (UMPManager* consent = UMPManager::Instance.get())
        consent->InitUMP([] {
            if (ApplovinManager* ads = ApplovinManager::Instance()) ads->InitializeAppLovin();
        });
    Loading::Instance()->LoadingScreen(2, 3);
}

void UIManager::Show(Popup& popup) {
    popup.gameObject().SetActive(true);
    popup.transform().SetAsLastSibling();
    popup.OnFadeIn();
}

void UIManager::ShowSettingPopup() {
    if (SettingPopup* popup = _settingPopup.get()) {
        Show(*popup);
        popup->SetUpSettingPopup();
    }
}

void UIManager::ShowShopPopup() {
    if (ShopPopup* popup = _shopPopup.get()) {
        Show(*popup);
        popup->SetupShop();
    }
}

void UIManager::ShowRatingPopup() {
    if (RatingPopup* popup = _ratingPopup.get()) {
        Show(*popup);
        popup->SetupRating();
    }
}

void UIManager::ShowWarningPopup() {
    if (WarningPopup* popup = _warningPopup.get()) Show(*popup);
}

void UIManager::ShowToast(const std::string& message, const engine::Sprite* icon) {
    // A message arriving within 0.6 s of the last toast is dropped, not queued.
    if (!_allowToast || !_toast) return;
    engine::GameObject* obj = engine::ContentLoader::Instantiate(*_toast, &transform());
    if (!obj) return;
    obj->transform().SetLocalPosition({0, 0, 0});
    if (Toast* toast = obj->GetComponent<Toast>()) toast->ShowToast(message, 300, 3, icon);
    // Reached only once a toast object exists, so a failed creation does not block the next
    // message.
    _allowToast = false;
    StartCoroutine(CheckToast());
}

engine::Routine UIManager::CheckToast() {
    // Real time, so toasts are allowed again even while the game is paused.
    co_await engine::WaitForSecondsRealtime(0.6);
    _allowToast = true;
}

void UIManager::DoneLoading() {
    // The first call ends the start-up load; each later one starts a game.
    if (_isFirstLoad) {
        // A run launched straight into a treatment stays in it.
        if (!room.isPlaying()) room.ShowHomeUI();
        _isFirstLoad = false;
    } else {
        room.StartGame();
    }
}
