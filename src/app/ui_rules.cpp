// The rules every screen shares.
#include "app/ui_rules.h"

#include "app/game.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"

// Holds the shared rules for picture names, sound effects, dimming covers and delayed steps. They
// read the Game passed in and keep no state of their own. A small screen turns "a.png" into
// "a_320.png", while a name without that ending comes back unchanged.
std::string smallScreenPicture(std::string_view path, int screenWidth) {
    std::string picture(path);
    constexpr std::string_view kPng = ".png";
    if (isSmallScreen(screenWidth) && picture.ends_with(kPng))
        picture.insert(picture.size() - kPng.size(), "_320");
    return picture;
}

PopupBackground popupBackground(const Game& game, std::string_view stem) {
    const bool small = isSmallScreen(game.screenWidth);
    return {std::string(stem) + (small ? "_s" : game.popupSuffix) + ".png",
            small ? 2.0f : game.popupScale};
}

void playSound(const Game& game, const char* sound) {
    if (game.isSound) engine::AudioEngine::shared().playEffect(sound);
}

void playClickSound(const Game& game) {
    playSound(game, kClickSound);
}

bool anyCoverShown(const Game& game) {
    // A cover may be null, which counts as not shown.
    for (const engine::ColorLayer* cover :
         {game.popupCover, game.alertCover, game.questCover, game.sellInfoCover}) {
        if (cover && cover->isVisible()) return true;
    }
    return false;
}

void playFinishSound(const Game& game) {
    if (game.isSound && !game.isMixPlaying) engine::AudioEngine::shared().playEffect(kFinishSound);
}

// Returns at once: next runs as a member of game from the action queued here, after the delay, not
// inside this call.
void handOver(Game& game, void (Game::*next)(), float seconds) {
    game.runAction(engine::Sequence::create(engine::Delay::create(seconds),
                                            engine::Call::create(&game, next)));
}
