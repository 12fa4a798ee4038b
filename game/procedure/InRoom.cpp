#include "game/procedure/InRoom.h"

#include "engine/core/GameObject.h"
#include "game/procedure/TreatmentRoom.h"

namespace {
class NoRoom final : public TreatmentRoom {
public:
    bool IsTreating() const override { return false; }
    void DoneSmallStep() override {}
    void ShowDoneStepEffect(engine::Vec3, int) override {}
    void MoveProgress(float, float) override {}
    InstrumentsController* CurrentInstrument() const override { return nullptr; }
    bool IsHolding() const override { return false; }
    void ReleaseInstrument() override {}
    void ShowTrashTray(bool) override {}
    engine::Transform* TrashBin() const override { return nullptr; }
    void CheckHandTut(float) override {}
    void DiscardHandTut() override {}
    // Callers must still check this result, as LayFilms does for the teeth.
    engine::Transform* Part(PatientPart) const override { return nullptr; }
    void CloseUpDone(PatientPart) override {}
};
}  // namespace

// All parts without a room share this one object, which holds no state.
TreatmentRoom& InRoom::Room() const {
    static NoRoom none;
    return _room ? *_room : none;
}

// Until this or EnterRoom has run, a part's calls go to NoRoom.
void InRoom::BringIn(engine::GameObject& obj, TreatmentRoom& room) {
    for (InRoom* part : obj.GetComponentsInChildren<InRoom>(true)) part->EnterRoom(room);
}
