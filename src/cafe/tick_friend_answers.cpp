// The tick's answers about friends and visits: an invitation accepted, the social sync, the
// way home, a friend's shop, and the friend list merged by id.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/game.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "cafe/effect_stages.h"
#include "cafe/hook_calls.h"
#include "cafe/tick_answers.h"
#include "data/item_id.h"
#include "data/states.h"
#include "engine/actions/actions.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "save/player_records.h"
#include "save/shop_text.h"
#include "save/social_records.h"

namespace {

// Each step reads one value from the bridge and returns early when nothing has come; otherwise it
// updates the game's records and the HUD to match. Visiting a friend's shop and going home mirror
// each other: both end edit mode, cover the shop with the loading picture, load the other shop,
// turn isFriendCafe and swap the HUD. That flag also holds back the social sync until the player
// is home. New friends come from the friend list or from an accepted invitation, and both go
// through insertFriend, which places them by level.
constexpr int kInviteAccepted = 1;
constexpr const char* kNoSocialData = "no_data";
constexpr const char* kFriendShopFailed = "friend_data_fail";
constexpr const char* kFriendListFailed = "friend_list_fail";
constexpr const char* kPresentFriendPicture = "image/ui/top/present_friend.png";
constexpr const char* kAddFriendPicture = "image/ui/top/add_friend.png";
constexpr float kShopLoadingSeconds = 1.5f;
constexpr float kNewsFadeSeconds = 0.5f;
// Levels in the friend list are capped here: a friend at 95 is stored as 80 and sorts with the
// other 80s.
constexpr int kTopLevel = 80;
// More friends than this, the built-in one included, count toward the achievement.
constexpr size_t kFriendAchievementAbove = 5;

// Social sync records.
constexpr int kPartTimeAtOwnKiosk = 0;
constexpr int kNoticeForTheNews = 1;
constexpr int kApplied = 0;       // kind 0: a friend asks to work at the kiosk
constexpr int kNotAccepted = 0;   // kind 1: the player's own application
constexpr int kJobCompleted = 3;  // kind 1

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void showAll(std::initializer_list<engine::Node*> nodes, bool visible) {
    for (engine::Node* node : nodes) show(node, visible);
}

// One sprite carries both the add and the present picture, so a new friendship only changes its
// texture; showOwnHud hides it again at home.
void showPresentFriend(Game& game, const char* picture) {
    engine::Sprite* sprite = game.presentFriendSprite;
    if (!sprite) return;
    sprite->setTexture(
        engine::TextureCache::shared().addImage(smallScreenPicture(picture, game.screenWidth)));
    sprite->setVisible(true);
}

template <typename Each>
void forEachKiosk(Game& game, Each each) {
    if (!game.boxes) return;
    for (Box* box : *game.boxes) {
        if (box->kind == kBoxKiosk) each(*box);
    }
}

// The loading picture over the shop while it is rebuilt; the stage takes it down again.
void showShopLoading(Game& game, EffectStage end) {
    if (!game.friendLoadingView) game.initLodingFriendCafe();
    show(game.friendLoadingView, true);
    show(game.popupCover, true);
    // The caller goes on at once and loads the other shop under the cover; after 1.5 seconds
    // doNextEffect gets the stage number that ends the loading.
    game.runAction(engine::Sequence::create(
        engine::Delay::create(kShopLoadingSeconds),
        engine::Call::withData(&game, &Game::doNextEffect, static_cast<int>(end))));
}

// --- The friend list ---

Friend* friendWithId(const Game& game, int id) {
    // Needs game.friends to exist; mergeFriendList checks that before it calls.
    for (Friend* entry : *game.friends) {
        if (entry->id == id) return entry;
    }
    return nullptr;
}

// The list falls by level behind the built-in friend, which nobody passes; a new friend goes
// after those of its own level.
void insertFriend(Game& game, engine::RefPtr<Friend> entry) {
    engine::Array<Friend>& list = *game.friends;
    entry->level = std::clamp(entry->level, 1, kTopLevel);
    size_t place = list.count();
    const Friend* last = list.last();
    // A search is needed only when the last entry is lower; otherwise the new one goes to the end.
    // Behind the built-in friend, with levels 30, 20, 20, 10, a new 20 stops at the 10 and takes
    // index 4, after its equals. The search starts at 1, so index 0 is never displaced.
    if (last && last->level < entry->level) {
        for (size_t i = 1; i < list.count(); ++i) {
            if (list.at(i)->level < entry->level) {
                place = i;
                break;
            }
        }
    }
    // The flag is copied from the entry just ahead, and the picture is asked for only when it is
    // set.
    if (place > 0) entry->hasPicture = list.at(place - 1)->hasPicture;
    if (entry->hasPicture) entry->picture = friendPicture(entry->id, entry->imageUrl);
    list.insertAt(place, entry.get());
}

// By id: a friend still listed keeps its place and picture, a new one is inserted by level,
// and one no longer listed goes; the built-in friend always stays.
void mergeFriendList(Game& game, std::string_view text) {
    // The built-in friend must already be at index 0, as the steps below rely on it.
    if (!game.friends || game.friends->empty()) return;
    // Everyone starts unmarked, the records mark who is listed, and the last loop removes the
    // rest.
    for (Friend* entry : *game.friends) entry->isListed = false;
    game.friends->at(0)->isListed = true;

    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        if (record.key != "friend_list") continue;
        // Each call of fields.text() moves on one field, so the reads must stay in the order id,
        // level, name, image address.
        ShopFields fields(record.value, ShopFields::kServerSeparator);
        const int id = shopNumber(fields.text());
        const std::string_view levelField = fields.text();
        const int level = shopNumber(levelField);
        // A record without a usable level is skipped before it can mark anyone, so a known friend
        // with no other record is removed below.
        if (levelField.empty() || level < 1) continue;
        const std::string name(fields.text());
        // New friends are inserted at once, so a second record with the same id lands here and
        // updates the entry instead of doubling it.
        if (Friend* known = friendWithId(game, id)) {
            known->isListed = true;
            known->level = std::min(level, kTopLevel);
            known->name = name;
            continue;
        }
        auto entry = engine::makeRef<Friend>(id, level, name, 0, std::string(fields.text()), false);
        // Without this mark the loop below would remove the friend just added.
        entry->isListed = true;
        insertFriend(game, entry);
    }

    // Runs from the end so that a removal shifts only entries already checked. With four entries
    // it visits 3, 2 and 1, then stops before the built-in friend.
    for (size_t i = game.friends->count(); i-- > 1;) {
        if (!game.friends->at(i)->isListed) game.friends->removeAt(i);
    }
    const size_t count = game.friends->count();
    // The built-in friend is counted for the threshold but not reported: six entries give 5.
    if (count > kFriendAchievementAbove) game.achieveCheck("friend", static_cast<int>(count - 1));
}

// --- The social sync ---

void applySocialBox(Game& game, std::string_view value) {
    const SocialRecord r = cutSocialBox(value);
    if (r.kind == kNoticeForTheNews) {
        if (r.status == kJobCompleted || r.status == kNotAccepted) appendNews(game, r);
        return;
    }
    if (r.kind != kPartTimeAtOwnKiosk) return;
    // The kiosk's state follows the taps and the social results, not the sync.
    Box* kiosk = boxWithSeq(game, r.seq);
    // The kiosk may no longer be in the shop; its record is then dropped without news.
    if (!kiosk) return;
    // The part-timer's details are taken over whatever the status; only an application also makes
    // news.
    kiosk->partTimerId = r.friendId;
    kiosk->partTimerName = r.name;
    kiosk->partTimerImageUrl = r.imageUrl;
    if (r.status == kApplied) appendNews(game, r);
}

void applySocialSync(Game& game, std::string_view text) {
    // The news is rebuilt from each sync, so entries from the last one do not pile up.
    if (game.newsList) game.newsList->removeAll();
    ShopRecordCutter cutter(text);
    ShopRecord record;
    while (cutter.next(record)) {
        if (record.key == "social_box") {
            applySocialBox(game, record.value);
        } else if (record.key == "profile_img") {
            game.memberProfileImg = std::string(record.value);
            game.profileID = 0;
        }
    }
}

void fadeInNewsButton(Game& game) {
    engine::MenuItemImage* button = game.newsButton;
    if (!button) return;
    // Made transparent before it is shown, so the button does not appear at full strength before
    // the fade.
    button->setOpacity(0);
    button->setVisible(true);
    button->runAction(engine::FadeIn::create(kNewsFadeSeconds));
}

// --- The HUD of a visit and of the own shop ---

void showOwnHud(Game& game) {
    // The news button hidden for a visit is not brought back here; a later sync that leaves news
    // fades it in.
    showAll({game.presentFriendSprite, game.homeButton}, false);
    showAll({game.actionBar, game.actionTimeLabel, game.topMoneyLayer, game.menuToggleButton},
            true);
    for (engine::MenuItemImage* button : game.menuButtons) show(button, true);
    showAll({game.lottoButton, game.contestButton, game.questButton}, true);
    show(game.noticeButton, game.noticeNum > 0);
}

void showVisitHud(Game& game) {
    show(game.homeButton, true);
    showAll({game.topMoneyLayer, game.menuToggleButton}, false);
    for (engine::MenuItemImage* button : game.menuButtons) show(button, false);
    showAll({game.questButton, game.noticeButton, game.newsButton, game.lottoButton,
             game.contestButton},
            false);
    showPresentFriend(game, game.isFriend == 0 ? kAddFriendPicture : kPresentFriendPicture);
    showAll({game.actionBar, game.actionTimeLabel}, false);
}

void visitFriendShop(Game& game) {
    game.isFriendCafe = true;
    showShopLoading(game, kEffectFriendShopShown);
    // Must come before the HUD setters below, which show the owner's values during a visit.
    game.loadFriendData(game.friendDataText);
    showVisitHud(game);
    game.setStar();
    game.setExp();
    game.setExpBar();
    game.setLevel();
    game.calculateFriendTime();
    // Nobody may apply: the kiosks show nothing to tap.
    if (game.friendApplyLeft <= 0 || game.applyLeft <= 0 || game.isFriend == 0) {
        forEachKiosk(game, [](Box& kiosk) {
            showAll({kiosk.applySprite, kiosk.infoSprite, kiosk.readySprite}, false);
        });
    }
    hooks::questCheck(game, "friend", 1, 1);
}

void befriendOwner(Game& game) {
    game.isFriend = 1;
    game.openAlert(game.translate("Add friend"), game.translate("Friend has been added"));
    showPresentFriend(game, kPresentFriendPicture);
    game.friendVisitCheck();
    // Brings back the apply marks that visitFriendShop hid while the owner was a stranger, under
    // the same two limits.
    if (game.friendApplyLeft > 0 && game.applyLeft > 0) {
        forEachKiosk(game, [](Box& kiosk) {
            if (kiosk.state == kKioskRunning || kiosk.state == kKioskDone)
                show(kiosk.applySprite, true);
        });
    }
    // In a friend's shop the level shown is the owner's.
    if (game.friends)
        insertFriend(game, engine::makeRef<Friend>(game.friendId, game.level, game.friendCafeName,
                                                   0, game.friendProfileImgUrl, false));
}

}  // namespace

void answerInvite(Game& game) {
    if (!game.isInvitePending) return;
    const int result = takeInviteResult();
    if (result == 0) return;
    // Any result but 0 ends the wait, a refusal included; on 0 the invitation stays pending for a
    // later tick.
    game.isInvitePending = false;
    if (result == kInviteAccepted) befriendOwner(game);
    java_playActivity(0);
}

void answerSocialSync(Game& game) {
    // This only looks at the value. Taking it here would lose the news when the next line returns
    // during a visit.
    game.syncSocialText = getSyncSocialData();
    // In a friend's shop the news would land on the wrong shop: it waits until home.
    if (game.syncSocialText.empty() || game.isFriendCafe) return;
    game.syncSocialText = takeSyncSocialData();
    applySocialSync(game, game.syncSocialText);
    if (game.newsList && !game.newsList->empty() && game.editMode == 0) fadeInNewsButton(game);
}

void answerReturnHome(Game& game) {
    game.loadSocialText = takeLoadSocialData();
    if (game.loadSocialText.empty()) return;
    java_playActivity(0);
    // Has to follow the empty test: the marker is an answer and the way home goes on, but cleared
    // any earlier it would pass for no answer.
    if (game.loadSocialText == kNoSocialData) game.loadSocialText.clear();
    if (game.editMode > 0) game.endEditMode();
    showShopLoading(game, kEffectHomeShopShown);
    // Runs while isFriendCafe is still true; on a visit the flag turns before the load instead.
    game.reloadData();
    game.isFriendCafe = false;
    showOwnHud(game);
    game.setLevel();
    game.setExp();
    game.setAction();
    game.setActionTime();
    game.setExpBar();
    game.setActionBar();
    game.setStar();
}

bool answerFriendShop(Game& game) {
    game.friendDataText = takeFriendData();
    if (game.friendDataText.empty()) return false;
    java_playActivity(0);
    if (game.editMode > 0) game.endEditMode();
    // On failure neither isFriendCafe nor the HUD changes, yet the answer still ends the tick.
    if (game.friendDataText == kFriendShopFailed) {
        // The player stays in the shop shown.
        if (game.popupCover && game.popupCover->isVisible()) game.popupCover->setVisible(false);
        game.openAlert("", game.translate("Unstable connection. Please try again later."));
    } else {
        visitFriendShop(game);
    }
    return true;
}

bool answerFriendList(Game& game) {
    game.syncFriendListText = takeSyncFriendList();
    if (game.syncFriendListText.empty()) return false;
    // Returns before the merge, which would treat the marker as a list and remove the friends it
    // does not name.
    if (game.syncFriendListText == kFriendListFailed) return true;
    mergeFriendList(game, game.syncFriendListText);
    return false;
}
