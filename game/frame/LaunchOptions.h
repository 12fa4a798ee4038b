#pragma once
// What the command line asked of this run beyond the engine's own options: a patient to treat at
// once, the autoplay bot, how many treatments it plays.
struct LaunchOptions {
    int patient = -1;    // -1: start at the home screen
    bool autoplay = false;
    int treatments = 1;  // autoplay quits normally after this many finished treatments

    static LaunchOptions& Get() {
        static LaunchOptions options;
        return options;
    }
};
