#pragma once
// Owns the game's four popups and its toasts, and starts the game scene: consent first, and at the
// same time a loading screen that ends on the home screen (first time) or in a treatment.
#include <functional>
#include <string>

#include "engine/data/Prefab.h"
#include "engine/i18n/Translator.h"
#include "engine/render/Sprite.h"
#include "game/frame/Singleton.h"

class Popup;
class RatingPopup;
class SettingPopup;
class ShopPopup;
class Toast;
class WarningPopup;

class UIManager final : public Singleton<UIManager> {
    COMPONENT_TYPE(UIManager)
public:
    // What the screens ask of the treatment room, which sits above them and fills this in when it
    // starts: the home screen, a treatment, leaving it, and whether one is playing (until then,
    // nothing and no).
    struct Room {
        std::function<void()> ShowHomeUI = [] {};
        std::function<void()> StartGame = [] {};
        std::function<void()> BackHome = [] {};
        std::function<bool()> isPlaying = [] { return false; };
    };
    static Room room;

    const engine::Prefab* _toast = nullptr;
    engine::Ref<engine::Transform> _popupParent;
    // The ad mark crossed out, shown beside "no ads available!" for a child who cannot read it.
    const engine::Sprite* _noAdsIcon = nullptr;

    SettingPopup* settingPopup() const { return _settingPopup.get(); }
    ShopPopup* shopPopup() const { return _shopPopup.get(); }
    RatingPopup* ratingPopup() const { return _ratingPopup.get(); }
    WarningPopup* warningPopup() const { return _warningPopup.get(); }

    void Awake() override;
    void Start() override;

    void ShowSettingPopup();
    void ShowShopPopup();
    void ShowRatingPopup();
    void ShowWarningPopup();
    // At most one message per 0.6 s of real time; one asked for sooner is dropped.
    // `icon`, when given, shows beside the text.
    void ShowToast(const std::string& message, const engine::Sprite* icon = nullptr);
    // The answer of every ad button when no rewarded ad could be shown.
    void ShowNoAdsToast() { ShowToast(engine::Tr("no ads available!"), _noAdsIcon); }
    void DoneLoading();

private:
    template <class T>
    engine::Ref<T> CreatePopup(const char* path);
    static void Show(Popup& popup);
    engine::Routine CheckToast();

    bool _allowToast = true;
    bool _isFirstLoad = true;
    engine::Ref<SettingPopup> _settingPopup;
    engine::Ref<ShopPopup> _shopPopup;
    engine::Ref<RatingPopup> _ratingPopup;
    engine::Ref<WarningPopup> _warningPopup;
};

inline UIManager::Room UIManager::room;
