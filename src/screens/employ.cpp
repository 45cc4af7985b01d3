// Staff hiring: the eight servers four to a page, hired for Topaz or coins, sent on vacation
// while idle and called back for free; a hired server stands on the floor at once.
#include <algorithm>
#include <string>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "cafe/grid.h"
#include "cafe/hook_calls.h"
#include "cafe/payments.h"
#include "data/states.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "screens/paging.h"

namespace {

using engine::Point;

// Each button carries one of these tags, and employCallback chooses the action from it. The slot
// tags run from 1 to 4 without a gap and double as catalogue offsets: pressSlot adds the tag to
// four times the page, so renumbering them would make a press reach the wrong character.
constexpr int kCloseTag = 0;
constexpr int kFirstSlotTag = 1;
constexpr int kSlots = 4;
constexpr int kBackTag = 10;
// Kept one above kBackTag, since buildPageArrows receives just the back tag while employCallback
// tests for both.
constexpr int kForwardTag = 11;
constexpr int kLastPage = 1;
// Together with kSlots and kLastPage this has to agree: two pages of four slots cover entries 1 to
// 8. Entry 0 of the catalogue is never reached from here, because the smallest index is 4 * 0 + 1.
constexpr int kLastServer = 8;  // entries 1 to 8 can be hired
// While a tutorial runs, this is the one step at which the popup reacts, and then to the first
// slot alone.
constexpr int kHireStep = 13;

// The values are compared with the plain state number held by each Character. kCook and kServing
// are handled alike here: both show the serving text and both lead to sendOnVacation.
enum EmployeeState : int { kNotHired = 0, kCook = 1, kServing = 2, kOnVacation = 3 };
constexpr int kTopazCurrency = 1;

constexpr const char* kTopazIcon = "image/ui/popup/employ_cash.png";
constexpr const char* kCoinIcon = "image/ui/popup/employ_coin.png";
constexpr const char* kTrayPlaceholder = "/drink/1_drink_3.png";
// Small screens load the "_s" page picture, which is drawn at twice its size to fill the same
// area.
constexpr float kSmallPictureScale = 2.0f;

// The popup, 960 x 640, from its bottom left; slots in two rows of two.
constexpr float kWidth = 960;
constexpr Point kTitle{480, 590};
constexpr Point kClose{920, 600};
constexpr Point kBack{40, 320};
constexpr Point kForward{920, 320};
constexpr Point kPagePicture{480, 330};
// Indexed by slot, the button tag minus one: upper row left to right, then the lower row. Heights
// count from the bottom, so 340 is the upper row.
constexpr Point kSlotAt[kSlots] = {{300, 340}, {700, 340}, {300, 100}, {700, 100}};
constexpr Point kIconOffset{95, 0};
constexpr Point kPriceOffset{120, 0};
// A longer English state text starts further left.
constexpr float kStateTextShift = 40;
constexpr float kDotsY = 30;
constexpr float kPriceSize = 22;
constexpr engine::Color3B kBrown(115, 56, 4);
// The tray waits beside the body's middle, a little lower.
constexpr float kTrayAside = 10;
constexpr float kTrayDrop = 5;

// A node that was never built counts as not shown, so callers need no null test of their own.
bool shown(const engine::Node* node) {
    return node && node->isVisible();
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Gives null for a missing catalogue or an index out of range. The negative test has to come
// before the cast, which would turn -1 into a huge unsigned number.
Character* characterAt(const Game& game, int index) {
    if (!game.characters || index < 0 || static_cast<size_t>(index) >= game.characters->count())
        return nullptr;
    return game.characters->at(static_cast<size_t>(index));
}

// Pages count from 0 but the files from 1: page 1 on a small screen gives "employ_2_s.png", in the
// folder languagePicture picks.
std::string pagePicture(const Game& game, int page) {
    return languagePicture(
        game.language,
        "employ_" + intToStr(page + 1) + (isSmallScreen(game.screenWidth) ? "_s" : "") + ".png");
}

engine::RefPtr<engine::Sprite> picture(const std::string& file) {
    return engine::Sprite::create(file);
}

// The slot button's pictures by the state: hire, vacation ("_dis") or recall ("_re").
void setSlotButton(const Game& game, engine::MenuItemImage& button, const char* stem) {
    const std::string normal = languagePicture(game.language, std::string(stem) + ".png");
    const std::string pressed = languagePicture(game.language, std::string(stem) + "_on.png");
    button.setNormalImage(picture(normal).get());
    button.setSelectedImage(picture(pressed).get());
    button.setDisabledImage(picture(pressed).get());
}

// Draws one slot for a character, or hides it when there is none. The same three nodes serve both
// pages and every state, so whatever an earlier call changed must be set again here.
void showSlot(Game& game, int slot, const Character* employee) {
    EmployViewParts& parts = game.employViewParts;
    engine::MenuItemImage* button = parts.hireButtons[slot];
    engine::Sprite* icon = parts.currencyIcons[slot];
    engine::Label* label = parts.priceLabels[slot];
    const bool on = employee != nullptr;
    show(button, on);
    show(icon, on);
    show(label, on);
    if (!on || !button || !icon || !label) return;
    // Reset before the state is looked at: a slot disabled on one page for its level could
    // otherwise stay dead when the other page puts a working server in it.
    button->setEnabled(true);
    label->setColor(kBrown);
    const Point labelAt = kSlotAt[slot] + kPriceOffset;
    label->setPositionInPixels(labelAt);

    if (employee->state == kNotHired) {
        // Any currency other than kTopazCurrency shows the coin icon, matching the branch hire
        // takes when it charges.
        icon->setTexture(engine::TextureCache::shared().addImage(
            employee->priceCurrency == kTopazCurrency ? kTopazIcon : kCoinIcon));
        label->setString(game.numberFormat(employee->price));
        setSlotButton(game, *button, "character_employ_bt");
        // Reaching the level exactly is enough: a level 5 server is open at level 5 and locked at
        // 4. Money plays no part here; hire checks it after the press, so that it can offer more.
        button->setEnabled(game.level >= employee->level);
        return;
    }
    const bool away = employee->state == kOnVacation;
    // A hired server has no price, so the icon shown a few lines above is hidden again and the
    // label carries the state text instead.
    icon->setVisible(false);
    label->setString(game.translate(away ? "On Vacation" : "On Serving"));
    setSlotButton(game, *button, away ? "character_employ_bt_re" : "character_employ_bt_dis");
    // In the first slot the label starts at 300 + 120 = 420, and outside Korean moves to 380.
    if (game.language != "ko")
        label->setPositionInPixels(Point(labelAt.x - kStateTextShift, labelAt.y));
}

// The new figure stands idle on the cell the server search gives, with its head and a hidden
// tray; the tick starts sending it out.
void putServerOnFloor(Game& game, const Character& employee) {
    if (!game.mapLayer || !game.servers) return;
    game.initCharacterAnimation(employee.sheetName, employee.gender);
    auto server = engine::makeRef<Avatar>();
    engine::RefPtr<engine::Sprite> body =
        picture("character/" + Game::getGender(employee.gender) + "body_s.png");
    server->bodySprite = body.get();
    server->speed = employee.speed;
    server->sheetName = employee.sheetName;
    server->gender = employee.gender;
    // Searched before the new figure joins the list, so the figure itself is not among the servers
    // while its place is chosen.
    server->cell = game.bestServerLocationFind();
    const engine::Size size = body->contentSizeInPixels();
    body->setPosition(game.getPositionFromPath(server->cell, static_cast<int>(size.height)));
    game.mapLayer->addChild(body.get(), cellDrawingOrder(server->cell));
    game.servers->append(server.get());

    engine::RefPtr<engine::Sprite> head = picture("character/" + employee.sheetName + "_s.png");
    head->setPositionInPixels(Point(size.width / 2, size.height / 2));
    // Head and tray are children of the body, placed from its middle. They move with it, and
    // release takes all three off the map by removing the body alone.
    body->addChild(head.get());
    server->hairSprite = head.get();
    engine::RefPtr<engine::Sprite> tray = picture(game.writeablePath + kTrayPlaceholder);
    tray->setPositionInPixels(Point(size.width / 2 - kTrayAside, size.height / 2 - kTrayDrop));
    tray->setVisible(false);
    body->addChild(tray.get());
    server->traySprite = tray.get();
}

// Hides the cover and the view before giving up popup 7.
void closePopup(Game& game) {
    show(game.popupCover, false);
    show(game.employView, false);
    game.removePopup(7);
}

// The popup closes first, so both the offer for more money and the new server appear without it.
// The balance is tested before anything is taken, and a price equal to the balance passes: 300
// coins buy a 300-coin server and leave 0. Too little money returns with the state unchanged.
void hire(Game& game, Character& employee) {
    closePopup(game);
    if (employee.priceCurrency == kTopazCurrency) {
        if (game.cash < employee.price) {
            offerTopaz(game);
            return;
        }
        payTopaz(game, employee.price, CashReason::Employ, employee.id);
    } else {
        if (game.coin < employee.price) {
            offerCoins(game);
            return;
        }
        game.coin -= employee.price;
        game.setCoinAndCash();
    }
    putServerOnFloor(game, employee);
    employee.state = kServing;
}

// The figure leaves the shop for good: out of the list, its body and everything on it off the
// map with their actions stopped, and nothing of its errand kept.
void release(Game& game, Avatar& server) {
    // Holds the figure alive to the end of the function, since taking it out of the list may drop
    // the last reference while its fields are still being cleared.
    engine::RefPtr<Avatar> keep(&server);
    game.servers->remove(&server);
    if (server.bodySprite) server.bodySprite->removeFromParent(true);
    server.bodySprite = nullptr;
    server.hairSprite = nullptr;
    server.traySprite = nullptr;
    server.shadowSprite = nullptr;
    server.todo.removeAll();
    server.target.reset();
    server.path.clear();
}

// Finds the figure on the floor by its sheet name and lets it go only when idle. If no figure
// matches, nothing changes.
void sendOnVacation(Game& game, Character& employee) {
    if (!game.servers) return;
    Avatar* figure = nullptr;
    for (Avatar* server : *game.servers) {
        if (server->sheetName == employee.sheetName) {
            figure = server;
            break;
        }
    }
    if (!figure) return;
    // A figure on an errand still has a path, a target and perhaps work queued, all of which
    // release would discard, so the player gets an alert and the state stays as it was.
    if (figure->state != kServerIdle) {
        game.openAlert(game.translate("Send vacation"), game.translate("Currently serving"));
        return;
    }
    employee.state = kOnVacation;
    release(game, *figure);
    // The popup stays open here, unlike after a hire or a recall, so the slot must be redrawn to
    // show the recall button.
    game.refreshEmploy();
}

// Costs nothing. release threw the old figure away, so a new one is built and starts on a freshly
// searched cell.
void recall(Game& game, Character& employee) {
    closePopup(game);
    putServerOnFloor(game, employee);
    employee.state = kServing;
}

// The tutorial's hire: the first slot's coin price, whatever the coins held or the currency.
void hireForTutorial(Game& game) {
    Character* employee = characterAt(game, kSlots * game.employPage + 1);
    if (!employee) return;
    game.coin -= employee->price;
    game.setCoinAndCash();
    putServerOnFloor(game, *employee);
    employee->state = kServing;
    show(game.popupCover, false);
    show(game.employView, false);
    // Advanced before refreshTutorial is called, so that the hook finds the next step rather than
    // the one just finished.
    game.tutorialStep = kHireStep + 1;
    hooks::refreshTutorial(game);
    game.removePopup(7);
}

// The clamp stops turning at either end: forward from page 1 stays on page 1. The dots are updated
// here because refreshEmploy handles the arrows, the picture and the slots but not the dots.
void turnPage(Game& game, int by) {
    game.employPage = std::clamp(game.employPage + by, 0, kLastPage);
    showPageDots(game.employViewParts.pageDots, game.employPage);
    game.refreshEmploy();
}

// Turns the tag into a catalogue entry: the third slot on page 1 is 4 * 1 + 3 = 7. The character's
// state then decides what the press means, and an unknown state is ignored.
void pressSlot(Game& game, int tag) {
    Character* employee = characterAt(game, kSlots * game.employPage + tag);
    if (!employee) return;
    switch (employee->state) {
        case kNotHired:
            hire(game, *employee);
            break;
        case kCook:
        case kServing:
            sendOnVacation(game, *employee);
            break;
        case kOnVacation:
            recall(game, *employee);
            break;
        default:
            break;
    }
}

}  // namespace

// Builds the nodes once for both pages. The slots start with the coin icon and an empty price;
// refreshEmploy fills in the real characters.
void Game::initEmployView() {
    employPage = 0;
    NodeKit kit(*this);
    engine::Sprite* root = buildMenuPopup(kit);
    employView = root;
    EmployViewParts& parts = employViewParts;

    kit.sprite(root, languagePicture(language, "character_title.png"), kTitle, 1);
    parts.pagePicture = kit.sprite(root, pagePicture(*this, 0), kPagePicture, 1);
    parts.pagePicture->setScale(isSmallScreen(screenWidth) ? kSmallPictureScale : 1.0f);

    engine::Menu* menu = kit.menu(root, 2);
    kit.button(menu,
               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                &Game::employCallback, kCloseTag},
               kClose);
    const std::string hireOn = languagePicture(language, "character_employ_bt_on.png");
    for (int slot = 0; slot < kSlots; ++slot) {
        parts.hireButtons[slot] =
            kit.button(menu,
                       {languagePicture(language, "character_employ_bt.png"), hireOn,
                        &Game::employCallback, kFirstSlotTag + slot, hireOn},
                       kSlotAt[slot]);
        parts.currencyIcons[slot] = kit.sprite(root, kCoinIcon, kSlotAt[slot] + kIconOffset, 3);
        parts.priceLabels[slot] =
            kit.label(root, "", {kPriceSize, kBrown}, kSlotAt[slot] + kPriceOffset, 3);
        // Anchored at its left edge, so a longer price grows away from the icon instead of over
        // it.
        parts.priceLabels[slot]->setAnchorPoint(Point(0, 0.5f));
    }
    buildPageArrows(kit, menu, parts.arrows, &Game::employCallback, kBackTag, kBack, kForward);
    buildPageDots(kit, root, parts.pageDots, kWidth / 2, kDotsY);
}

// Redraws everything that depends on the page and the characters' states. Without a built popup it
// does nothing.
void Game::refreshEmploy() {
    if (!employView) return;
    EmployViewParts& parts = employViewParts;
    const int p = std::clamp(employPage, 0, kLastPage);
    showPageArrows(parts.arrows[0], parts.arrows[1], p, kLastPage);
    if (parts.pagePicture) {
        const std::string file = pagePicture(*this, p);
        parts.pagePicture->setTexture(engine::TextureCache::shared().addImage(file));
        // Dropped only after the sprite has taken the texture, so the large page pictures do not
        // pile up in the cache as the player turns back and forth.
        NodeKit::dropFromCache(file);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const int entry = kSlots * p + slot + 1;
        // An entry past the last server, or one the catalogue lacks, arrives as null and showSlot
        // hides the slot.
        showSlot(*this, slot, entry > kLastServer ? nullptr : characterAt(*this, entry));
    }
}

// The click sounds even when the press is then ignored, as happens while the popup is hidden or an
// alert covers it.
void Game::employCallback(engine::Node* sender) {
    playClickSound(*this);
    if (!sender || !shown(employView) || shown(alertCover)) return;
    const int tag = sender->tag();
    // During the tutorial every other button is dead, closing included, so the player cannot leave
    // the scripted path.
    if (tutorialStep > 0) {
        if (tutorialStep == kHireStep && tag == kFirstSlotTag) hireForTutorial(*this);
        return;
    }
    if (tag == kCloseTag) {
        closePopup(*this);
    } else if (tag >= kFirstSlotTag && tag < kFirstSlotTag + kSlots) {
        pressSlot(*this, tag);
    } else if (tag == kBackTag) {
        turnPage(*this, -1);
    } else if (tag == kForwardTag) {
        turnPage(*this, 1);
    }
}
