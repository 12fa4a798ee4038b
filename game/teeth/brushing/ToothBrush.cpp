/*
 * Brushes dirty teeth and keeps foam and sound in step with the work. StartWork registers the
 * brush on the tooth, ticks thin the dirt, and the cleaned tooth calls DisableEffect and
 * HandleDirtyTooth. Foam is switched with a delay through ShowEffect, which follows the shared
 * flag _isFoaming.
 */
#include "game/teeth/brushing/ToothBrush.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/teeth/brushing/DirtyTooth.h"

DEFINE_COMPONENT(ToothBrush) {
    t.Inherit<InstrumentsController>();
    t.Field("_bubbleEffect", &ToothBrush::_bubbleEffect);
    t.Field("_listDirtyTooth", &ToothBrush::_listDirtyTooth);
    t.Field("_spriteArr", &ToothBrush::_spriteArr);
}

void ToothBrush::Start() {
    size_t look = UserData::Instance()->CurrentBrushLook();
    // A look beyond the sprite list leaves the brush with the sprite it has.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>(); sprite && look < _spriteArr.size())
        sprite->SetSprite(_spriteArr[look]);
    if (engine::GameObject* foam = _bubbleEffect.get()) foam->SetActive(_isFoaming);
}

bool ToothBrush::CanWork(engine::GameObject* target) const {
    DirtyTooth* dirty = TouchedTooth<DirtyTooth>(target);
    return dirty && !dirty->_isDone;
}

void ToothBrush::StartWork(engine::GameObject* target) {
    TouchedTooth<DirtyTooth>(target)->_toothBrush = this;
    _isFoaming = true;
    AudioManager::Instance()->PlaySfxSound(Configs::SOUND_INDEX::BRUSH, 1);
    onDisableEffect.Add(this, &ToothBrush::DisableEffect);
    StartCoroutine(ShowEffect(true));
}

void ToothBrush::StopWork() {
    AudioManager::Instance()->StopSfxSound();
    DisableEffect();
}

void ToothBrush::WorkTick(engine::GameObject* target) { TouchedTooth<DirtyTooth>(target)->GetBrushTooth(); }

engine::Routine ToothBrush::ShowEffect(bool isShow) {
    co_await engine::WaitForSeconds(isShow ? 0.1 : 0.2);
    // The flag is read after the wait, not isShow, so the latest wish wins. If brushing stops and
    // resumes 0.15 s later, the pending switch-off wakes at 0.2 s and leaves the foam on.
    if (engine::GameObject* foam = _bubbleEffect.get()) foam->SetActive(_isFoaming);
}

void ToothBrush::DisableEffect() {
    _isFoaming = false;
    onDisableEffect.Remove(this, &ToothBrush::DisableEffect);
    StartCoroutine(ShowEffect(_isFoaming));
}

void ToothBrush::HandleDirtyTooth(DirtyTooth* tooth) {
    AudioManager::Instance()->StopSfxSound();
    _listDirtyTooth.Treat(tooth, Room(), 0.4f);
}
