/*
 * Clears the stars when the popup opens, lights as many as the player pressed, then closes.
 * UIManager fades the popup in first and calls SetupRating after it. A press goes through
 * OnClickRate, and only an amount of exactly five continues to OpenStoreAfterCheck, where opening
 * the page waits for the check to call back.
 */
#include "game/screens/RatingPopup.h"

#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "game/screens/DoctorSlide.h"
#include "game/screens/GrownUpCheck.h"
#include "game/services/AdsManager.h"

DEFINE_COMPONENT(RatingPopup) {
    t.Inherit<Popup>();
    t.Field("_starOnArr", &RatingPopup::_starOnArr);
    t.Field("_doctorImg", &RatingPopup::_doctorImg);
    t.Field("_packageId", &RatingPopup::_packageId);
    t.Field("_grownUpCheck", &RatingPopup::_grownUpCheck);
    t.Method("OnClickRate", &RatingPopup::OnClickRate);
    t.Method("OnClickClose", &RatingPopup::OnClickClose);
}

namespace {
constexpr int kStoreRating = 5;
}

void RatingPopup::SetupRating() {
    for (auto& star : _starOnArr)
        if (engine::GameObject* s = star.get()) s->SetActive(false);
    if (engine::Transform* doctor = _doctorImg.get()) SlideDoctorIn(*doctor);
}

void RatingPopup::OnClickRate(int amount) {
    // A second star while the popup closes would ask twice.
    if (!_isAllowClick) return;
    // An amount of 3 lights indexes 0 to 2; the size test keeps a larger amount inside the array.
    for (int i = 0; i < amount && i < static_cast<int>(_starOnArr.size()); ++i)
        if (engine::GameObject* s = _starOnArr[static_cast<size_t>(i)].get()) s->SetActive(true);
    OnClickHide();
    if (amount == kStoreRating) OpenStoreAfterCheck();
}

void RatingPopup::OnClickClose() { OnClickHide(); }

void RatingPopup::OpenStoreAfterCheck() {
    // Created under this popup's parent on the first five-star press, then reused for as long as
    // the reference holds.
    if (!_check && _grownUpCheck)
        if (engine::GameObject* obj = engine::ContentLoader::Instantiate(*_grownUpCheck, transform().parent()))
            _check = obj->GetComponent<GrownUpCheck>();
    GrownUpCheck* check = _check.get();
    if (!check) return;
    // The link is built now and held by the callback, which therefore needs nothing from this
    // popup.
    check->Ask([link = StoreLink()] {
        // Marked only when the page really opens: the return from it must not bring an ad.
        if (AdsManager* ads = AdsManager::Instance.get()) ads->_isRating = true;
        engine::Application::OpenURL(link);
    });
}
