#pragma once
// What shows how far the game scene is built: the start-up scene's loading picture. The screens
// draw it; the start-up object, below them, finds it by this face alone.
class LoadingPicture {
public:
    // The bar filled to `share` (0 to 1).
    virtual void ShowProgress(float share) = 0;

protected:
    ~LoadingPicture() = default;
};
