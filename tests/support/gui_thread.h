// Lets a test read straight down, although each modal window waits inside the handler that opened it.
//
// The tests run on a thread of their own and take turns with the windows' thread, which stands still between
// jobs. So a test may read any widget and read or change the game as it likes; only what acts on a widget, or
// may ask the presenter for something, has to go through OnGui().

#pragma once

#include <functional>

namespace velmora {

/// Starts the job on the windows' thread. Returns once that is waiting for input again, either because the
/// job is done or because it has opened a modal window. Throws what a job threw, on the test's thread.
void OnGui(std::function<void()> job);

/// Lays out the windows made while it lives at another zoom, as the game would on a screen of some size.
class AtZoom {
public:
    explicit AtZoom(double zoom);
    ~AtZoom();
    AtZoom(const AtZoom&) = delete;
    AtZoom& operator=(const AtZoom&) = delete;
};

} // namespace velmora
