// Puts every process-wide piece of the engine back to its start: the director (its scene,
// actions, timers, settings and test counters), the animation, frame and texture caches, the
// autorelease pool and the audio. For tests and benchmarks that start the game more than once
// in one process.
#pragma once

namespace engine {

void resetEngine();

}  // namespace engine
