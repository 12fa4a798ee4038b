/*
 * Runs the room's loop between home screen and treatment, with _phase deciding which requests
 * count. StartGame picks a patient, clears the former one, brings in the new one and enters
 * Treating; LoadInstrument puts a stage on the tray. BackHome enters Leaving and cancels what is
 * scheduled; after a short wait DelayReset stops the room's tweens, removes the patient and shows
 * home with fresh cards. Delayed steps are kept as handles or Invoke names, so that leaving can
 * cancel them.
 */
#include "game/treatment/SceneController.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/AudioManager.h"
#include "game/frame/DataCenter.h"
#include "game/frame/UserData.h"
#include "game/screens/CharacterUI.h"
#include "game/screens/EndGameUI.h"
#include "game/screens/Loading.h"
#include "game/screens/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/procedure/InRoom.h"
#include "game/procedure/InstrumentsController.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/DoneStepEffect.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/Tray.h"
#include "game/treatment/TrashTray.h"
#include "game/treatment/SceneControllerParts.h"

using engine::Vec3;
using SOUND = Configs::SOUND_INDEX;
using scene_parts::SetActive;
using scene_parts::Tweens;

DEFINE_COMPONENT(SceneController) {
    t.Field("_characterParent", &SceneController::_characterParent);
    t.Field("_charUICont", &SceneController::_charUICont);
    t.Field("_tray", &SceneController::_tray);
    t.Field("_trashTray", &SceneController::_trashTray);
    t.Field("_homeUI", &SceneController::_homeUI);
    t.Field("_endTaskUI", &SceneController::_endTaskUI);
    t.Field("_logoImg", &SceneController::_logoImg);
    t.Field("_endGameUI", &SceneController::_endGameUI);
    t.Field("_charUIPrf", &SceneController::_charUIPrf);
    t.Field("_chair", &SceneController::_chair);
    t.Field("_lightOn", &SceneController::_lightOn);
    t.Field("_handTut", &SceneController::_handTut);
    t.Field("_handTutUI", &SceneController::_handTutUI);
    t.Field("_endGameStarEffect", &SceneController::_endGameStarEffect);
    t.Field("_blackMask", &SceneController::_blackMask);
    t.Field("_progressBar", &SceneController::_progressBar);
    // EndGame is scheduled and cancelled by this string, so it must match the Invoke and
    // CancelInvoke calls.
    t.Method("EndGame", &SceneController::EndGame);
    t.Method("OnClickBack", &SceneController::OnClickBack);
    t.Method("OnClickPlay", &SceneController::OnClickPlay);
    t.Method("OnClickSetting", &SceneController::OnClickSetting);
    t.Method("OnClickShop", &SceneController::OnClickShop);
    t.Method("BackHome", &SceneController::BackHome);
    t.Method("StartGame", &SceneController::StartGame);
    t.Method("ShowLightOn", &SceneController::ShowLightOn);
    t.Method("ShowBlackMask", &SceneController::ShowBlackMask);
}

namespace {
// Bounds the redraws for one card so that the random search ends whatever the draws; when all are
// used up, the last id drawn is taken as it is.
constexpr int kCardOfferRedraws = 101;
}  // namespace

void SceneController::Start() {
    // The step events name the instrument the patient is on.
    FirebaseManager::currentInstrumentType = [] {
        SceneController* scene = SceneController::Instance();
        Character* patient = scene ? scene->_currentCharacter.get() : nullptr;
        InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
        return current ? current->Type() : Configs::INSTRUMENT_TYPE::TOOTH_BRUSH;
    };
    UIManager::room = {[] { Instance()->ShowHomeUI(); }, [] { Instance()->StartGame(); },
                       [] { Instance()->BackHome(); }, [] { return Instance()->_isPlaying; }};
    _instrumentLayer = engine::ProjectSettings::Get().LayerMask({"Instrument"});
    // ZoomOut shrinks the chair and does not enlarge it again. StartGame puts this scale back, or
    // the chair would be at 0.7 of its size after one treatment and 0.49 after two.
    if (engine::Transform* chair = _chair.get()) _defaultChairScale = chair->localScale();
    SetActive(_blackMask, false);
}

void SceneController::StartGame() {
    int index = PatientToTreat();
    // Returning here leaves the home screen up and the play count as it was.
    if (index < 0) return;
    SetActive(_lightOn, true);
    ShowHandTut(false);
    SetActive(_homeUI, false);
    if (engine::Transform* chair = _chair.get()) chair->SetLocalScale(_defaultChairScale);
    LoadCharacter(index);
    UserData* user = UserData::Instance();
    // Ends the fixed first-time cards of InitCharId. The play count raised next is what holds back
    // the break screen during the first treatment.
    user->SetIsFirstOpen(false);
    user->AddPlayTime(1);
    _isPlaying = true;
    _phase = Phase::Treating;
}

int SceneController::PatientToTreat() {
    const auto& templates = DataCenter::Instance()->GetCharacter();
    // Rejects negative numbers, numbers past the end and empty entries alike. With five templates,
    // the first of them empty, a stored 7 yields patient 1, which is then stored in its place.
    auto exists = [&templates](int i) { return i >= 0 && static_cast<size_t>(i) < templates.size() && templates[static_cast<size_t>(i)]; };
    UserData* user = UserData::Instance();
    int stored = user->CurrentCharIndex();
    if (exists(stored)) return stored;
    for (int i = 0; static_cast<size_t>(i) < templates.size(); ++i) {
        if (!exists(i)) continue;
        spdlog::warn("No patient number {}: patient {} is treated instead", stored, i);
        user->SetCurrentCharIndex(i);
        return i;
    }
    spdlog::error("No patient to treat");
    return -1;
}

// The index is used without a check, so it must come from PatientToTreat.
void SceneController::LoadCharacter(int index) {
    AudioManager::Instance()->PlayMusic(1);
    if (FirebaseManager* analytics = FirebaseManager::Instance.get()) {
        analytics->LogGame_StartPlayingTime();
        analytics->LogGame_StartModel(index);
    }
    ResetGame();
    engine::GameObject* patient = engine::ContentLoader::Instantiate(*DataCenter::Instance()->GetCharacter()[static_cast<size_t>(index)]);
    if (!patient) return;
    _currentCharacter = patient->GetComponent<Character>();
    // Before the patient starts: its first step may already reach the room.
    InRoom::BringIn(*patient, *this);
    if (engine::Transform* parent = _characterParent.get()) patient->transform().SetParent(parent, true);
}

// Destroys every child of the parent, not just the current patient, so nothing that must outlast a
// treatment may be placed there.
void SceneController::ResetGame() {
    engine::Transform* parent = _characterParent.get();
    if (!parent || parent->childCount() == 0) return;
    auto children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) gameObject().world().Destroy(&(*it)->gameObject());
    _currentCharacter.reset();
}

void SceneController::LoadInstrument(BigStep* bigStep) {
    CheckHandTut(3);
    if (engine::Transform* tray = _tray.get()) bigStep->transform().SetParent(tray, false);
    bigStep->InitStep();
    // The handle lets BackHome stop the delayed tray; without it, a stage loaded less than a
    // second before leaving would still raise the tray. Steps with _isHasOtherMachine set get no
    // automatic tray.
    if (!bigStep->_isHasOtherMachine) _delayShowTray = StartCoroutine(DelayShowTray());
}

engine::Routine SceneController::DelayShowTray() {
    co_await engine::WaitForSeconds(1);
    ShowTray(true, nullptr);
}

// Without a tray the callback is dropped, not called.
void SceneController::ShowTray(bool isShow, std::function<void()> callback) {
    if (engine::Transform* tray = _tray.get())
        if (Tray* t = tray->gameObject().GetComponent<Tray>()) t->Show(isShow, std::move(callback));
}

void SceneController::ShowTrashTray(bool isShow) {
    if (TrashTray* bin = _trashTray.get()) bin->Show(isShow);
}

void SceneController::ShowHomeUI() {
    _phase = Phase::Home;
    AudioManager::Instance()->PlayMusic(0);
    SetActive(_homeUI, true);
    // Rebuilt on each showing of home, so the cards take the patient finished last into account.
    LoadCharacterUI();
    if (EndGameUI* reward = _endGameUI.get()) reward->gameObject().SetActive(false);
    SetupHandTutUI();
}

void SceneController::LoadCharacterUI() {
    engine::Transform* cards = _charUICont.get();
    if (!cards) return;
    auto old = cards->children();
    for (engine::Transform* card : old) {
        // Stops the card's tween first, so that it is not left moving a card that is being
        // destroyed.
        if (CharacterUI* ui = card->gameObject().GetComponent<CharacterUI>()) ui->KillTween();
        gameObject().world().Destroy(&card->gameObject());
    }
    if (!_charUIPrf) return;
    for (int id : InitCharId()) {
        engine::GameObject* card = engine::ContentLoader::Instantiate(*_charUIPrf, cards);
        if (!card) continue;
        if (CharacterUI* ui = card->GetComponent<CharacterUI>()) ui->SetupCharUI(id);
        card->transform().SetLocalScale({1, 1, 1});
    }
}

std::vector<int> SceneController::InitCharId() {
    engine::Random& random = gameObject().world().random();
    // The upper bound is excluded, giving 2 or 3. The draw is made even when the first-time cards
    // are returned.
    int count = random.Range(2, 4);
    if (UserData::Instance()->IsFirstOpen()) return {0, 1};
    int patients = static_cast<int>(DataCenter::Instance()->GetCharacter().size());
    // With few patients, no more cards than patients the child may pick: never one shown twice.
    int last = UserData::Instance()->LastCharacterDone();
    // With three patients, patient 1 done last and a draw of 3, two cards remain: 0 and 2. A
    // single patient who was done last gives no card; a last of -1 takes nothing off.
    count = std::min(count, patients - (last >= 0 && last < patients ? 1 : 0));
    std::vector<int> ids;
    for (int place = 0; place < count; ++place) {
        int id = random.Range(0, patients);
        // The cap on count leaves a free id for each place, so a redraw can succeed.
        for (int redraw = 0; redraw < kCardOfferRedraws && CheckDuplicateCharId(ids, id); ++redraw) id = random.Range(0, patients);
        ids.push_back(id);
    }
    return ids;
}

bool SceneController::CheckDuplicateCharId(const std::vector<int>& idList, int needCheckId) const {
    if (needCheckId == UserData::Instance()->LastCharacterDone()) return true;
    return std::find(idList.begin(), idList.end(), needCheckId) != idList.end();
}

void SceneController::OnClickPlay() { Loading::Instance()->LoadingScreen(2, 3); }
void SceneController::OnClickSetting() { UIManager::Instance()->ShowSettingPopup(); }
void SceneController::OnClickShop() { UIManager::Instance()->ShowShopPopup(); }

void SceneController::ShowDoneStepEffect(Vec3 pos, int index) {
    AudioManager::Instance()->PlaySound(SOUND::STAR_EFF, 1);
    const auto& effects = DataCenter::Instance()->_doneStepEffect;
    // Sound and vibration do not depend on the index; only the star needs an existing effect.
    if (index >= 0 && static_cast<size_t>(index) < effects.size() && effects[static_cast<size_t>(index)]) {
        if (engine::GameObject* star = engine::ContentLoader::Instantiate(*effects[static_cast<size_t>(index)])) {
            star->transform().SetPosition(pos);
            if (auto* effect = star->GetComponent<DoneStepEffect>()) effect->ShowEffect();
        }
    }
    if (UserData::Instance()->IsVibration()) engine::Application::Vibrate();  // a short 60 ms buzz on phones; a shake of the window here
}

void SceneController::OnClickBack() {
    if (!IsTreating()) return;
    DiscardHandTut();
    SetActive(_blackMask, false);
    // This only asks: the phase stays Treating, so the treatment goes on behind the warning until
    // BackHome.
    UIManager::Instance()->ShowWarningPopup();
}

// Confirmed while the treatment runs; once its last step is done it is finished and the warning
// only closes.
void SceneController::BackHome() {
    if (!IsTreating()) return;
    _isPlaying = false;
    // Set before the cleanup: from here a second BackHome or an EndGame returns at once.
    _phase = Phase::Leaving;
    spdlog::info("Treatment of patient {} left", UserData::Instance()->CurrentCharIndex());
    StopTreatmentSchedule();
    DiscardHandTut();
    _pickingInstrument.reset();
    if (TrashTray* bin = _trashTray.get()) bin->ResetObj();
    if (engine::Transform* tray = _tray.get())
        if (Tray* t = tray->gameObject().GetComponent<Tray>()) t->ResetObj();
    StartCoroutine(DelayReset());
}

void SceneController::StopTreatmentSchedule() {
    _delayShowTray.Stop();
    // This call is scheduled on the patient, so it is cancelled there and not on the room.
    if (Character* patient = _currentCharacter.get()) patient->CancelInvoke("EndGameEffect");
    // Killing the zoom and cancelling EndGame cover two different moments: EndGame is scheduled
    // only when the zoom has completed.
    _sequence.Kill();
    CancelInvoke("EndGame");
    if (engine::GameObject* burst = _endGameStarBurst.get()) gameObject().world().Destroy(burst);
}

engine::Routine SceneController::DelayReset() {
    co_await engine::WaitForSeconds(0.7);
    // The tweens go before ResetGame destroys the patient they may be moving.
    KillRoomTweens();
    _endTaskSequence.Kill();
    SetActive(_endTaskUI, false);
    AudioManager::Instance()->StopSfxSound();
    // The abandoned patient goes now, and with it whatever its teeth still had running.
    ResetGame();
    ShowHomeUI();
    UserData* user = UserData::Instance();
    // Leaving the very first treatment shows no advertisement: the play count is 1 and no patient
    // is done (-1). A second start or one finished patient is enough to ask for it.
    if (user->PlayTime() > 1 || user->LastCharacterDone() != -1)
        if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial(nullptr, false);
}

void SceneController::KillRoomTweens() {
    auto& tweens = Tweens();
    auto place = [](const auto& ref) -> engine::Transform* {
        auto* part = ref.get();
        return part ? &part->transform() : nullptr;
    };
    // The helper turns a component or object reference into its transform, or null when it is
    // unset; null parts are skipped.
    for (engine::Transform* part : {_characterParent.get(), _tray.get(), place(_trashTray), _chair.get(), place(_lightOn),
                                    place(_blackMask), _handTut.get(), place(_progressBar)})
        if (part) tweens.KillUnder(*part);
    // The handles _sequence and _endTaskSequence are not killed here; on leaving,
    // StopTreatmentSchedule and DelayReset take care of them.
    _handTutSequency.Kill();
}

void SceneController::ShowLightOn(bool isShow) { SetActive(_lightOn, isShow); }
void SceneController::ShowBlackMask(bool isShow) { SetActive(_blackMask, isShow); }
