// The game's one layer object. All game state lives in its fields, grouped by the
// subsystem that owns them; each subsystem's methods live in that subsystem's folder.
#pragma once

#include <string>

#include "engine/base/array.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"

// Becomes an engine layer once the engine's scene graph is in.
class Game {
public:
    Game();
    virtual ~Game();

    // ===== Application shell: start-up, screen metrics, loading screen =====

    // ===== Application shell: item update =====

    // ===== Application shell: membership login =====

    // ===== Application shell: shared text and money helpers =====

    // ===== Application shell: alert and confirm popups, popup teardown =====

    // ===== Application shell: game start =====

    // ===== Data: catalogue arrays and readers =====

    // ===== Data: localisation, contests, employees, collections, expansions =====

    // ===== Data: quests and achievements =====

    // ===== Cafe: grid and path finding =====

    // ===== Cafe: status bar and levelling =====

    // ===== Cafe: animations =====

    // ===== Cafe: cafe screen, HUD, friend panel, cooking menu =====

    // ===== Save data and synchronisation =====

    // ===== Edit mode and item trade =====

    // ===== Progression screens =====

    // ===== Friends and social play =====

    // ===== Cooking contest =====
};
