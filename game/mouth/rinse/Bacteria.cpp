/*
 * Moves a germ back and forth between two points and wears down its health while it is sprayed.
 * Each leg starts the next on completion, and each damage tick starts another until health runs
 * out or DiscardGetDame stops it. Death reports to the spray, ends the movement and swaps the
 * living animation for the dying one.
 */
#include "game/mouth/rinse/Bacteria.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/mouth/rinse/WaterSpray.h"

DEFINE_COMPONENT(Bacteria) {
    t.Field("_leftPoint", &Bacteria::_leftPoint);
    t.Field("_rightPoint", &Bacteria::_rightPoint);
    t.Field("_anim", &Bacteria::_anim);
    t.Field("_deathAnim", &Bacteria::_deathAnim);
    t.Field("_health", &Bacteria::_health);
}

namespace {
constexpr int kDamagePerTick = 30;
constexpr double kDamageTick = 0.25;
}  // namespace

void Bacteria::Awake() {
    // Both ends are read once, so moving the points later doesn't change the path.
    if (engine::Transform* left = _leftPoint.get()) _leftPos = left->position();
    if (engine::Transform* right = _rightPoint.get()) _rightPos = right->position();
    if (engine::SkeletonAnimation* death = _deathAnim.get()) death->gameObject().SetActive(false);
    ShowAnim(false);
    transform().SetPosition(_leftPos);
    if (engine::SkeletonAnimation* anim = _anim.get()) anim->state().SetAnimation(0, "animation", true);
}

void Bacteria::ShowAnim(bool isShow) {
    if (engine::SkeletonAnimation* anim = _anim.get()) anim->gameObject().SetActive(isShow);
}

void Bacteria::BacteriaMoving() {
    engine::Vec3 target = _isMoveRight ? _rightPos : _leftPos;
    engine::World& world = gameObject().world();
    float seconds = world.random().Range(1.5f, 2.5f);
    engine::DOMove(world.System<engine::TweenManager>(), transform(), target, seconds).OnComplete([this] {
        // Turned first, because both calls below read the new direction.
        _isMoveRight = !_isMoveRight;
        Flip();
        BacteriaMoving();
    });
}

void Bacteria::Flip() {
    engine::Vec3 s = transform().localScale();
    // Going left negates the current x, so calls must alternate: 1 becomes -1, then 1 again.
    s.x = _isMoveRight ? std::abs(s.x) : -s.x;
    transform().SetLocalScale(s);
}

void Bacteria::GetDame(WaterSpray* waterSpray) {
    if (_isDeath) return;
    _waterSpray = waterSpray;
    // Repeated calls don't speed up the damage while a tick is pending.
    if (!_getTheDame.IsRunning()) _getTheDame = StartCoroutine(GetTheDame());
}

// Lost health stays lost, but the unfinished tick is dropped: 0.2 s of spraying does no harm.
void Bacteria::DiscardGetDame() {
    _getTheDame.Stop();
    _getTheDame = {};
}

engine::Routine Bacteria::GetTheDame() {
    co_await engine::WaitForSeconds(kDamageTick);
    // A health of 100 goes 70, 40, 10 and then below 0, so death comes after four ticks, about 1
    // s.
    _health -= kDamagePerTick;
    if (_health <= 0) {
        _health = 0;
        _getTheDame = {};
        BacteriaDie();
        co_return;
    }
    _getTheDame = StartCoroutine(GetTheDame());
}

void Bacteria::BacteriaDie() {
    AudioManager::Instance()->PlayVirusDiedSound();
    if (UserData::Instance()->IsVibration()) engine::Application::Vibrate();
    if (WaterSpray* spray = _waterSpray.get()) spray->HandleBacteria(this);
    _isDeath = true;
    // Without this, the move under way would complete and start another leg.
    gameObject().world().System<engine::TweenManager>().Kill(&transform());
    ShowAnim(false);
    if (engine::SkeletonAnimation* death = _deathAnim.get()) {
        death->gameObject().SetActive(true);
        death->state().SetAnimation(0, "animation", false);
    }
}
