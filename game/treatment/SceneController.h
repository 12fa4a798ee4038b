#pragma once
// The manager of the treatment room: starts a treatment with the chosen patient, puts each stage on
// the tray, turns the pointer into pick, drag and drop, runs the end of a treatment and goes home.
// To the procedures it is their TreatmentRoom: it hands itself to every part of the patient it
// brings in, and they reach the patient, progress bar, trash tray and guide hand only through it.
#include <optional>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Multicast.h"
#include "engine/data/Prefab.h"
#include "engine/tween/Sequence.h"
#include "game/frame/Singleton.h"
#include "game/procedure/HandGesture.h"
#include "game/procedure/TreatmentRoom.h"

namespace engine {
class Image;
}
class BigStep;
class Character;
class EndGameUI;
class InstrumentsController;
class ProgressBar;
class TrashTray;

class SceneController final : public Singleton<SceneController>, public TreatmentRoom {
    COMPONENT_TYPE(SceneController)
public:
    // Where the player is: Back acts only while a treatment runs (Treating); once its last step is
    // done (Ending) it is finished and goes to the reward whatever is pressed. Leaving or finishing
    // happens once per treatment.
    enum class Phase { Home, Treating, Ending, Reward, Leaving };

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

    // Told when a treatment's end sequence has finished and the reward screen would open.
    engine::Multicast<> onTreatmentFinished;

    InstrumentsController* GetPickingInstrument() const { return _pickingInstrument.get(); }
    Phase phase() const { return _phase; }
    // A patient is in the room and its treatment runs: the procedures' reports count only then.
    bool IsTreating() const override { return _phase == Phase::Treating; }

    void Start() override;
    void Update() override;

    void StartGame();
    void ShowHomeUI();
    void LoadInstrument(BigStep* bigStep);
    void ShowTray(bool isShow, std::function<void()> callback);
    void ShowTrashTray(bool isShow) override;
    void ShowEndTaskUI();
    // The patient's last step is done: the treatment is finished, and a leave warning still open
    // closes, since there is nothing left to leave.
    void FinishTreatment();
    void ZoomOut();
    void ShowDoneStepEffect(engine::Vec3 pos, int index) override;
    void BackHome();
    void EndGame();
    void ShowLightOn(bool isShow);
    void ShowBlackMask(bool isShow);
    // Stops the tweens of the room (patient, trays, chair, lamp, overlay, guide hand, progress bar)
    // and spares the rest: the loading screen, the popups and toasts go on.
    void KillRoomTweens();
    void OnClickBack();
    void OnClickPlay();
    void OnClickSetting();
    void OnClickShop();

    // The home screen's patient cards: two or three patients (fewer when fewer may be picked), never
    // the one treated last.
    void LoadCharacterUI();
    std::vector<int> InitCharId();
    // True when `needCheckId` may not be offered beside the ids already in `idList`.
    bool CheckDuplicateCharId(const std::vector<int>& idList, int needCheckId) const;

    // The guide hand: armed to show after `time` seconds unless the player acts first.
    void CheckHandTut(float time) override;
    void DiscardHandTut() override;
    void ShowHandTut(bool isShow);
    // One gesture of the hand, repeated until discarded.
    void ShowHandTutEffect(const HandGesture& gesture);
    // The home screen's hand for first-time players.
    void SetupHandTutUI();
    // The gesture the current step asks for, whether or not its instrument is held; none when no
    // step runs or the step has nothing to show.
    std::optional<HandGesture> CurrentGesture() const;

    // The rest of the room's door (SceneControllerRoom.cpp).
    void DoneSmallStep() override;
    void MoveProgress(float share, float seconds) override;
    InstrumentsController* CurrentInstrument() const override;
    bool IsHolding() const override { return static_cast<bool>(_pickingInstrument); }
    void ReleaseInstrument() override { _pickingInstrument.reset(); }
    engine::Transform* TrashBin() const override;
    engine::Transform* Part(PatientPart part) const override;
    void CloseUpDone(PatientPart closeUp) override;

private:
    // The patient to treat: the stored index when it names a patient, else the first patient (the
    // stored index is mended); -1 when there is no patient at all.
    int PatientToTreat();
    void LoadCharacter(int index);
    void ResetGame();
    // Cancels everything the treatment has scheduled: the tray's coming up, the patient's end, the
    // zoom-out, the star burst, the reward screen's opening.
    void StopTreatmentSchedule();
    void ActiveEndGameUI();
    void ShowEndGameStarEffect();
    void CheckGetInstrument();
    // A press that took no instrument, on the patient's face and over nothing to treat, gets the
    // patient's small reaction.
    void TouchPatient(engine::Vec2 at);
    void CheckDragInstrument();
    void CheckDropInstrument();
    engine::Routine DelayShowTray();
    engine::Routine DelayReset();
    engine::Routine WaitHandTut(float time);
    void CalculateTutHand();
    void HandTutAnimComplete(engine::TrackEntry* entry);

    engine::Sequence _sequence;
    Phase _phase = Phase::Home;
    engine::RoutineHandle _delayShowTray;
    engine::Sequence _endTaskSequence;
    engine::Ref<engine::GameObject> _endGameStarBurst;
    engine::Vec3 _defaultChairScale{1, 1, 1};
    unsigned _instrumentLayer = 0;
    engine::RoutineHandle _checkTut;
    engine::Sequence _handTutSequency;
    engine::Sequence _handTutUISequence;
};
