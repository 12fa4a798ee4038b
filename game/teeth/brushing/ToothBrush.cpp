#include "game/teeth/brushing/ToothBrush.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/frame/UserData.h"
#include "game/teeth/brushing/DirtyTooth.h"
#include "game/teeth/TargetList.h"

DEFINE_COMPONENT(ToothBrush) {
    t.Inherit<InstrumentsController>();
    t.Field("_bubbleEffect", &ToothBrush::_bubbleEffect);
    t.Field("_listDirtyTooth", &ToothBrush::_listDirtyTooth);
    t.Field("_spriteArr", &ToothBrush::_spriteArr);
}

void ToothBrush::Start() {
    _totalDirtyTooth = static_cast<int>(_listDirtyTooth.size());
    size_t look = UserData::Instance()->CurrentBrushLook();
    if (auto* sprite = GetComponent<engine::SpriteRenderer>(); sprite && look < _spriteArr.size())
        sprite->SetSprite(_spriteArr[look]);
    if (engine::GameObject* foam = _bubbleEffect.get()) foam->SetActive(_isWorking);
}

void ToothBrush::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    auto* dirty = ToothController::Touched<DirtyTooth>(obj, Configs::TOOTH_TYPE::DIRTY);
    if (!dirty) return;
    _currentDirtyTooth = dirty;
    dirty->_toothBrush = this;
    if (dirty->_isDone) return;
    _isWorking = isGet;
    AudioManager* audio = AudioManager::Instance();
    if (isGet) {
        audio->PlaySfxSound(Configs::SOUND_INDEX::BRUSH, 1);
        onDisableEffect.Add(this, &ToothBrush::DisableEffect);
        StartCoroutine(ShowEffect(true));
        _brushTheTeeth.Stop();
        _brushTheTeeth = StartCoroutine(Brush());
    } else {
        audio->StopSfxSound();
        onDisableEffect.Remove(this, &ToothBrush::DisableEffect);
        StartCoroutine(ShowEffect(false));
        _brushTheTeeth.Stop();
        _brushTheTeeth = {};
    }
}

engine::Routine ToothBrush::Brush() {
    co_await engine::WaitForSeconds(0.1);
    DirtyTooth* tooth = _currentDirtyTooth.get();
    if (!tooth) co_return;
    tooth->GetBrushTooth();
    if (!tooth->_isDone && _isPicking) _brushTheTeeth = StartCoroutine(Brush());
}

engine::Routine ToothBrush::ShowEffect(bool isShow) {
    co_await engine::WaitForSeconds(isShow ? 0.1 : 0.2);
    if (engine::GameObject* foam = _bubbleEffect.get()) foam->SetActive(_isWorking);
}

void ToothBrush::DisableEffect() {
    _isWorking = false;
    onDisableEffect.Remove(this, &ToothBrush::DisableEffect);
    StartCoroutine(ShowEffect(_isWorking));
}

void ToothBrush::HandleDirtyTooth(DirtyTooth* tooth) {
    AudioManager::Instance()->StopSfxSound();
    TreatTarget(_listDirtyTooth, tooth, _totalDirtyTooth, 0.4f);
}

engine::Vec3 ToothBrush::GetTargetPos() { return LastTargetPos(_listDirtyTooth); }
