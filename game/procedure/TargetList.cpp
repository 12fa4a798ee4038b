/*
 * Passes a share of progress on to the scene controller's instance.
 */
#include "game/procedure/TargetList.h"

#include "game/treatment/SceneController.h"

void MoveProgressOfTreatingRoom(float share, float seconds) { SceneController::Instance()->MoveProgress(share, seconds); }
