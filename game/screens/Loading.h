#pragma once
// The loading screen: a bar fills over a random time while a little tooth runs along it; then the
// UI manager goes on (home screen the first time, a treatment afterwards). Runs in game time.
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "game/frame/LoadingPicture.h"
#include "game/frame/Singleton.h"

class Loading final : public Singleton<Loading>, public LoadingPicture {
    COMPONENT_TYPE(Loading)
public:
    engine::Ref<engine::Image> _loadingProgress;
    engine::Ref<engine::GameObject> _loadingAnim;
    float _loadingTime = 0;

    // Lasts a uniform random time between the two bounds (seconds, both included). Asked again
    // while it runs (a second card tapped), the running one goes on: one loading, one treatment.
    void LoadingScreen(float minTime, float maxTime);
    void DoneLoading();
    // The start-up scene's copy of this screen shows how far the game scene is built: the bar
    // filled to `share` (0 to 1) and the tooth at its end.
    void ShowProgress(float share) override;

private:
    engine::Sequence _sequence;
};
