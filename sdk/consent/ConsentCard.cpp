/*
 * Shows a modal card with two panels under one root, of which one is active at a time: a sum to
 * solve, then the consent question. Build creates both up front. Digit taps go through TypeDigit,
 * which on a full answer either draws a new sum or swaps the panels. The two answer buttons go
 * through Answer, which removes the card and then calls the handler. checkPassed_ divides the two
 * steps: TypeDigit ignores taps once it is set, Answer until it is.
 */
#include "sdk/consent/ConsentCard.h"

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/CardCanvas.h"

namespace sdk {

DEFINE_COMPONENT(ConsentCard) {}

namespace {
constexpr size_t kAnswerDigits = 2;
constexpr engine::Color kBackdrop{0.93f, 0.94f, 0.96f, 1};
constexpr engine::Color kInk{0.12f, 0.13f, 0.16f, 1};
constexpr engine::Color kKey{0.3f, 0.33f, 0.4f, 1};
constexpr engine::Color kAgree{0.12f, 0.5f, 0.3f, 1};
constexpr engine::Color kRefuse{0.45f, 0.45f, 0.5f, 1};
}  // namespace

ConsentCard* ConsentCard::Open(engine::World& world, std::function<void(bool agreed)> onAnswer) {
    auto* card = CardCanvas::OpenModal<ConsentCard>(world, "ConsentCard");
    card->onAnswer_ = std::move(onAnswer);
    card->Build();
    return card;
}

void ConsentCard::Build() {
    engine::GameObject& root = gameObject();
    CardCanvas::Panel(root, "Backdrop", {}, kBackdrop);
    CardCanvas::Label(root, "Title", {{0, 1}, {1, 1}, {40, -300}, {-40, -80}}, engine::Tr("For a grown-up"), 96, kInk);

    // A fully transparent panel that only groups this step, so one SetActive call hides all of it.
    engine::GameObject& check = CardCanvas::Panel(root, "Check", {}, {0, 0, 0, 0})->gameObject();
    check_ = &check;
    CardCanvas::Label(check, "Ask", {{0, 1}, {1, 1}, {60, -520}, {-60, -320}},
                      engine::Tr("Please answer to choose how this game may show ads."), 52, kInk);
    sumText_ = CardCanvas::Label(check, "Question", {{0, 1}, {1, 1}, {60, -700}, {-60, -540}}, "", 110, kInk);
    typedText_ = CardCanvas::Label(check, "Typed", {{0, 1}, {1, 1}, {60, -850}, {-60, -710}}, "", 100, kKey);
    // A phone keypad: 1 2 3 / 4 5 6 / 7 8 9 / 0.
    for (int digit = 0; digit <= 9; ++digit) {
        // Column is index % 3 and row index / 3, so 0 takes index 10: the middle of the fourth
        // row, at x 0 and y -750.
        int index = digit == 0 ? 10 : digit - 1;
        engine::Vec2 centre{(static_cast<float>(index % 3) - 1) * 260, -150 - static_cast<float>(index / 3) * 200};
        CardCanvas::NewButton(check, "Digit" + std::to_string(digit), CardCanvas::Centred(centre, {220, 160}),
                              std::to_string(digit), kKey, [this, digit] { TypeDigit(digit); }, 84);
    }

    engine::GameObject& question = CardCanvas::Panel(root, "Consent", {}, {0, 0, 0, 0})->gameObject();
    question_ = &question;
    CardCanvas::Label(question, "Body", {{0, 0.4f}, {1, 0.82f}, {80, 0}, {-80, 0}},
                      engine::Tr("This game is free because it shows ads.\n\nMay it show ads, and may its ad partners use "
                                 "data from this device to choose them?\n\nThe player may be a child: ads stay suitable "
                                 "for children either way."),
                      52, kInk);
    CardCanvas::NewButton(question, "Agree", CardCanvas::Centred({0, -380}, {700, 170}), engine::Tr("Agree"), kAgree,
                          [this] { Answer(true); });
    CardCanvas::NewButton(question, "Refuse", CardCanvas::Centred({0, -600}, {700, 170}), engine::Tr("No ads"), kRefuse,
                          [this] { Answer(false); });
    question.SetActive(false);
    // Comes after the labels exist, since it writes the sum and the blanks into them.
    NewSum();
}

void ConsentCard::NewSum() {
    engine::Random& random = gameObject().world().random();
    // Both terms single digits with a two-digit sum, so the answer takes two taps.
    int a = random.Range(3, 10);
    // The lower bound keeps the sum at 10 or more: a = 3 gives b from 7 to 9, a = 9 gives b from 1
    // to 9.
    int b = random.Range(10 - a, 10);
    sum_ = a + b;
    typed_.clear();
    if (engine::Text* text = sumText_.get()) text->SetText(std::to_string(a) + " + " + std::to_string(b) + " = ?");
    if (engine::Text* text = typedText_.get()) text->SetText("_ _");
}

void ConsentCard::TypeDigit(int digit) {
    if (checkPassed_ || typed_.size() >= kAnswerDigits) return;
    typed_ += static_cast<char>('0' + digit);
    if (engine::Text* text = typedText_.get()) text->SetText(typed_.size() == 1 ? typed_ + " _" : typed_);
    if (typed_.size() < kAnswerDigits) return;
    // typed_ holds exactly two digit characters here, so stoi cannot throw. "07" reads as 7 and
    // matches no sum.
    if (std::stoi(typed_) != sum_) {
        NewSum();
        return;
    }
    checkPassed_ = true;
    if (engine::GameObject* check = check_.get()) check->SetActive(false);
    if (engine::GameObject* question = question_.get()) question->SetActive(true);
}

void ConsentCard::Answer(bool agreed) {
    if (!checkPassed_ || !onAnswer_) return;
    // The handler moves to a local so that the call below does not touch the destroyed card.
    // Setting the member to null makes a second tap stop at the check above.
    auto onAnswer = std::move(onAnswer_);
    onAnswer_ = nullptr;
    gameObject().world().Destroy(&gameObject());
    onAnswer(agreed);
}

void ConsentCard::OnDestroy() { gameObject().world().System<engine::Input>().ReleaseCapture(this); }

}  // namespace sdk
