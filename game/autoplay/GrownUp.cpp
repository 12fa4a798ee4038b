/*
 * Finds the card now in the scene and returns the one button on it to tap, without pressing
 * anything itself. A consent card is dealt with before an advertisement. Nothing is remembered
 * between calls: how far the typing has got is read back from the card's own text, so the caller
 * asks again after each tap.
 */
#include "game/autoplay/GrownUp.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdCard.h"
#include "sdk/consent/ConsentCard.h"

engine::Button* GrownUp::ButtonToTap(engine::World& world) {
    // A missing path, an inactive object and an object without a Button all come back as null.
    auto button = [](engine::Component& card, const std::string& path) -> engine::Button* {
        engine::Transform* t = card.transform().Find(path);
        return t && t->gameObject().activeInHierarchy() ? t->gameObject().GetComponent<engine::Button>() : nullptr;
    };
    if (auto* consent = world.FindObjectOfType<sdk::ConsentCard>()) {
        if (consent->checkPassed()) return button(*consent, "Consent/Agree");
        // A grown-up reads the sum and types it, one digit after the other.
        engine::Transform* question = consent->transform().Find("Check/Question");
        auto* text = question ? question->gameObject().GetComponent<engine::Text>() : nullptr;
        int a = 0, b = 0;
        if (!text || std::sscanf(text->text().c_str(), "%d + %d", &a, &b) != 2) return nullptr;
        std::string answer = std::to_string(a + b);
        engine::Transform* typed = consent->transform().Find("Check/Typed");
        auto* typedText = typed ? typed->gameObject().GetComponent<engine::Text>() : nullptr;
        // The question "7 + 5" makes the answer "12": while no digit shows, Digit1 is returned,
        // and once the text starts with a digit, Digit2. For "3 + 4" the single 7 is enough, and
        // the next call returns null.
        size_t done = typedText && std::isdigit(static_cast<unsigned char>(typedText->text()[0])) ? 1 : 0;
        return done < answer.size() ? button(*consent, std::string("Check/Digit") + answer[done]) : nullptr;
    }
    if (auto* ad = world.FindObjectOfType<sdk::AdCard>()) {
        if (ad->rewarded() && !ad->rewardGranted()) return nullptr;
        return button(*ad, "Close");
    }
    return nullptr;
}
