// Placeholder main job until the engine can step a scene.
#include <cstdio>

int main() {
    std::puts("tamberlodge: nothing to run yet");
    return 0;
}
