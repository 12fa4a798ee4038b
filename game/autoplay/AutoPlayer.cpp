#include "game/autoplay/AutoPlayer.h"

#include <cmath>
#include <spdlog/spdlog.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/OrthoView.h"
#include "game/frame/LaunchOptions.h"
#include "game/teeth/InstrumentsController.h"
#include "game/treatment/Character.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/SceneController.h"

using engine::Vec3;

namespace {
constexpr double kSettleSeconds = 0.3;  // a child waits until the tray has stopped moving
// World units per second: a child's pace in a window, brisk headless where nobody watches.
float HandSpeed() { return engine::Application::options().headless ? 12.0f : 3.5f; }
constexpr float kRubRadius = 0.12f;
constexpr double kGiveUpSeconds = 60;

SceneController* FindScene(engine::World& world) {
    return SceneController::Exists() ? SceneController::Instance() : world.FindObjectOfType<SceneController>();
}
}  // namespace

AutoPlayer::AutoPlayer(engine::World& world) : world_(world) {
    // Created after the input system, so its end-of-frame step comes after the input's reset.
    engine::Input::Get();
}

AutoPlayer::~AutoPlayer() {
    if (SceneController* scene = hooked_ ? FindScene(world_) : nullptr)
        scene->onTreatmentFinished.Remove(this, &AutoPlayer::OnTreatmentFinished);
}

void AutoPlayer::OnTreatmentFinished() {
    ++finished_;
    spdlog::info("Autoplay: treatment {} finished", finished_);
    if (finished_ >= LaunchOptions::Get().treatments) engine::Application::Quit(0);
}

void AutoPlayer::Step(engine::FramePhase phase) {
    if (phase != engine::FramePhase::EndOfFrame) return;
    SceneController* scene = FindScene(world_);
    if (!scene) return;
    if (!hooked_) {
        scene->onTreatmentFinished.Add(this, &AutoPlayer::OnTreatmentFinished);
        hooked_ = true;
        lastProgressAt_ = world_.time().time;
    }
    Character* patient = scene->_currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    ProgressBar* bar = scene->_progressBar.get();
    Watch(current, bar ? bar->percent() : 0);
    if (!current) return;
    if (state_ == State::Waiting)
        Wait(current);
    else
        Hold(current);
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
    Vec3 at = current->GetTutPos()[0];
    if (Vec3::Distance(at, lastSeen_) > 1e-4f) {
        lastSeen_ = at;
        stillSince_ = now;
        return;
    }
    if (now - stillSince_ < kSettleSeconds || !current->gameObject().activeInHierarchy()) return;
    pointer_ = at;
    held_ = current;
    state_ = State::Holding;
    Point(pointer_, true, false);
}

void AutoPlayer::Hold(InstrumentsController* current) {
    SceneController* scene = FindScene(world_);
    InstrumentsController* held = held_.get();
    if (held != current || scene->GetPickingInstrument() != held) {
        // The press missed or the step moved on: let go and look again.
        Point(pointer_, false, true);
        state_ = State::Waiting;
        stillSince_ = world_.time().time;
        return;
    }
    if (held->IsComplete()) {
        Point(pointer_, false, true);
        state_ = State::Waiting;
        stillSince_ = world_.time().time;
        return;
    }
    Vec3 target = held->GetTutPos()[1];
    float step = HandSpeed() * world_.time().deltaTime;
    Vec3 to = target - pointer_;
    float distance = to.Length();
    if (distance > kRubRadius * 2) {
        pointer_ = distance <= step ? target : pointer_ + to * (step / distance);
    } else {
        double t = world_.time().time * 9.0;
        pointer_ = target + Vec3{kRubRadius * static_cast<float>(std::cos(t)), kRubRadius * 0.6f * static_cast<float>(std::sin(t)), 0};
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
