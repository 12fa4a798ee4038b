#include "game/screens/WarningPopup.h"

#include "engine/data/TypeBuilder.h"
#include "game/treatment/SceneController.h"

DEFINE_COMPONENT(WarningPopup) {
    t.Inherit<Popup>();
    t.Method("OnClickConfirm", &WarningPopup::OnClickConfirm);
    t.Method("OnClickCancel", &WarningPopup::OnClickCancel);
}

void WarningPopup::OnClickConfirm() {
    SceneController::Instance()->BackHome();
    OnClickHide();
}

void WarningPopup::OnClickCancel() { OnClickHide(); }
