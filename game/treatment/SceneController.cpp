#include "game/treatment/SceneController.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "engine/data/ContentLoader.h"
#include "engine/data/ProjectSettings.h"
#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/frame/AudioManager.h"
#include "game/frame/DataCenter.h"
#include "game/frame/UserData.h"
#include "game/screens/AdsManager.h"
#include "game/screens/CharacterUI.h"
#include "game/screens/EndGameUI.h"
#include "game/screens/Loading.h"
#include "game/screens/UIManager.h"
#include "game/services/FirebaseManager.h"
#include "game/teeth/InstrumentsController.h"
#include "game/treatment/BigStep.h"
#include "game/treatment/Character.h"
#include "game/treatment/DoneStepEffect.h"
#include "game/treatment/ProgressBar.h"
#include "game/treatment/Tray.h"
#include "game/treatment/TutHand.h"
#include "game/treatment/TrashTray.h"

using engine::Vec3;
using SOUND = Configs::SOUND_INDEX;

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
constexpr int kCardOfferRedraws = 101;

engine::TweenManager& Tweens() { return engine::World::Current().System<engine::TweenManager>(); }
void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* o = obj.get()) o->SetActive(on);
}
}  // namespace

void SceneController::Start() {
    // The step events name the instrument the patient is on.
    FirebaseManager::currentInstrumentType = [] {
        SceneController* scene = SceneController::Instance();
        Character* patient = scene ? scene->_currentCharacter.get() : nullptr;
        InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
        return current ? current->Type() : Configs::INSTRUMENT_TYPE::TOOTH_BRUSH;
    };
    _instrumentLayer = engine::ProjectSettings::Get().LayerMask({"Instrument"});
    if (engine::Transform* chair = _chair.get()) _defaultChairScale = chair->localScale();
    SetActive(_blackMask, false);
}

void SceneController::Update() {
    auto& input = engine::Input::Get();
    if (input.pointerDown()) CheckGetInstrument();
    if (input.pointerUp()) CheckDropInstrument();
    if (input.pointerHeld()) CheckDragInstrument();
    if (input.backPressed()) OnClickBack();
}

void SceneController::StartGame() {
    SetActive(_lightOn, true);
    ShowHandTut(false);
    SetActive(_homeUI, false);
    if (engine::Transform* chair = _chair.get()) chair->SetLocalScale(_defaultChairScale);
    LoadCharacter();
    UserData* user = UserData::Instance();
    user->SetIsFirstOpen(false);
    user->SetPlayTime(user->PlayTime() + 1);
    _isPlaying = true;
}

void SceneController::LoadCharacter() {
    AudioManager::Instance()->PlayMusic(1);
    int index = UserData::Instance()->CurrentCharIndex();
    if (FirebaseManager* analytics = FirebaseManager::Instance.get()) {
        analytics->LogGame_StartPlayingTime();
        analytics->LogGame_StartModel(index);
    }
    ResetGame();
    const auto& templates = DataCenter::Instance()->GetCharacter();
    if (index < 0 || static_cast<size_t>(index) >= templates.size() || !templates[static_cast<size_t>(index)]) {
        spdlog::error("No patient template number {}", index);
        return;
    }
    engine::GameObject* patient = engine::ContentLoader::Instantiate(*templates[static_cast<size_t>(index)]);
    if (!patient) return;
    _currentCharacter = patient->GetComponent<Character>();
    if (engine::Transform* parent = _characterParent.get()) patient->transform().SetParent(parent, true);
}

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
    if (!bigStep->_isHasOtherMachine) StartCoroutine(DelayShowTray());
}

engine::Routine SceneController::DelayShowTray() {
    co_await engine::WaitForSeconds(1);
    ShowTray(true, nullptr);
}

void SceneController::ShowTray(bool isShow, std::function<void()> callback) {
    if (engine::Transform* tray = _tray.get())
        if (Tray* t = tray->gameObject().GetComponent<Tray>()) t->Show(isShow, std::move(callback));
}

void SceneController::ShowTrashTray(bool isShow) {
    if (TrashTray* bin = _trashTray.get()) bin->Show(isShow);
}

void SceneController::CheckGetInstrument() {
    // A press that a button or a popup took is not a press on the room behind it.
    if (_pickingInstrument || engine::UIEventSystem::Get().IsPointerOverUI()) return;
    Vec3 world = engine::Input::Get().pointerWorldPosition();
    engine::Collider2D* hit = gameObject().world().System<engine::PhysicsSystem>().OverlapPoint({world.x, world.y}, _instrumentLayer);
    if (!hit) return;
    engine::GameObject& obj = hit->gameObject();
    InstrumentsController* instrument = nullptr;
    if (obj.CompareTag("Instrument"))
        instrument = obj.GetComponent<InstrumentsController>();
    else if (obj.CompareTag("Sensor"))
        instrument = obj.GetComponentInParent<InstrumentsController>();
    if (!instrument) return;
    _pickingInstrument = instrument;
    instrument->Pick();
}

void SceneController::CheckDragInstrument() {
    InstrumentsController* held = _pickingInstrument.get();
    if (!held) return;
    Vec3 world = engine::Input::Get().pointerWorldPosition();
    held->Moving({world.x, world.y, 0});
}

void SceneController::CheckDropInstrument() {
    InstrumentsController* held = _pickingInstrument.get();
    if (!held) return;
    held->Drop();
    _pickingInstrument.reset();
}

bool SceneController::IsCurrentInstrument(const InstrumentsController* instrument) const {
    const Character* patient = _currentCharacter.get();
    return patient && patient->CurrentInstrument() == instrument;
}

void SceneController::ShowEndTaskUI() {
    AdsManager* ads = AdsManager::Instance.get();
    if (UserData::Instance()->PlayTime() <= 1 || !ads || !ads->CheckCanShowInter()) return;
    SetActive(_endTaskUI, true);
    engine::Image* logo = _logoImg.get();
    auto& tweens = Tweens();
    engine::Sequence sequence = tweens.NewSequence();
    sequence.SetTarget(this);
    if (logo) {
        tweens.Kill(logo);
        sequence.Append(engine::DOFade(tweens, *logo, 0, 0)).Append(engine::DOFade(tweens, *logo, 1, 2));
    }
    sequence.OnComplete([this] {
        SetActive(_endTaskUI, false);
        if (AdsManager* policy = AdsManager::Instance.get()) policy->ShowInterstitial(nullptr, false);
    });
}

void SceneController::ZoomOut() {
    AudioManager::Instance()->PlaySound(SOUND::HAPPY, 1);
    SetActive(_lightOn, false);
    auto& tweens = Tweens();
    _sequence = tweens.NewSequence();
    _sequence.SetTarget(this);
    if (engine::Transform* chair = _chair.get())
        _sequence.Insert(0, engine::DOScale(tweens, *chair, chair->localScale() * 0.7f, 1));
    if (Character* patient = _currentCharacter.get())
        _sequence.Insert(0, engine::DOScale(tweens, patient->transform(), patient->transform().localScale() * 0.7f, 1));
    _sequence.OnComplete([this] { ShowEndGameStarEffect(); });
}

void SceneController::ShowEndGameStarEffect() {
    AudioManager::Instance()->PlaySound(SOUND::END_GAME, 1);
    if (_endGameStarEffect) {
        if (engine::GameObject* burst = engine::ContentLoader::Instantiate(*_endGameStarEffect)) {
            Vec3 at = _currentCharacter ? _currentCharacter->transform().position() : Vec3{};
            burst->transform().SetPosition(at + Vec3{0, 3, 0});
            burst->transform().SetEulerAngles({});
            gameObject().world().Destroy(burst, 1.7f);
        }
    }
    Invoke("EndGame", 2.2f);
}

void SceneController::EndGame() {
    UserData* user = UserData::Instance();
    user->SetLastCharacterDone(user->CurrentCharIndex());
    if (FirebaseManager* analytics = FirebaseManager::Instance.get()) {
        analytics->LogGame_EndModel(user->CurrentCharIndex());
        analytics->LogGame_FinishPlayingTime();
    }
    ActiveEndGameUI();
}

void SceneController::ActiveEndGameUI() {
    spdlog::info("Treatment of patient {} finished", UserData::Instance()->CurrentCharIndex());
    if (EndGameUI* reward = _endGameUI.get()) {
        reward->gameObject().SetActive(true);
        reward->SetupWinView();
    }
    onTreatmentFinished.Invoke();
}

void SceneController::ShowHomeUI() {
    AudioManager::Instance()->PlayMusic(0);
    SetActive(_homeUI, true);
    LoadCharacterUI();
    if (EndGameUI* reward = _endGameUI.get()) reward->gameObject().SetActive(false);
    SetupHandTutUI();
}

void SceneController::LoadCharacterUI() {
    engine::Transform* cards = _charUICont.get();
    if (!cards) return;
    auto old = cards->children();
    for (engine::Transform* card : old) {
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
    int count = random.Range(2, 4);
    if (UserData::Instance()->IsFirstOpen()) return {0, 1};
    int patients = static_cast<int>(DataCenter::Instance()->GetCharacter().size());
    std::vector<int> ids;
    for (int place = 0; place < count; ++place) {
        int id = random.Range(0, patients);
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
    if (index >= 0 && static_cast<size_t>(index) < effects.size() && effects[static_cast<size_t>(index)]) {
        if (engine::GameObject* star = engine::ContentLoader::Instantiate(*effects[static_cast<size_t>(index)])) {
            star->transform().SetPosition(pos);
            if (auto* effect = star->GetComponent<DoneStepEffect>()) effect->ShowEffect();
        }
    }
    if (UserData::Instance()->IsVibration()) engine::Application::Vibrate();  // a short 60 ms buzz on phones; a shake of the window here
}

void SceneController::OnClickBack() {
    if (!_isPlaying) return;
    DiscardHandTut();
    SetActive(_blackMask, false);
    UIManager::Instance()->ShowWarningPopup();
}

void SceneController::BackHome() {
    if (!_isPlaying) return;
    _isPlaying = false;
    if (TrashTray* bin = _trashTray.get()) bin->ResetObj();
    if (engine::Transform* tray = _tray.get())
        if (Tray* t = tray->gameObject().GetComponent<Tray>()) t->ResetObj();
    StartCoroutine(DelayReset());
}

engine::Routine SceneController::DelayReset() {
    co_await engine::WaitForSeconds(0.7);
    Tweens().KillAll();
    ShowHomeUI();
    UserData* user = UserData::Instance();
    if (user->PlayTime() > 1 || user->LastCharacterDone() != -1)
        if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstitial(nullptr, false);
}

void SceneController::ShowLightOn(bool isShow) { SetActive(_lightOn, isShow); }
void SceneController::ShowBlackMask(bool isShow) { SetActive(_blackMask, isShow); }

void SceneController::CheckHandTut(float time) {
    _checkTut.Stop();
    _checkTut = {};
    Character* patient = _currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    if (current && !current->_isPicking) _checkTut = StartCoroutine(WaitHandTut(time));
}

engine::Routine SceneController::WaitHandTut(float time) {
    co_await engine::WaitForSeconds(time);
    CalculateTutHand();
}

void SceneController::CalculateTutHand() {
    Character* patient = _currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    if (!current || current->_isPicking) return;
    // The instruments with special gestures (debris and pulled teeth to the bin, implants, cotton,
    // antiseptic, brackets) add their cases with their procedures; every other one points from
    // itself to its next target.
    std::vector<Vec3> points = current->GetTutPos();
    if (points.size() < 2) return;
    ShowHandTutEffect(points[0], points[1]);
}

void SceneController::ShowHandTutEffect(Vec3 firstPos, Vec3 defaultPos) {
    engine::Transform* hand = _handTut.get();
    if (!hand) return;
    hand->gameObject().SetActive(true);
    hand->SetPosition(firstPos);
    if (auto* tut = hand->gameObject().GetComponent<TutHand>()) tut->ShowAnim();
    Character* patient = _currentCharacter.get();
    InstrumentsController* current = patient ? patient->CurrentInstrument() : nullptr;
    bool knife = current && current->Type() == Configs::INSTRUMENT_TYPE::KNIFE;
    Vec3 end = knife ? defaultPos + Vec3{0, 0.5f, 0} : defaultPos;
    auto& tweens = Tweens();
    _handTutSequency = tweens.NewSequence();
    _handTutSequency.SetTarget(this);
    _handTutSequency.AppendInterval(0.7f);
    _handTutSequency.Append(engine::DOMove(tweens, *hand, end, 1).SetEase(engine::Ease::OutCubic));
    if (knife) {
        _handTutSequency.AppendInterval(0.4f);
        _handTutSequency.Append(engine::DOMove(tweens, *hand, end - Vec3{0, 1, 0}, 0.7f).SetEase(engine::Ease::OutCubic));
    }
    _handTutSequency.AppendInterval(1);
    _handTutSequency.OnComplete([this, firstPos, defaultPos] { ShowHandTutEffect(firstPos, defaultPos); });
}

void SceneController::DiscardHandTut() {
    _handTutSequency.Kill();
    _checkTut.Stop();
    _checkTut = {};
    if (engine::Transform* hand = _handTut.get()) Tweens().Kill(hand);
    ShowHandTut(false);
}

void SceneController::SetupHandTutUI() {
    engine::Transform* hand = _handTutUI.get();
    _handTutUISequence.Kill();
    _handTutUISequence = {};
    if (!hand) return;
    hand->gameObject().SetActive(false);
    if (!UserData::Instance()->IsFirstOpen()) return;
    auto& tweens = Tweens();
    _handTutUISequence = tweens.NewSequence();
    _handTutUISequence.SetTarget(this);
    _handTutUISequence.Append(engine::DOLocalMove(tweens, *hand, {100, -100, 0}, 1).SetDelay(0.5f).OnComplete([this] {
        if (engine::Transform* h = _handTutUI.get()) h->gameObject().SetActive(true);
    }));
    _handTutUISequence.Append(engine::DOLocalMove(tweens, *hand, {-75, 120, 0}, 1).OnComplete([this] {
        engine::Transform* h = _handTutUI.get();
        auto* anim = h ? h->gameObject().GetComponent<engine::SkeletonAnimation>() : nullptr;
        if (!anim) return;
        if (engine::TrackEntry* tap = anim->state().SetAnimation(0, "animation", false))
            tap->complete.Add(this, &SceneController::HandTutAnimComplete);
    }));
    _handTutUISequence.SetLoops(-1, engine::LoopType::Yoyo);
}

void SceneController::HandTutAnimComplete(engine::TrackEntry* entry) {
    entry->complete.Remove(this, &SceneController::HandTutAnimComplete);
    if (engine::Transform* hand = _handTutUI.get()) hand->gameObject().SetActive(false);
}

void SceneController::ShowHandTut(bool isShow) {
    if (engine::Transform* hand = _handTut.get()) hand->gameObject().SetActive(isShow);
}
