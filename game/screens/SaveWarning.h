#pragma once
// Tells a grown-up that the player's progress is not being kept: `_shown` (a small mark on the home
// screen, a sentence in the settings) is visible only while the save cannot be written, and
// `_sentence`, when there is one, says what is wrong. Both go once a write succeeds.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class SaveWarning final : public engine::Component {
    COMPONENT_TYPE(SaveWarning)
public:
    engine::Ref<engine::GameObject> _shown;
    engine::Ref<engine::Text> _sentence;

    void OnEnable() override;
    void Update() override;

private:
    void Show(bool cannotSave);

    bool _showing = false;
};
