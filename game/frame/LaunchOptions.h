#pragma once
// What the command line asked of this run beyond the engine's own options: a patient to treat at
// once, the autoplay bot, how many treatments it plays.
struct LaunchOptions {
    // The exit status of a run whose command line is refused, as the option parser's own.
    static constexpr int kRefusedExitCode = 105;
    static constexpr int kMostPatients = 999;  // the command line's bound; the content holds fewer

    int patient = -1;    // -1: start at the home screen; checked against the patients once loaded
    bool autoplay = false;
    int treatments = 1;  // autoplay quits normally after this many finished treatments

    static LaunchOptions& Get() {
        static LaunchOptions options;
        return options;
    }
};
