/*
 * Watches a running game and returns a sentence for the first promise to the child that is broken,
 * or an empty string. `Check` compares the present state with what it remembered from earlier
 * calls: where the instruments were, the coins and brushes, and since when the game has been
 * loading or standing still. It counts calls as frames, so it belongs in each frame of the run. On
 * the way it collects in `reached_` the screens, cards and treatment stages the run has come to.
 */
#include "tests/monkey/ChildPromises.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "game/frame/UserData.h"
#include "game/screens/Loading.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/SettingPopup.h"
#include "game/screens/ShopPopup.h"
#include "game/screens/UIManager.h"
#include "game/screens/WarningPopup.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/SceneController.h"
#include "game/treatment/TrashTray.h"
#include "sdk/ads/AdCard.h"
#include "sdk/consent/ConsentCard.h"

namespace {
// Positions are floats and the way back to the slot ends close to it, so they are compared with a
// margin and not for equality.
constexpr float kSlotTolerance = 1e-3f;  // world units

std::string Name(const InstrumentsController& i) {
    return i.gameObject().name + " (" + std::to_string(static_cast<int>(i.Type())) + ")";
}

// A popup that does not exist counts as not shown, so callers can pass the pointers on without
// testing them.
bool Shows(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
}  // namespace

// The place is noted first, so it is recorded even when a promise is broken there. The later
// checks are skipped after a failure and keep what they remembered from the last call that reached
// them.
std::string ChildPromises::Check(engine::World& world) {
    NoteWhere(world);
    std::string broken = CheckInstruments(world);
    if (broken.empty()) broken = CheckCoins();
    return broken.empty() ? CheckGoingOn(world) : broken;
}

std::string ChildPromises::CheckGoingOn(engine::World& world) {
    if (!SceneController::Exists()) return {};
    // Loading is timed by game time, standing still by unscaled time, because game time does not
    // advance while the time scale is 0.
    double now = world.time().time, real = world.time().unscaledTime;
    // -1 means no loading screen is up. The first call that sees one stores the time, later calls
    // measure from it, and a call without one starts over.
    if (!Shows(Loading::Instance())) loadingSince_ = -1;
    else if (loadingSince_ < 0) loadingSince_ = now;
    else if (now - loadingSince_ > kLoadingUpToSeconds)
        return "a loading screen has been up for " + std::to_string(now - loadingSince_) + " s";
    // While one of these cards or popups is up the game waits for a person, so it may stand still
    // for as long as it takes.
    bool waitsForAPerson = world.FindObjectOfType<sdk::AdCard>() || world.FindObjectOfType<sdk::ConsentCard>();
    if (UIManager::Exists()) {
        UIManager& ui = *UIManager::Instance();
        for (const engine::Component* popup : std::initializer_list<const engine::Component*>{ui.shopPopup(), ui.settingPopup(), ui.ratingPopup(), ui.warningPopup()})
            waitsForAPerson = waitsForAPerson || Shows(popup);
    }
    if (world.time().timeScale > 0 || waitsForAPerson) standingStillSince_ = -1;
    else if (standingStillSince_ < 0) standingStillSince_ = real;
    else if (real - standingStillSince_ > kStandStillUpToSeconds)
        return "the game has stood still for " + std::to_string(real - standingStillSince_) + " s with no card up";
    return {};
}

std::string ChildPromises::CheckInstruments(engine::World& world) {
    if (!SceneController::Exists()) return {};
    SceneController& scene = *SceneController::Instance();
    double now = world.time().time;
    bool fingerDown = world.System<engine::Input>().pointerHeld();
    const engine::Transform* bin = scene._trashTray ? &scene._trashTray->transform() : nullptr;
    // Built anew on each pass and put in place of the old map at the end, so instruments that are
    // gone drop out and their pointers are not kept as keys.
    std::map<const InstrumentsController*, Whereabouts> still;
    for (InstrumentsController* i : world.FindObjectsOfType<InstrumentsController>()) {
        // Placed in the mouth for good (an implant, a bracket) or thrown away (a dirty cotton pad):
        // no longer the tray's.
        if (!i->gameObject().CompareTag("Instrument") || (bin && i->transform().IsChildOf(bin))) continue;
        // Works on a copy. An instrument seen for the first time starts from the default values,
        // and the changes count once the copy is put into `still`.
        Whereabouts w = instruments_[i];
        engine::Vec3 at = i->transform().localPosition();
        bool held = scene.GetPickingInstrument() == i;
        if (!held) w.heldWithNoFinger = 0;
        if (held) {
            w.taken = true;
            w.lastHeldAt = now;
            // Counts calls in a row without a finger. One is allowed: the finger lifts and the
            // count is 1, then the drag ends and the count returns to 0. A second such call makes
            // it 2, and that is reported.
            w.heldWithNoFinger = fingerDown ? 0 : w.heldWithNoFinger + 1;
            // The release ends the drag in the frame after the finger lifts.
            if (w.heldWithNoFinger > 1) return Name(*i) + " is held with no finger down";
        } else if (i->_isOnTray) {
            // Until it is first taken, an instrument's place on the tray is its slot, updated on
            // each call so that a tray still moving into place does no harm. From then on the slot
            // is fixed and the instrument has to come back to it.
            if (!w.taken) w.slot = at;
            else if (engine::Vec3::Distance(at, w.slot) > kSlotTolerance)
                return Name(*i) + " is back on the tray away from its slot";
        } else if (!i->IsComplete() && now - w.lastHeldAt > kFlyBackSeconds) {
            // Reached when it is neither held nor on the tray, its work is not complete, and the
            // time for flying back has run out.
            return Name(*i) + " was let go of " + std::to_string(now - w.lastHeldAt) +
                   " s ago and is neither held, flying back nor in its slot";
        }
        still[i] = w;
    }
    instruments_ = std::move(still);
    return {};
}

std::string ChildPromises::CheckCoins() {
    if (!UserData::Exists()) return {};
    int coins = UserData::Instance()->Coin();
    std::string brushes = UserData::Instance()->BrushData();
    std::string broken;
    // The coins may drop only when the brush string changed since the last call, and then by
    // exactly the unlock price. A fall from 30 to 20 with the same string is reported. A negative
    // `coins_` means there is no earlier reading, so nothing is compared with it.
    if (coins < 0) broken = "the coins are " + std::to_string(coins);
    else if (coins_ >= 0 && coins < coins_ && brushes == brushes_)
        broken = "the coins dropped from " + std::to_string(coins_) + " to " + std::to_string(coins) + " with nothing bought";
    else if (coins_ >= 0 && coins < coins_ && coins_ - coins != ShopPopup::kUnlockPrice)
        broken = "a design cost " + std::to_string(coins_ - coins) + " coins";
    if (coins_ >= 0 && brushes != brushes_) reached_.insert("a design bought");
    // Remembered even after a failure, so one drop is reported once and not on each call that
    // follows.
    coins_ = coins;
    brushes_ = brushes;
    return broken;
}

std::string ChildPromises::Screen() {
    if (!SceneController::Exists()) return "start-up";
    switch (SceneController::Instance()->phase()) {
        case SceneController::Phase::Home: return "home";
        case SceneController::Phase::Treating: return "treatment";
        case SceneController::Phase::Ending: return "end of treatment";
        case SceneController::Phase::Reward: return "reward";
        case SceneController::Phase::Leaving: return "leaving";
    }
    // Reached only if the phase holds a value that none of the cases names.
    return "?";
}

void ChildPromises::NoteWhere(engine::World& world) {
    if (world.FindObjectOfType<sdk::ConsentCard>()) reached_.insert("consent card");
    if (auto* ad = world.FindObjectOfType<sdk::AdCard>()) reached_.insert(ad->rewarded() ? "rewarded ad" : "interstitial");
    reached_.insert(Screen());
    if (!SceneController::Exists()) return;
    SceneController& scene = *SceneController::Instance();
    if (Character* patient = scene._currentCharacter.get(); patient && scene.IsTreating()) {
        // Stages are counted from 1, so 0 means the current step was not found in the list and
        // nothing is noted. The third of five steps for patient 0 gives "patient 0 stage 3/5",
        // followed by the instrument's name if there is one.
        int stage = 0;
        for (size_t s = 0; s < patient->_listBigStep.size(); ++s)
            if (patient->_listBigStep[s].get() == patient->CurrentBigStep()) stage = static_cast<int>(s) + 1;
        if (stage > 0)
            reached_.insert("patient " + std::to_string(UserData::Instance()->CurrentCharIndex()) + " stage " +
                            std::to_string(stage) + "/" + std::to_string(patient->_listBigStep.size()) + (patient->CurrentInstrument() ? " " + patient->CurrentInstrument()->gameObject().name : std::string()));
    }
    if (UIManager::Exists()) {
        UIManager& ui = *UIManager::Instance();
        if (Shows(ui.shopPopup())) reached_.insert("shop");
        if (Shows(ui.settingPopup())) reached_.insert("settings");
        if (Shows(ui.ratingPopup())) reached_.insert("rating");
        if (Shows(ui.warningPopup())) reached_.insert("leave? warning");
    }
}
