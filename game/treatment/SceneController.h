#pragma once
// The manager of the treatment room: starts a treatment with the chosen patient, puts each stage on
// the tray, turns the pointer into pick, drag and drop, runs the end of a treatment and goes home.
// It also holds what the procedures reach through it: patient, progress bar, trash tray, overlay.
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Multicast.h"
#include "engine/data/Prefab.h"
#include "engine/tween/Sequence.h"
#include "game/frame/Singleton.h"

namespace engine {
class Image;
}
class BigStep;
class Character;
class EndGameUI;
struct HandGesture;
class InstrumentsController;
class ProgressBar;
class TrashTray;

class SceneController final : public Singleton<SceneController> {
    COMPONENT_TYPE(SceneController)
public:
    engine::Ref<engine::Transform> _characterParent;
    engine::Ref<engine::Transform> _charUICont;
    engine::Ref<engine::Transform> _tray;
    engine::Ref<TrashTray> _trashTray;
    engine::Ref<engine::GameObject> _homeUI;
    engine::Ref<engine::GameObject> _endTaskUI;
    engine::Ref<engine::Image> _logoImg;
    engine::Ref<EndGameUI> _endGameUI;
    const engine::Prefab* _charUIPrf = nullptr;
    engine::Ref<Character> _currentCharacter;
    engine::Ref<engine::Transform> _chair;
    engine::Ref<engine::GameObject> _lightOn;
    engine::Ref<engine::Transform> _handTut;
    engine::Ref<engine::Transform> _handTutUI;
    const engine::Prefab* _endGameStarEffect = nullptr;
    engine::Ref<engine::GameObject> _blackMask;
    engine::Ref<ProgressBar> _progressBar;
    engine::Ref<InstrumentsController> _pickingInstrument;
    bool _isPlaying = false;
    bool _isRating = false;

    // Told when a treatment's end sequence has finished and the reward screen would open.
    engine::Multicast<> onTreatmentFinished;

    InstrumentsController* GetPickingInstrument() const { return _pickingInstrument.get(); }

    void Start() override;
    void Update() override;

    void StartGame();
    void ShowHomeUI();
    void LoadInstrument(BigStep* bigStep);
    void ShowTray(bool isShow, std::function<void()> callback);
    void ShowTrashTray(bool isShow);
    void ShowEndTaskUI();
    void ZoomOut();
    void ShowDoneStepEffect(engine::Vec3 pos, int index);
    void SetCurrentInstrumentNull() { _pickingInstrument.reset(); }
    bool IsCurrentInstrument(const InstrumentsController* instrument) const;
    void BackHome();
    void EndGame();
    void ShowLightOn(bool isShow);
    void ShowBlackMask(bool isShow);
    void OnClickBack();
    void OnClickPlay();
    void OnClickSetting();
    void OnClickShop();

    // The home screen's patient cards: two or three patients, never the one treated last.
    void LoadCharacterUI();
    std::vector<int> InitCharId();
    // True when `needCheckId` may not be offered beside the ids already in `idList`.
    bool CheckDuplicateCharId(const std::vector<int>& idList, int needCheckId) const;

    // The guide hand: armed to show after `time` seconds unless the player acts first.
    void CheckHandTut(float time);
    void DiscardHandTut();
    void ShowHandTut(bool isShow);
    // One gesture of the hand, repeated until discarded.
    void ShowHandTutEffect(const HandGesture& gesture);
    // The home screen's hand for first-time players.
    void SetupHandTutUI();

private:
    void LoadCharacter();
    void ResetGame();
    void ActiveEndGameUI();
    void ShowEndGameStarEffect();
    void CheckGetInstrument();
    void CheckDragInstrument();
    void CheckDropInstrument();
    engine::Routine DelayShowTray();
    engine::Routine DelayReset();
    engine::Routine WaitHandTut(float time);
    void CalculateTutHand();
    void HandTutAnimComplete(engine::TrackEntry* entry);

    engine::Sequence _sequence;
    engine::Vec3 _defaultChairScale{1, 1, 1};
    unsigned _instrumentLayer = 0;
    engine::RoutineHandle _checkTut;
    engine::Sequence _handTutSequency;
    engine::Sequence _handTutUISequence;
};
