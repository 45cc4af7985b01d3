// What the tick takes up of Java's answers; nothing yet, so no answer ends a tick.
#include "app/game.h"

bool Game::takeJavaAnswers() {
    return false;
}
