/*
 * Builds an ad's controls once, then lets a clock decide when the close button appears and when
 * the reward is granted. Open stores the setup before building, because the layout reads it. Each
 * Update adds unscaled time, may grant the reward, handles the back key and refreshes the button
 * and status line. The button and the back key both end in Close, which applies the closing rule
 * itself.
 */
#include "sdk/ads/AdCard.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/i18n/Translator.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/CardCanvas.h"

namespace sdk {

DEFINE_COMPONENT(AdCard) {}

namespace {
constexpr engine::Color kBackdrop{0.13f, 0.14f, 0.18f, 1};
constexpr engine::Color kBadge{1.0f, 0.84f, 0.0f, 1};
constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr engine::Color kPaper{0.96f, 0.96f, 0.94f, 1};
constexpr engine::Color kCloseColor{0.35f, 0.36f, 0.42f, 1};
constexpr engine::Color kActionColor{0.16f, 0.45f, 0.86f, 1};
}  // namespace

AdCard* AdCard::Open(engine::World& world, Setup setup) {
    auto* card = CardCanvas::OpenModal<AdCard>(world, setup.rewarded ? "RewardedAdCard" : "InterstitialAdCard");
    card->setup_ = std::move(setup);
    card->Build();
    return card;
}

void AdCard::Build() {
    engine::GameObject& root = gameObject();
    // Full screen and opaque: every touch lands on the card.
    CardCanvas::Panel(root, "Backdrop", {}, kBackdrop);
    engine::GameObject& badge = CardCanvas::Panel(root, "Badge", {{0, 1}, {0, 1}, {40, -180}, {400, -40}}, kBadge)->gameObject();
    CardCanvas::Label(badge, "AdMark", {}, engine::Tr("Ad"), 72, kInk);

    engine::GameObject& paper = CardCanvas::Panel(root, "Paper", CardCanvas::Centred({0, 60}, {900, 1100}), kPaper)->gameObject();
    CardCanvas::Label(paper, "Title", {{0, 1}, {1, 1}, {40, -260}, {-40, -60}}, engine::Tr("Advertisement"), 100, kInk);
    CardCanvas::Label(paper, "Body", {{0, 0.35f}, {1, 0.75f}, {60, 0}, {-60, 0}},
                      engine::Tr("This is not part of the game.\nA grown-up may close it."), 56, kInk);
    CardCanvas::Label(paper, "Kind", {{0, 0.25f}, {1, 0.35f}, {40, 0}, {-40, 0}},
                      setup_.personalised ? engine::Tr("Personalised ad") : engine::Tr("Not personalised"), 44, kCloseColor);
    // Pressing this only reports the click: the card stays open, and each further press reports
    // again.
    CardCanvas::NewButton(paper, "LearnMore", {{0.2f, 0.05f}, {0.8f, 0.05f}, {0, 0}, {0, 150}}, engine::Tr("Learn more"), kActionColor,
                          [this] {
                              if (setup_.onClicked) setup_.onClicked();
                          });

    close_ = CardCanvas::NewButton(root, "Close", {{1, 1}, {1, 1}, {-340, -180}, {-40, -40}}, engine::Tr("Close"), kCloseColor,
                                   [this] { Close(); });
    status_ = CardCanvas::Label(root, "Status", {{0, 0}, {1, 0}, {40, 80}, {-40, 240}}, "", 64, kPaper);
    // Refreshing at once hides an interstitial's close button before the first Update.
    Refresh();
}

bool AdCard::closable() const { return setup_.rewarded || shown_ >= kCloseAfterSeconds; }

void AdCard::Update() {
    if (closed_) return;
    shown_ += gameObject().world().time().unscaledDeltaTime;
    if (setup_.rewarded && !rewardGranted_ && shown_ >= kRewardAfterSeconds) {
        // The flag goes up before the callback, so the reward is granted once however long the
        // card stays open.
        rewardGranted_ = true;
        if (setup_.onRewarded) setup_.onRewarded();
    }
    if (gameObject().world().System<engine::Input>().raw().back) Close();
    Refresh();
}

void AdCard::Refresh() {
    if (engine::Button* close = close_.get()) close->gameObject().SetActive(closable());
    engine::Text* status = status_.get();
    if (!status) return;
    // Rounds up, so a part of a second still shows as 1: with a total of 5 and 4.2 shown, the 0.8
    // left reads "1".
    auto secondsLeft = [this](double total) { return std::to_string(static_cast<int>(std::ceil(total - shown_))); };
    if (setup_.rewarded)
        status->SetText(rewardGranted_ ? engine::Tr("Reward granted") : engine::Tr("Reward in {}", secondsLeft(kRewardAfterSeconds)));
    else
        status->SetText(closable() ? "" : engine::Tr("Close in {}", secondsLeft(kCloseAfterSeconds)));
}

void AdCard::Close() {
    if (closed_ || !closable()) return;
    // Stops a second Close and any later Update, so onClosed runs at most once.
    closed_ = true;
    // Moved into a local so that the call after Destroy does not read the card's members.
    auto onClosed = std::move(setup_.onClosed);
    gameObject().world().Destroy(&gameObject());
    if (onClosed) onClosed();
}

// Gives up input capture held in this card's name, whichever way the card is destroyed.
void AdCard::OnDestroy() { gameObject().world().System<engine::Input>().ReleaseCapture(this); }

}  // namespace sdk
