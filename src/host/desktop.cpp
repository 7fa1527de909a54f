/*
 * Runs the game on a desktop through SDL. Run() polls events, lets the pacer decide how many steps
 * are due, steps the engine and draws, or sleeps until the next step. React() turns window events
 * into touches and changes of suspended_, and while that is set no steps are taken.
 */
#include "host/desktop.h"

#include <csignal>
#include <thread>
#include <utility>

#include "host/architecture.h"
#include "host/folders.h"
#include "host/input.h"
#include "host/pacer.h"

namespace orvik {
namespace {

// How long a suspended game sleeps before it looks for a signal.
constexpr int kIdleMilliseconds = 200;

// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t told_to_end = 0;

void CatchSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { told_to_end = 1; });
    // A file that may not grow is a failed save, and a console that has gone is no reason to lose one.
    for (const int signal : {SIGXFSZ, SIGPIPE}) std::signal(signal, [](int) {});
}

}  // namespace

// Members are made in the order of the header, which puts each one before those built from it,
// with device_ last. The scale given to the pictures is pixels per stage unit: 1200 pixels over
// 600 units give 2.
Desktop::Desktop(const char* title, Size screen_pixels, const StageMetrics& stage)
    : assets_(AssetsFolder()),
      window_(title, screen_pixels),
      pictures_(assets_, screen_pixels.height / stage.AH, console_),
      renderer_(window_.GetRenderer(), pictures_),
      mixer_(assets_, console_),
      save_report_(console_),
      documents_(DocumentsFolder(), &save_report_),
      saves_(DocumentsFolder() / "saves", &save_report_),
      adverts_(pictures_, stage),
      leaderboards_(documents_),
      links_(console_),
      photos_(PicturesFolder(), pictures_),
      device_{Architecture(), console_,      pictures_, mixer_,     documents_, saves_,
              adverts_,       leaderboards_, links_,    downloads_, photos_} {
    CatchSignals();
}

void Desktop::Run(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    Pacer pacer;
    Clock::time_point last = Clock::now();
    // Returns the time since the last call and starts the next lap at the same instant, so no time
    // falls between laps.
    const auto lap = [&last] {
        const Clock::time_point before = std::exchange(last, Clock::now());
        return last - before;
    };

    while (!closed_ && !told_to_end) {
        // Given no event to fill, SDL leaves the one that woke it in the queue for the loop below.
        if (suspended_) SDL_WaitEventTimeout(nullptr, kIdleMilliseconds);
        // Read before the events, so that the pass in which the game wakes up still counts as
        // sleep.
        const bool was_suspended = suspended_;
        for (SDL_Event event; SDL_PollEvent(&event);) React(event, engine);

        if (suspended_ || was_suspended) {
            // The lap is thrown away; otherwise the pacer would take the time asleep for time to
            // catch up on.
            lap();
        } else if (const int steps = pacer.TakeSteps(); steps > 0) {
            // When several steps are due, all of them run before one picture is drawn.
            for (int step = 0; step < steps; ++step) engine.Step();
            Show(engine);
            pacer.AddFrame(lap());
        } else {
            std::this_thread::sleep_for(pacer.UntilNextStep());
            pacer.Add(lap());
        }
    }
    engine.Send(LifeCycle::Exit);
}

void Desktop::React(const SDL_Event& event, Engine& engine) {
    // While suspended, a lift is passed on as a cancellation, and other touches are dropped.
    if (const auto touch = TouchFrom(event, engine.Stage(), window_.GetSize())) {
        // A finger may be lifted while the game sleeps, but none comes down.
        if (!suspended_)
            engine.Input(*touch);
        else if (touch->phase == TouchPhase::Ended)
            engine.Input({touch->finger, TouchPhase::Cancelled, touch->at});
    }
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
            SetSuspended(unfocused_, engine);
            break;
        case SDL_WINDOWEVENT_MINIMIZED: SetSuspended(true, engine); break;
        case SDL_WINDOWEVENT_RESTORED: SetSuspended(unfocused_, engine); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The loop draws nothing while suspended, so a window that is uncovered or resized
            // must be painted here.
            if (suspended_) Show(engine);
            break;
        default: break;
    }
}

void Desktop::SetSuspended(bool suspended, Engine& engine) {
    // Minimising can also take the focus away; the second request changes nothing, so the engine
    // hears of one suspension only.
    if (std::exchange(suspended_, suspended) == suspended) return;
    mixer_.SetPaused(suspended);
    engine.Send(suspended ? LifeCycle::Suspend : LifeCycle::Resume);
}

void Desktop::Show(const Engine& engine) {
    DrawList overlay;
    adverts_.Draw(overlay);
    renderer_.Draw(engine, overlay);
    SDL_RenderPresent(&window_.GetRenderer());
}

}  // namespace orvik
