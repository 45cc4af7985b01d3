// Renderer entry points. Nothing is drawn yet; the start-up code fills these in.
#include "app/renderer.h"

void rendererNativeInit(int /*width*/, int /*height*/) {}

void rendererFrame(float /*dt*/) {}

void rendererTouches(TouchPhase /*phase*/, const std::vector<TouchInput>& /*touches*/) {}
