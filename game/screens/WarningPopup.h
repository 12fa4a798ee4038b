#pragma once
// Asks before leaving a treatment: yes goes home, no goes back to the patient.
#include "game/screens/Popup.h"

class WarningPopup final : public Popup {
    COMPONENT_TYPE(WarningPopup)
public:
    void OnClickConfirm();
    void OnClickCancel();
};
