#pragma once
// One to five stars after the third finished treatment; five stars lead, past a grown-up check,
// to the game's page in the store.
#include <string>
#include <vector>

#include "engine/data/Prefab.h"
#include "game/screens/Popup.h"

class GrownUpCheck;

class RatingPopup final : public Popup {
    COMPONENT_TYPE(RatingPopup)
public:
    std::vector<engine::Ref<engine::GameObject>> _starOnArr;
    engine::Ref<engine::Transform> _doctorImg;
    // The application's package identifier in the store (a build setting).
    std::string _packageId;
    const engine::Prefab* _grownUpCheck = nullptr;

    void SetupRating();
    // `amount`: 1 to 5, the star pressed.
    void OnClickRate(int amount);
    void OnClickClose();

    std::string StoreLink() const { return "market://details?id=" + _packageId; }

private:
    void OpenStoreAfterCheck();

    engine::Ref<GrownUpCheck> _check;
};
