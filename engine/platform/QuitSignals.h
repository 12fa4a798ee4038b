#pragma once
// SIGTERM and SIGINT ask the running game to end after the current frame, so that it quits the
// way it does when the window is closed: the game hears of the quit and its data is written.
namespace engine {

class QuitSignals {
public:
    // Catches both signals for as long as the object lives; the earlier handlers come back after.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that arrived, or 0.
    static int Received();
};

}  // namespace engine
