#include "game/autoplay/AutoPlayer.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/OrthoView.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "game/autoplay/GrownUp.h"
#include "game/screens/Popup.h"
#include "game/frame/LaunchOptions.h"
#include "game/services/ApplovinManager.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/procedure/HandGesture.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

using engine::Vec3;

namespace {
constexpr double kSettleSeconds = 0.3;  // a child waits until the tray has stopped moving
// World units per second: a child's pace in a window, brisk headless where nobody watches.
float HandSpeed() { return engine::Application::options().headless ? 12.0f : 3.5f; }
constexpr float kRubRadius = 0.12f;
constexpr double kGiveUpSeconds = 60;
constexpr double kRetrySeconds = 2.0;  // rubbing without effect this long: lift and try again
constexpr double kLookSeconds = 0.6;  // real time a button must show before the bot taps it
constexpr double kHiddenSeconds = 2.0;  // real time a button found covered is left alone
// What the bot taps, most urgent first: take or decline the ad, close a popup, pick a patient.
constexpr const char* kTakeAd = "OnClickReward";
// A popup's Back (the shop's close button) is the only Back the bot taps: the room's asks to leave.
constexpr const char* kTapOrder[] = {"OnClickNoThanks", "OnClickClose", "OnClickBack", "OnClickCancel", "OnClickCharUI"};
constexpr const char* kPopupBack = "OnClickBack";
constexpr int kRewardedAdEvery = 2;  // treatments

SceneController* FindScene(engine::World& world) {
    return SceneController::Exists() ? SceneController::Instance() : world.FindObjectOfType<SceneController>();
}
}  // namespace

AutoPlayer::AutoPlayer(engine::World& world) : world_(world) {
    // Created after the input system, so its end-of-frame step comes after the input's reset.
    engine::Input& input = engine::Input::Get();
    // Taking over from a child whose finger is still down: it lifts first.
    if (input.raw().held) input.Release(input.pointerPosition());
}

AutoPlayer::~AutoPlayer() {
    if (SceneController* scene = hooked_ ? FindScene(world_) : nullptr)
        scene->onTreatmentFinished.Remove(this, &AutoPlayer::OnTreatmentFinished);
}

void AutoPlayer::OnTreatmentFinished() {
    ++finished_;
    spdlog::info("Autoplay: treatment {} finished", finished_);
}

bool AutoPlayer::Home(SceneController& scene) const {
    engine::GameObject* home = scene._homeUI.get();
    return home && home->activeInHierarchy();
}

void AutoPlayer::Step(engine::FramePhase phase) {
    if (phase != engine::FramePhase::EndOfFrame) return;
    SceneController* scene = FindScene(world_);
    if (!scene) {
        // Content without a treatment room never moves on: the watchdog still ends the run.
        Watch(nullptr, -1);
        return;
    }
    if (!hooked_) {
        scene->onTreatmentFinished.Add(this, &AutoPlayer::OnTreatmentFinished);
        hooked_ = true;
        lastProgressAt_ = world_.time().time;
    }
    if (releasePending_) {
        Point(pointer_, false, true);
        releasePending_ = false;
        return;
    }
    if (engine::Button* button = GrownUp::ButtonToTap(world_)) {
        if (state_ == State::Holding) LetGo();
        Tap(*button);
        return;
    }
    // A card still counting down: a grown-up waits for it, touching nothing.
    if (world_.System<engine::Input>().captured()) return;
    Character* patient = scene->_currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    ProgressBar* bar = scene->_progressBar.get();
    Watch(current, bar ? bar->percent() : finished_);
    if (state_ == State::Holding) {
        Hold(current);
        return;
    }
    // Home, with no advertisement left over it.
    if (finished_ >= LaunchOptions::Get().treatments && Home(*scene) && !world_.System<engine::Input>().captured()) {
        spdlog::info("Autoplay: done after {} frames", world_.time().frameCount);
        engine::Application::Quit(0);
        return;
    }
    if (engine::Button* button = ButtonToTap()) {
        Tap(*button);
        return;
    }
    aimed_.reset();
    if (current && !Home(*scene)) Wait(current);
}

bool AutoPlayer::WantsRewardedAd() const {
    return finished_ % kRewardedAdEvery == 0 && rewardedAdTakenAt_ != finished_ && ApplovinManager::Exists() &&
           ApplovinManager::Instance()->MAX_RewardedAdLoaded;
}

engine::Button* AutoPlayer::ButtonToTap() {
    // The buttons are looked up again only when the scene changed.
    if (world_.sceneVersion() != buttonsVersion_ || !buttonsFound_) {
        buttons_.clear();
        for (engine::Button* b : world_.FindObjectsOfType<engine::Button>()) buttons_.emplace_back(b);
        buttonsVersion_ = world_.sceneVersion();
        buttonsFound_ = true;
    }
    double now = world_.time().unscaledTime;
    std::erase_if(hidden_, [now](const Hidden& h) { return !h.button || h.until <= now; });
    auto hidden = [this](const engine::Button* b) {
        return std::any_of(hidden_.begin(), hidden_.end(), [b](const Hidden& h) { return h.button.get() == b; });
    };
    std::vector<const char*> order(std::begin(kTapOrder), std::end(kTapOrder));
    if (WantsRewardedAd()) order.insert(order.begin(), kTakeAd);
    for (const char* method : order) {
        std::vector<engine::Button*> choices;
        for (const auto& ref : buttons_) {
            engine::Button* b = ref.get();
            if (!b || !b->IsInteractable() || hidden(b)) continue;
            for (const auto& call : b->onClick())
                if (call.method == method && (call.method != kPopupBack || dynamic_cast<Popup*>(call.target.get())))
                    choices.push_back(b);
        }
        if (choices.empty()) continue;
        engine::Button* kept = aimed_.get();
        if (!kept || std::find(choices.begin(), choices.end(), kept) == choices.end())
            return choices[static_cast<size_t>(choices_.Range(0, static_cast<int>(choices.size())))];
        // The one raycast: is the button about to be tapped the one on top there?
        if (now - aimedSince_ < kLookSeconds || OnTop(*kept)) return kept;
        hidden_.push_back({kept, now + kHiddenSeconds});
        aimed_.reset();
        return nullptr;
    }
    return nullptr;
}

bool AutoPlayer::OnTop(engine::Button& button) {
    engine::Vec3 at = button.transform().position();
    engine::Graphic* hit = world_.System<engine::CanvasSystem>().Raycast({at.x, at.y});
    return hit && hit->transform().IsChildOf(&button.transform());
}

void AutoPlayer::Tap(engine::Button& button) {
    double now = world_.time().unscaledTime;
    if (aimed_.get() != &button) {
        // Look first: popups and screens animate in before they listen.
        aimed_ = &button;
        aimedSince_ = now;
        return;
    }
    if (now - aimedSince_ < kLookSeconds) return;
    for (const auto& call : button.onClick())
        if (call.method == kTakeAd) rewardedAdTakenAt_ = finished_;
    engine::Vec3 at = button.transform().position();
    // UI objects sit in screen pixels: the press goes straight there.
    engine::Input::Get().Press({at.x, at.y});
    pointer_ = engine::OrthoView::Current().ScreenToWorld({at.x, at.y});
    releasePending_ = true;
    aimed_.reset();
    lastProgressAt_ = world_.time().time;
}

void AutoPlayer::Watch(InstrumentsController* current, float progress) {
    double now = world_.time().time;
    if (current != lastInstrument_ || progress != lastPercent_) {
        lastProgressAt_ = now;
        lastInstrument_ = current;
        lastPercent_ = progress;
    }
    if (now - lastProgressAt_ > kGiveUpSeconds)
        engine::Application::Fail("Autoplay made no progress for 60 seconds of game time");
}

void AutoPlayer::Wait(InstrumentsController* current) {
    double now = world_.time().time;
    std::optional<HandGesture> gesture = FindScene(world_)->CurrentGesture();
    if (!gesture) return;
    if (Vec3::Distance(gesture->from, lastSeen_) > 1e-4f) {
        lastSeen_ = gesture->from;
        stillSince_ = now;
        return;
    }
    if (now - stillSince_ < kSettleSeconds || !current->gameObject().activeInHierarchy()) return;
    // A child takes only what it can see: a stage still waiting below the screen is not there yet.
    if (!OnScreen(gesture->from)) return;
    pointer_ = gesture->from;
    pickedAt_ = now;
    step_ = current;
    leg_ = 0;
    motion_ = gesture->motion;
    state_ = State::Holding;
    Point(pointer_, true, false);
}

bool AutoPlayer::OnScreen(Vec3 world) {
    engine::Vec2 at = engine::OrthoView::Current().WorldToScreen({world.x, world.y});
    return at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(engine::Screen::width()) &&
           at.y <= static_cast<float>(engine::Screen::height());
}

void AutoPlayer::LetGo() {
    Point(pointer_, false, true);
    state_ = State::Waiting;
    stillSince_ = world_.time().time;
}

void AutoPlayer::Hold(InstrumentsController* current) {
    SceneController* scene = FindScene(world_);
    InstrumentsController* held = scene->GetPickingInstrument();
    std::optional<HandGesture> gesture = scene->CurrentGesture();
    // The press missed or the step moved on: let go and look again.
    if (!held || current != step_.get() || !gesture) return LetGo();
    if (gesture->motion != motion_) {
        // What the hand shows changed under the finger (something picked up to carry away): follow it.
        motion_ = gesture->motion;
        leg_ = 0;
    }
    bool rubbing = motion_ == HandGesture::Motion::DragAndRub;
    // Done, or rubbing for a while with nothing changing: a child lifts the instrument and looks again.
    if (rubbing && (held->IsComplete() || world_.time().time - std::max(lastProgressAt_, pickedAt_) > kRetrySeconds))
        return LetGo();
    std::vector<Vec3> legs = gesture->Waypoints();
    Vec3 target = legs[std::min(leg_, legs.size() - 1)];
    float step = HandSpeed() * world_.time().deltaTime;
    Vec3 to = target - pointer_;
    float distance = to.Length();
    if (distance > kRubRadius * 2) {
        pointer_ = distance <= step ? target : pointer_ + to * (step / distance);
    } else if (leg_ + 1 < legs.size()) {
        ++leg_;
    } else if (rubbing) {
        double t = world_.time().time * 9.0;
        pointer_ = target + Vec3{kRubRadius * static_cast<float>(std::cos(t)), kRubRadius * 0.6f * static_cast<float>(std::sin(t)), 0};
    } else if (distance > 0) {
        pointer_ = target;  // the last leg ends exactly where the hand's does, then the finger lifts
    } else {
        return LetGo();
    }
    Point(pointer_, false, false);
}

void AutoPlayer::Point(Vec3 world, bool press, bool release) {
    engine::Vec2 screen = engine::OrthoView::Current().WorldToScreen({world.x, world.y});
    auto& input = engine::Input::Get();
    if (press)
        input.Press(screen);
    else if (release)
        input.Release(screen);
    else
        input.Move(screen);
}
