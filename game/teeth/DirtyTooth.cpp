/*
 * Washes a tooth by lowering the dirt sprite's alpha by 0.1 a call, so full dirt takes about ten.
 * When none is left, DoneWash marks the tooth done, hands it to the brush and shows the step
 * effect.
 */
#include "game/teeth/DirtyTooth.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/teeth/ToothBrush.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(DirtyTooth) {
    t.Inherit<ToothController>();
    t.Field("_dirty", &DirtyTooth::_dirty);
}

void DirtyTooth::GetBrushTooth() {
    engine::SpriteRenderer* dirt = _dirty.get();
    if (!dirt) return;
    engine::Color c = dirt->color();
    float alpha = c.a - 0.1f;
    if (alpha <= 0) {
        DoneWash();
        // Clamped so that the sprite is not given a negative alpha.
        alpha = 0;
    }
    c.a = alpha;
    dirt->SetColor(c);
}

void DirtyTooth::DoneWash() {
    _isDone = true;
    if (ToothBrush* brush = _toothBrush.get()) {
        brush->DisableEffect();
        brush->HandleDirtyTooth(this);
    }
    DiscardLight();
    SceneController::Instance()->ShowDoneStepEffect(transform().position(), 2);
}
