#pragma once
// One request to the audio system, as the headless device records it for tests.
#include <string>

namespace engine {

struct AudioEvent {
    enum class Kind { OneShot, Play, Loop, Stop };

    double time = 0;     // real seconds of the world's clock
    std::string clip;    // the clip's content path, e.g. "sounds/brush"
    std::string source;  // the name of the source's object
    Kind kind = Kind::OneShot;
    float volume = 1;    // of the voice started; 0 for a stop
};

}  // namespace engine
