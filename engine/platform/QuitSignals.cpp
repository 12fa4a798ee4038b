/*
 * Both signals share one handler, which only stores the signal's number for Received to report.
 */
#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {
volatile std::sig_atomic_t g_received = 0;
struct sigaction g_previousTerm {};
struct sigaction g_previousInt {};

void OnSignal(int signal) { g_received = signal; }
}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in, so a signal caught during an earlier object's life is not
    // reported again.
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &g_previousTerm);
    sigaction(SIGINT, &action, &g_previousInt);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    sigaction(SIGINT, &g_previousInt, nullptr);
}

int QuitSignals::Received() { return g_received; }

}  // namespace engine
