#pragma once
// The stand-in's consent dialog, drawn over everything while the game waits: first a check that a
// grown-up is answering (a sum of two single digits typed on a keypad, so a child tapping at random
// passes one time in a hundred; a wrong answer asks a new sum), then the question itself. It takes
// every touch and the back key until it is answered.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace sdk {

class ConsentCard final : public engine::Component {
    COMPONENT_TYPE(ConsentCard)
public:
    // `onAnswer` runs once, with true when the grown-up agreed, as the card goes.
    static ConsentCard* Open(engine::World& world, std::function<void(bool agreed)> onAnswer);

    bool checkPassed() const { return checkPassed_; }
    void OnDestroy() override;

private:
    void Build();
    void NewSum();
    void TypeDigit(int digit);
    void Answer(bool agreed);

    std::function<void(bool)> onAnswer_;
    int sum_ = 0;
    std::string typed_;
    bool checkPassed_ = false;
    engine::Ref<engine::GameObject> check_;
    engine::Ref<engine::GameObject> question_;
    engine::Ref<engine::Text> sumText_;
    engine::Ref<engine::Text> typedText_;
};

}  // namespace sdk
