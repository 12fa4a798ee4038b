/*
 * Asks a sum and judges it once two digits are typed. Ask keeps the caller's action and opens the
 * popup; OnClickDigit fills `_typed`, and the second digit either runs that action after the
 * closing animation or drops it. Taps are ignored while `_isAllowClick` is false, that is, while
 * the popup is moving.
 */
#include "game/screens/GrownUpCheck.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"

DEFINE_COMPONENT(GrownUpCheck) {
    t.Inherit<Popup>();
    t.Field("_questionTxt", &GrownUpCheck::_questionTxt);
    t.Field("_answerTxt", &GrownUpCheck::_answerTxt);
    t.Method("OnClickDigit", &GrownUpCheck::OnClickDigit);
    t.Method("OnClickClose", &GrownUpCheck::OnClickClose);
}

namespace {
constexpr size_t kAnswerDigits = 2;
}

void GrownUpCheck::Ask(std::function<void()> onPassed) {
    _onPassed = std::move(onPassed);
    gameObject().SetActive(true);
    transform().SetAsLastSibling();
    OnFadeIn();
    // Both terms are single digits and the sum has two, so the answer takes two taps.
    engine::Random& random = gameObject().world().random();
    int a = random.Range(3, 10);
    // The lower bound keeps the sum at 10 or more: a = 3 allows b from 7 to 9, a = 9 allows 1 to
    // 9.
    int b = random.Range(10 - a, 10);
    _answer = a + b;
    if (engine::Text* question = _questionTxt.get())
        question->SetText(std::to_string(a) + " + " + std::to_string(b) + " = ?");
    _typed.clear();
    ShowTyped();
}

void GrownUpCheck::OnClickDigit(int digit) {
    if (!_isAllowClick || digit < 0 || digit > 9 || _typed.size() >= kAnswerDigits) return;
    _typed += static_cast<char>('0' + digit);
    ShowTyped();
    if (_typed.size() < kAnswerDigits) return;
    if (std::stoi(_typed) != _answer) {
        _onPassed = nullptr;
        OnClickHide();
        return;
    }
    // Moved out of the member before closing, so an action that calls Ask again does not have its
    // new one erased.
    auto passed = std::move(_onPassed);
    _onPassed = nullptr;
    OnHide([passed = std::move(passed)] {
        if (passed) passed();
    });
}

void GrownUpCheck::OnClickClose() {
    if (!_isAllowClick) return;
    _onPassed = nullptr;
    OnClickHide();
}

void GrownUpCheck::ShowTyped() {
    engine::Text* shown = _answerTxt.get();
    if (!shown) return;
    std::string text;
    for (size_t i = 0; i < kAnswerDigits; ++i) {
        if (i > 0) text += ' ';
        // Digits not typed yet show as underscores: after a 1 the text is "1 _".
        text += i < _typed.size() ? _typed[i] : '_';
    }
    shown->SetText(text);
}
