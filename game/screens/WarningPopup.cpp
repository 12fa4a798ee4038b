/*
 * Leaves the current treatment through the room's BackHome hook when the player confirms, and
 * closes the popup on either answer.
 */
#include "game/screens/WarningPopup.h"

#include "engine/data/TypeBuilder.h"
#include "game/screens/UIManager.h"

DEFINE_COMPONENT(WarningPopup) {
    t.Inherit<Popup>();
    t.Method("OnClickConfirm", &WarningPopup::OnClickConfirm);
    t.Method("OnClickCancel", &WarningPopup::OnClickCancel);
}

void WarningPopup::OnClickConfirm() {
    UIManager::room.BackHome();
    OnClickHide();
}

void WarningPopup::OnClickCancel() { OnClickHide(); }
