#pragma once
// A short message that pops, rises and fades, then removes itself. It runs in real time, so it
// plays while an ad or the consent form has paused the game.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Toast final : public engine::Component {
    COMPONENT_TYPE(Toast)
public:
    float _duration = 3;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    // Shows a message's picture, when it has one, beside the text; hidden otherwise (scene-set).
    engine::Ref<engine::Image> _icon;

    // `height`: how far it rises, in UI units; `time`: its lifetime in seconds.
    void ShowToast(const std::string& mess, float height, float time, const engine::Sprite* icon = nullptr);

private:
    engine::Routine DestroyAfter(float seconds);
};
