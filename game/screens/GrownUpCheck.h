#pragma once
// Stands between the game and anything that leaves it (the store page): a sum whose two-digit
// answer must be typed on a keypad. A child tapping at random passes one time in a hundred, and a
// wrong answer closes the check.
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/screens/Popup.h"

class GrownUpCheck final : public Popup {
    COMPONENT_TYPE(GrownUpCheck)
public:
    engine::Ref<engine::Text> _questionTxt;
    engine::Ref<engine::Text> _answerTxt;

    // Opens with a new sum; `onPassed` runs once, after the right answer, when the check has closed.
    void Ask(std::function<void()> onPassed);
    void OnClickDigit(int digit);
    void OnClickClose();

private:
    void ShowTyped();

    int _answer = 0;
    std::string _typed;
    std::function<void()> _onPassed;
};
