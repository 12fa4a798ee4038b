#pragma once
// What a child relies on, checked by the toddler test after every frame: every instrument is held,
// flying back or in its slot (none stuck to a lifted finger, left lying about or lost off-screen),
// coins never go below 0 and only drop on a purchase, a loading screen ends in time and the game
// never stands still unless a card waits for a person. Also notes where the run went (screens,
// popups, stages) for the test's report.
#include <map>
#include <set>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class World;
}
class InstrumentsController;

class ChildPromises {
public:
    // Longest a dropped instrument may take to be back in its slot, in game seconds.
    static constexpr double kFlyBackSeconds = 1.5;
    // Longest a loading screen may stay up, in game seconds: its longest draw (3 s) and 1 s more.
    static constexpr double kLoadingUpToSeconds = 4;
    // Longest the game may stand still (time scale 0) with no card waiting for a person, in real seconds.
    static constexpr double kStandStillUpToSeconds = 2;

    // The first promise the frame just stepped broke, or empty.
    std::string Check(engine::World& world);
    // Where the run went: "home", "treatment of patient 2", "patient 2 stage 3", "reward", "shop", ...
    const std::set<std::string>& reached() const { return reached_; }
    int coins() const { return coins_; }
    // The screen the game is on: "start-up", "home", "treatment", "end of treatment", "reward",
    // "leaving".
    static std::string Screen();

private:
    std::string CheckInstruments(engine::World& world);
    std::string CheckCoins();
    std::string CheckGoingOn(engine::World& world);
    void NoteWhere(engine::World& world);

    struct Whereabouts {
        engine::Vec3 slot;       // its place on the tray, in the stage's frame
        bool taken = false;      // taken from the tray at least once
        double lastHeldAt = 0;   // game seconds
        int heldWithNoFinger = 0;  // frames
    };
    std::map<const InstrumentsController*, Whereabouts> instruments_;
    int coins_ = -1;
    std::string brushes_;
    std::set<std::string> reached_;
    double loadingSince_ = -1;     // game seconds
    double standingStillSince_ = -1;  // real seconds
};
