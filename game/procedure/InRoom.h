#pragma once
// What a part of a procedure (an instrument, a target) derives from to reach its room: the room
// hands itself in when it brings the patient in, and a part made later gets its maker's room.
namespace engine {
class GameObject;
}
class TreatmentRoom;

class InRoom {
public:
    virtual ~InRoom() = default;
    void EnterRoom(TreatmentRoom& room) { _room = &room; }
    // Hands `room` to every part of `obj` and its children, inactive ones too.
    static void BringIn(engine::GameObject& obj, TreatmentRoom& room);

protected:
    // The room this part is in; a part in no room (a lone object in a test, a content check) acts
    // on a room that does nothing and has no patient.
    TreatmentRoom& Room() const;

private:
    TreatmentRoom* _room = nullptr;
};
