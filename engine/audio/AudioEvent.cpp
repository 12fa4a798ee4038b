/*
 * Gives each kind of audio request a fixed readable name, with "?" for a value outside the enum.
 */
#include "engine/audio/AudioEvent.h"

namespace engine {

const char* ToString(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::OneShot: return "one-shot";
        case AudioEvent::Kind::Play: return "play";
        case AudioEvent::Kind::Loop: return "loop";
        case AudioEvent::Kind::Stop: return "stop";
    }
    return "?";
}

}  // namespace engine
