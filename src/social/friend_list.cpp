// The friend panel: its slide up and down, the five slots of the page shown, paging, and the
// taps that visit a friend or open Java's web pages.
#include <string>

#include "app/game.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/player_records.h"

namespace {

constexpr int kSlotsPerPage = 5;
constexpr float kSlideSeconds = 0.3f;
constexpr int kSlideActionTag = 1;  // the slide of a slot button
constexpr const char* kNoPhoto = "image/ui/cafe/add_friend.png";

// Button tags.
constexpr int kPageBack = 0;
constexpr int kPageForward = 1;
constexpr int kFirstSlot = 2;
constexpr int kLastSlot = 6;
constexpr int kHomePage = 7;
constexpr int kFirstPage = 8;
constexpr int kLastPage = 9;

int friendCount(const Game& game) {
    return game.friends ? static_cast<int>(game.friends->count()) : 0;
}

int pageCount(const Game& game) {
    return (friendCount(game) + kSlotsPerPage - 1) / kSlotsPerPage;
}

// The friend in slot `slot` of the page shown; null past the end of the list.
Friend* friendInSlot(const Game& game, int slot) {
    const int index = (game.friendPage - 1) * kSlotsPerPage + slot;
    if (index < 0 || index >= friendCount(game)) return nullptr;
    return game.friends->at(static_cast<size_t>(index));
}

void showPhoto(engine::Sprite* photo, Friend& entry) {
    photo->removeAllChildren(true);
    if (entry.picture) {
        photo->setTexture(entry.picture.get());
    } else if (entry.imageUrl.empty()) {
        // Not kept: a friend who sets a photo later shows it on the next fill.
        photo->setTexture(engine::TextureCache::shared().addImage(kNoPhoto));
    } else {
        // Kept whatever the download gave, so paging never asks for it again.
        entry.picture = friendPicture(entry.id, entry.imageUrl, photo);
        photo->setTexture(entry.picture.get());
    }
}

void fillSlot(Game& game, int slot) {
    FriendSlots& slots = game.friendSlots;
    Friend* entry = friendInSlot(game, slot);
    engine::Sprite* photo = slots.photos[slot];
    if (photo) photo->setVisible(entry != nullptr);
    if (slots.frames[slot]) slots.frames[slot]->setVisible(entry != nullptr);
    if (!entry) return;  // the slot button's own add-friend sign shows
    if (photo) showPhoto(photo, *entry);
    if (slots.names[slot]) slots.names[slot]->setString(entry->name);
    if (slots.levels[slot]) slots.levels[slot]->setString("Lv." + intToStr(entry->level));
}

void turnTo(Game& game, int page) {
    game.friendPage = page;
    game.setFriendList();
}

// A visit unless the friend's shop is the one shown; an empty slot invites a new friend.
void tapSlot(Game& game, int slot) {
    game.syncData();
    if (Friend* entry = friendInSlot(game, slot)) {
        if (!game.isFriendCafe || game.friendId != entry->id) {
            java_playActivity(1);
            if (game.popupCover) game.popupCover->setVisible(true);
            visitFriend(entry->id);
        }
    } else {
        addFriendShowWebView();
    }
    game.friendListRunAction();
}

}  // namespace

void Game::friendListRunAction() {
    const bool opening = !isFriendListOpen;
    if (opening) setFriendList();
    if (friendPageBack) friendPageBack->setVisible(opening);
    for (engine::MenuItemImage* button : friendSlots.buttons) {
        if (!button) continue;
        const float reach = button->contentSize().height * uiScale + 5;
        // A slide still under way gives way to this one.
        button->stopActionByTag(kSlideActionTag);
        auto slide = engine::MoveTo::create(
            kSlideSeconds, engine::Point(button->position().x, opening ? reach * 0.5f : -reach));
        slide->setTag(kSlideActionTag);
        button->runAction(slide);
    }
    isFriendListOpen = opening;
}

void Game::setFriendList() {
    for (int slot = 0; slot < kSlotsPerPage; ++slot) fillSlot(*this, slot);
    if (friendPageLabel)
        friendPageLabel->setString(intToStr(friendPage) + "/" + intToStr(pageCount(*this)));
}

void Game::friendListCallback(engine::Node* sender) {
    if (!sender || anyCoverShown(*this)) return;
    playClickSound(*this);
    if (tutorialStep >= 1) return;
    const int tag = sender->tag();
    const int pages = pageCount(*this);
    if (tag >= kFirstSlot && tag <= kLastSlot) {
        tapSlot(*this, tag - kFirstSlot);
        return;
    }
    switch (tag) {
        case kPageBack:
            if (friendPage > 1) turnTo(*this, friendPage - 1);
            break;
        case kPageForward:
            if (friendPage < pages) turnTo(*this, friendPage + 1);
            break;
        case kFirstPage:
            if (friendPage > 1) turnTo(*this, 1);
            break;
        case kLastPage:
            if (friendPage < pages) turnTo(*this, pages);
            break;
        case kHomePage:
            saveData();
            showWebView();
            friendListRunAction();
            break;
        default:
            break;
    }
}
