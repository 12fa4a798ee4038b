/*
 * Dabs cream on a broken tooth at first touch and ticks it off the cream's own target list.
 */
#include "game/teeth/broken/Cream.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "game/frame/AudioManager.h"
#include "game/teeth/broken/BrokenTooth.h"

DEFINE_COMPONENT(Cream) {
    t.Inherit<InstrumentsController>();
    t.Field("_listBrokenTooth", &Cream::_listBrokenTooth);
}

void Cream::ReceiveSensor(engine::GameObject* obj, bool isGet) {
    auto* tooth = TouchedTooth<BrokenTooth>(obj);
    if (!tooth) return;
    _currentBrokenTooth = tooth;
    tooth->SetCream(this);
    // ShowEffectCream raises _isHasCream, so a second touch stops here and the tooth is treated
    // only once. The end of a touch is ignored too.
    if (tooth->_isHasCream || !isGet) return;
    AudioManager::Instance()->PlaySound(Configs::SOUND_INDEX::TOOTHPASTE, 1);
    tooth->ShowEffectCream();
    _listBrokenTooth.Treat(tooth, Room(), 0.4f);
}
