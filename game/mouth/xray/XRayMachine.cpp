/*
 * Runs the X-ray step from the first pick to the scanner's exit. Picking lays the films over the
 * teeth, and Update then sets how much of each one shows by its distance from the window. When a
 * sensor touches the right spot, DoneThisStep takes the scanner out of the hand, and a chain of
 * callbacks carries on: move, shake, pause, leave. ExposeFilms reads the phase from _isDone,
 * _isPicking and _isFilmFaded. NextStep tells the room that the step is done, because Drop returns
 * early once _isComplete is set.
 */
#include "game/mouth/xray/XRayMachine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/World.h"
#include "engine/data/ContentLoader.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/procedure/ToothController.h"
#include "game/procedure/TreatmentRoom.h"

using engine::Vec3;

DEFINE_COMPONENT(XRayMachine) {
    t.Inherit<InstrumentsController>();
    t.Field("_mask", &XRayMachine::_mask);
    t.Field("_target", &XRayMachine::_target);
    t.Field("_pointer", &XRayMachine::_pointer);
    t.Field("_xrayFilm", &XRayMachine::_xrayFilm);
    t.Field("_listMarkedType", &XRayMachine::_listMarkedType);
    // EffectShake invokes NextStep by this string, so the two spellings must agree.
    t.Method("NextStep", &XRayMachine::NextStep);
}

namespace {
constexpr float kShakeAngle = 20;
constexpr int kExtraShakes = 7;  // after the first: eight cycles in all
constexpr float kSettleBeside = 0.45f;
// The window shows the teeth within this reach (world units), fading out over the next kFilmEdge.
constexpr float kWindowReach = 0.55f;
constexpr float kFilmEdge = 0.45f;
// Once at its spot, the picture spreads to the whole mouth in this time.
constexpr float kSpreadSeconds = 1.2f;
constexpr float kMouthReach = 3.5f;
constexpr float kMarkStays = 4.0f;  // seconds the red marks stay after the scanner leaves, until the next tray is up
}  // namespace

void XRayMachine::Update() {
    ExposeFilms();
    engine::Transform* target = _target.get();
    engine::Transform* pointer = _pointer.get();
    if (!target || !pointer) return;
    Vec3 to = target->position() - pointer->position();
    // With the arrow on the spot there is no direction to follow, and it keeps its last angle
    // instead of snapping upright.
    if (to.Length() < 1e-5f) return;
    // The arrow's up axis along the way to the spot.
    float degrees = std::atan2(-to.x, to.y) * 180.0f / std::numbers::pi_v<float>;
    // A spot straight above gives 0 degrees; one straight to the right, (1, 0), gives atan2(-1, 0)
    // = -90, a quarter turn clockwise.
    pointer->SetEulerAngles({0, 0, degrees});
}

void XRayMachine::OnPicked() { LayFilms(); }

void XRayMachine::LayFilms() {
    // Every pick comes through here, so films already laid must not be laid again.
    if (!_films.empty() || !_xrayFilm) return;
    engine::Transform* teeth = Room().Part(PatientPart::Teeth);
    if (!teeth) return;
    std::vector<ToothController*> all;
    float middle = 0;
    for (engine::Transform* child : teeth->children())
        if (auto* tooth = child->gameObject().GetComponent<ToothController>()) {
            all.push_back(tooth);
            middle += child->localPosition().y;
        }
    if (all.empty()) return;
    // The mean height divides the two rows even when their counts differ: three teeth at 1 and one
    // at -1 give 0.5, still between the rows.
    middle /= static_cast<float>(all.size());
    for (ToothController* tooth : all) {
        engine::GameObject* obj = engine::ContentLoader::Instantiate(*_xrayFilm, &tooth->transform());
        auto* film = obj ? obj->GetComponent<XRayFilm>() : nullptr;
        if (!film) continue;
        // The picture is drawn for the upper row, its roots up; the lower row shows it upside down.
        if (tooth->transform().localPosition().y < middle) obj->transform().SetLocalScale({1, -1, 1});
        film->SetSick(std::find(_listMarkedType.begin(), _listMarkedType.end(), tooth->ToothType()) != _listMarkedType.end());
        // Starts hidden; the next ExposeFilms decides what shows.
        film->Expose(0);
        _films.emplace_back(film);
    }
}

void XRayMachine::ExposeFilms() {
    // Once NextStep has started the fade, another Expose would bring the pictures back, so the
    // flag ends all updates.
    if (_films.empty() || _isFilmFaded) return;
    engine::GameObject* window = _mask.get();
    // Dropped before reaching its spot, the scanner shows nothing; films already at 0 are left
    // alone.
    if (!_isDone && !_isPicking) {
        for (const auto& film : _films)
            if (XRayFilm* f = film.get(); f && f->exposure() > 0) f->Expose(0);
        return;
    }
    Vec3 at = window ? window->transform().position() : transform().position();
    float reach = kWindowReach;
    // The time runs from the touch that set _isDone, so the spread overlaps the move beside the
    // spot. After 0.6 of the 1.2 seconds the reach is 0.55 + 2.95 * 0.5 = 2.025.
    if (_isDone) {
        _scanTime += gameObject().world().time().deltaTime;
        reach += (kMouthReach - kWindowReach) * engine::Clamp01(_scanTime / kSpreadSeconds);
    }
    for (const auto& film : _films) {
        XRayFilm* f = film.get();
        if (!f) continue;
        Vec3 to = f->transform().position() - at;
        // Depth is ignored. With a reach of 0.55, a tooth 0.55 away gives 1, one at 0.775 gives
        // 0.5 and one at 1.0 gives 0. Nearer teeth go above 1 and farther ones below 0, as nothing
        // is clamped here.
        float shown = 1 - (std::hypot(to.x, to.y) - reach) / kFilmEdge;
        // Held, the picture follows the window; scanned, a tooth once seen stays seen.
        f->Expose(_isDone ? std::max(shown, f->exposure()) : shown);
    }
}

void XRayMachine::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    // Only the start of a touch counts, and _isDone lets the scan begin just once.
    if (!isGet || !obj->CompareTag(WorksOn().tag) || _isDone) return;
    AudioManager* audio = AudioManager::Instance();
    audio->StopSfxSound();
    audio->PlaySound(Configs::SOUND_INDEX::SCANNER_DETECT, 1);
    DoneThisStep();
    Room().ShowDoneStepEffect(obj->transform().position(), 1);
}

void XRayMachine::DoneThisStep() {
    _isDone = true;
    // Makes Pick, Moving and Drop return early, so the finger still dragging can't move the
    // scanner and its release starts no flight back to the tray.
    _isComplete = true;
    TreatmentRoom& room = Room();
    if (engine::Transform* patient = room.Part(PatientPart::Body)) transform().SetParent(patient, true);
    room.ReleaseInstrument();
    gameObject().tag = "Untagged";
    gameObject().layer = 0;
    // Takes back the raise from Pick, which Drop will no longer undo. It must come before the
    // fixed order below: a renderer that is also in _listSpriteLayer would otherwise end at 90
    // instead of 100.
    ResetSortingOrder();
    if (auto* look = GetComponent<engine::SpriteRenderer>()) {
        look->SetSortingLayerName("Tooth");
        look->SetSortingOrder(100);
    }
    room.MoveProgress(1, 0.8f);
    if (engine::Transform* pointer = _pointer.get()) pointer->gameObject().SetActive(false);
    Vec3 spot = _target ? _target->position() : transform().position();
    engine::DOMove(gameObject().world().System<engine::TweenManager>(), transform(), {spot.x + kSettleBeside, spot.y, 0}, 0.5f)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] { EffectShake(); });
}

// Plays one cycle of 0.2 seconds and calls itself again from its own completion. _timeEffect
// counts the repeats from 0 to 7, so the eight cycles take 1.6 seconds before the scanner turns
// upright and waits another second.
void XRayMachine::EffectShake() {
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    _sequence.Append(engine::DOLocalRotate(tweens, transform(), -kShakeAngle, 0.1f).SetEase(engine::Ease::InQuart));
    _sequence.Append(engine::DOLocalRotate(tweens, transform(), kShakeAngle, 0.1f).SetEase(engine::Ease::OutQuart));
    _sequence.OnComplete([this] {
        if (_timeEffect < kExtraShakes) {
            ++_timeEffect;
            EffectShake();
            return;
        }
        auto& tw = gameObject().world().System<engine::TweenManager>();
        engine::DOLocalRotate(tw, transform(), 0, 0.1f).SetEase(engine::Ease::OutQuart).OnComplete([this] {
            Invoke("NextStep", 1);
        });
    });
}

void XRayMachine::NextStep() {
    if (engine::GameObject* mask = _mask.get()) mask->SetActive(false);
    _isFilmFaded = true;
    for (const auto& film : _films)
        if (XRayFilm* f = film.get()) f->Fade(kMarkStays);
    _sequence.Kill();
    auto& tweens = gameObject().world().System<engine::TweenManager>();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    // Both tweens start at 0, so the scanner fades while it rises.
    if (auto* look = GetComponent<engine::SpriteRenderer>()) _sequence.Insert(0, engine::DOFade(tweens, *look, 0, 1));
    _sequence.Insert(0, engine::DOLocalMoveY(tweens, transform(), transform().localPosition().y + 3, 1));
    _sequence.OnComplete([this] {
        // Reported only after the scanner has left, so the room doesn't move on while it is still
        // in view.
        Room().DoneSmallStep();
        gameObject().SetActive(false);
    });
}

// This class keeps no target list, so the base version would give its fallback point every time.
Vec3 XRayMachine::GetTargetPos() {
    engine::Transform* target = _target.get();
    return target ? target->position() : Vec3{1, 1, 1};
}

std::optional<HandGesture> XRayMachine::Gesture() {
    std::vector<engine::Vec3> tut = GetTutPos();
    return HandGesture{tut[0], tut[1], HandGesture::Motion::DragAndDrop};
}

// Runs on each Moving call; the sound is stopped by Drop or by reaching the spot.
void XRayMachine::OnMoved() { AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::SCANNER, 1); }
