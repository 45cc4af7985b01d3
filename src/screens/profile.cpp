// The profile: the card of the shop on screen (its picture, name, level, two ratings and the
// stars) and, in the own shop, the edit popup that renames it, picks one of the twelve
// character pictures or asks Java for a photo. The tutorial renames the shop here in its
// steps 5 to 7.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/game.h"
#include "app/game_status.h"
#include "app/node_kit.h"
#include "app/qv_util.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "cafe/hook_calls.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

namespace {

using engine::Point;
using engine::Size;

// Shows a shop's card and, over the same frame, an editor for its name and picture.
// Game::initProfileView and Game::initProfileEditView build the two popups through popupFrame, and
// each has its own callback; openEditor swaps the card for the editor, and saving or closing swaps
// back. Typed text and a picked character stay in the editor's field and in profileCharacter until
// saveName accepts them. While tutorialStep is above 0, both callbacks accept only the button the
// current step waits for.
constexpr int kProfilePopupId = 2;
constexpr int kEditPopupId = 3;

// The profile's buttons; OK and the close cross share their tag.
constexpr int kCloseTag = 0;
// These values overlap with the editor's tags, which is harmless because each popup reports to a
// callback of its own.
constexpr int kEditTag = 1;
constexpr int kBookTag = 2;
// The edit popup's.
constexpr int kNamePlateTag = 1;
constexpr int kSaveTag = 2;
constexpr int kPhotoTag = 3;
// Characters take the tags 11 to 22 for pictures 1 to 12, so the editor's other tags must stay
// outside that range.
constexpr int kFirstCharacterTag = 11;
constexpr int kCharacters = 12;
constexpr int kCharacterColumns = 4;

// The tutorial's steps here.
constexpr int kEditStep = 5;
constexpr int kNameStep = 6;
constexpr int kSaveStep = 7;
constexpr int kAfterSaveStep = 8;

// Names are kept in the shop record text, whose separators they must not hold.
constexpr const char* kNameSeparators[] = {":", ";", "|", "="};
// The lengths are compared with std::string::size and so count bytes: a character stored in
// several bytes uses up several.
constexpr size_t kShortestName = 2;
constexpr size_t kLongestName = 20;
constexpr size_t kLongestTutorialName = 18;

constexpr int kAchievementsTab = 0;
// Points run from 0 to 100 and become 0 to 10 half stars, which fill exactly the five stars of a
// row.
constexpr int kPointsCeiling = 100;
constexpr int kStarsInRow = 5;

constexpr const char* kFirstPicture = "image/ui/popup/friend_character_1.jpg";
constexpr const char* kBuiltInFriendPicture = "image/ui/popup/character_varuv.jpg";
// Stands in the friend's picture address as a marker, so it has to be tested before the address is
// used for a download.
constexpr const char* kBuiltInFriendAddress = "-1";
constexpr const char* kNamePlate = "image/ui/popup/profile_name.png";
constexpr const char* kFullStar = "image/ui/popup/popup_info_star.png";
constexpr const char* kHalfStar = "image/ui/popup/popup_info_star_helf.png";

// Inside the 720 x 500 roots, from their bottom left.
constexpr float kRootWidth = 720;
constexpr float kRootHeight = 500;
constexpr Point kTitleAt(360, 452);
constexpr float kTitleSize = 44;
constexpr Point kCloseAt(680, 458);
constexpr Point kPictureAt(160, 290);
constexpr float kOutlineScale = 2;
constexpr Point kLevelAt(110, 180);
constexpr float kLevelSize = 28;
constexpr engine::Color3B kLevelColour(255, 90, 90);
constexpr Point kNamePlateAt(470, 385);
constexpr Point kNameAt(470, 385);
constexpr float kNameSize = 30;
constexpr Size kNameBox(240, 40);
constexpr Size kFieldBox(200, 30);
constexpr float kRatingSize = 28;
constexpr engine::Color3B kRatingColour(7, 71, 255);
constexpr Point kFoodRateAt(470, 310);
constexpr Point kCustomerRateAt(470, 220);
constexpr float kStarStep = 26;
constexpr float kOverallStarsX = 160;
constexpr float kOverallStarsY = 180;
constexpr float kRatingStarsX = 410;
constexpr float kFoodStarsY = 275;
constexpr float kDecoStarsY = 185;
constexpr Point kEditAt(160, 62);
constexpr Point kOkAt(360, 62);
constexpr Point kBookAt(560, 62);
// The edit popup's own.
constexpr Point kCharacterPanelAt(490, 230);
constexpr float kPanelScale = 2;
constexpr float kFirstCharacterX = 400;
constexpr float kFirstCharacterY = 300;
constexpr float kCharacterStep = 60;
constexpr Point kPhotoAt(160, 110);
constexpr Point kSaveAt(490, 62);
// The buttons over the pictures and panels.
constexpr int kMenuZ = 2;

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The format must hold exactly one conversion for an int. Text beyond 95 characters is cut off,
// still properly ended.
std::string numbered(const char* format, int n) {
    char text[96];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Works on its own copy, so the text in the field is untouched. "A:B|C" becomes "ABC".
std::string cleanedName(std::string name, Game& game) {
    for (const char* separator : kNameSeparators) game.qvmUtilStringReplace(name, separator, "");
    return name;
}

// Both limits are included. Names are cleaned before they come here, so one made only of
// separators, such as ":;|", arrives empty and is refused.
bool fitsName(const std::string& name, size_t longest) {
    return name.size() >= kShortestName && name.size() <= longest;
}

// The pictures that only this sprite shows leave the cache once it has them.
void showPictureOnce(engine::Sprite* sprite, const std::string& picture) {
    if (!sprite) return;
    // The sprite has to take the texture before the cache lets go of it, or the next line would
    // have nothing to keep alive.
    sprite->setTexture(engine::TextureCache::shared().addImage(picture));
    NodeKit::dropFromCache(picture);
}

// Star i of a row of v half stars: whole below v, half at v, none above.
void starRow(NodeKit& kit, engine::Node* parent, int value, float x, float y) {
    for (int i = 0; i < kStarsInRow; ++i) {
        // For a value of 7 the halves are 1, 3, 5, 7 and 9: the first three lie below it and give
        // whole stars, 7 equals it and gives the half, and 9 ends the row. That makes three and a
        // half stars; a value of 0 draws none.
        const int half = 2 * i + 1;
        if (half > value) break;
        kit.sprite(parent, half < value ? kFullStar : kHalfStar,
                   Point(x + kStarStep * static_cast<float>(i), y));
    }
}

// The background, the title and the close cross both popups have; the cross is the
// popup's first button.
engine::Menu* popupFrame(Game& game, NodeKit& kit, engine::Sprite*& root,
                         void (Game::*callback)(engine::Node*)) {
    // The root is a reference to the caller's view pointer in Game, so the popup is stored there
    // before its buttons are made.
    root = kit.popupRoot("", kit.screenCentre(), depth::kCafePopup);
    root->setContentSize(Size(kRootWidth, kRootHeight));
    const PopupBackground background =
        popupBackground(game, languagePicture(game.language, "popup_info_bg"));
    kit.sprite(root, background.picture, Point(kRootWidth / 2, kRootHeight / 2))
        ->setScale(background.scale);
    NodeKit::dropFromCache(background.picture);
    kit.label(root, game.translate("Profile"), {kTitleSize, game.colorWhite}, kTitleAt);
    engine::Menu* menu = kit.menu(root, kMenuZ);
    kit.button(
        menu,
        {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png", callback, kCloseTag},
        kCloseAt);
    return menu;
}

// The picture in its outline, as a node of its own: a downloaded picture clears the
// picture sprite's children.
engine::Sprite* framedPicture(NodeKit& kit, engine::Node* parent, engine::Node** frame) {
    engine::RefPtr<engine::Sprite> holder = engine::Sprite::create();
    holder->setPositionInPixels(kPictureAt);
    parent->addChild(holder.get());
    if (frame) *frame = holder.get();
    // Made before the outline, which is then drawn over it. The first character stays as the
    // picture until another one is set.
    engine::Sprite* picture = kit.sprite(holder.get(), kFirstPicture, Point(0, 0));
    kit.sprite(holder.get(), "image/ui/popup/profile_150_outline.png", Point(0, 0))
        ->setScale(kOutlineScale);
    return picture;
}

engine::Label* levelUnderPicture(Game& game, NodeKit& kit, engine::Node* parent) {
    return kit.label(parent, numbered("Lv. %i", game.level), {kLevelSize, kLevelColour}, kLevelAt);
}

// The card's picture: the own member's or the visited friend's at 150 pixels, the built-in
// friend's own picture, or the first character for an address that names none.
void showCardPicture(Game& game, engine::Sprite* picture) {
    QvUtil& util = *GameStatus::sharedObject()->util;
    if (!game.isFriendCafe) {
        // Returning here leaves the first character that framedPicture put in the sprite.
        if (game.memberProfileImg.empty()) return;
        util.qvmProfileImage(picture, largeProfileImageUrl(game.memberProfileImg),
                             game.memberId + "_150");
        return;
    }
    // Tested before the check for an empty address, since "-1" is not empty and would otherwise be
    // treated as an address to load.
    if (game.friendProfileImgUrl == kBuiltInFriendAddress) {
        showPictureOnce(picture, kBuiltInFriendPicture);
    } else if (!game.friendProfileImgUrl.empty()) {
        util.qvmProfileImage(picture, largeProfileImageUrl(game.friendProfileImgUrl),
                             numbered("%i_150", game.friendId));
    }
}

// The name stands in two places, on the cafe screen and on the card, and either label may not
// exist at this moment.
void writeName(Game& game) {
    if (game.cafeNameLabel) game.cafeNameLabel->setString(game.cafeName);
    if (game.profileViewParts.nameLabel) game.profileViewParts.nameLabel->setString(game.cafeName);
}

// A refused name: the old one back in the field, and why.
void refuseName(Game& game) {
    if (game.profileViewParts.cafeNameField)
        game.profileViewParts.cafeNameField->setString(game.cafeName);
    game.openAlert(game.translate("Cafe Name"), game.translate("The name is too long or short."),
                   Game::kAlertPlain);
}

std::string typedName(Game& game) {
    // Without a field the name is empty, and fitsName then refuses it instead of the shop losing
    // its name.
    const engine::TextField* field = game.profileViewParts.cafeNameField;
    return cleanedName(field ? field->string() : std::string(), game);
}

void openEditor(Game& game) {
    // An editor that already exists is reused with whatever its field holds, which is why
    // profileCallback writes the current name into it again.
    if (!game.profileEditView) game.initProfileEditView();
    show(game.profileView, false);
    show(game.profileEditView, true);
}

void applyCharacter(Game& game) {
    // Zero means that no character was picked, and the present picture stays.
    if (game.profileCharacter <= 0) return;
    // Set for the sync that saveName runs next; saveName clears it again afterwards.
    game.profileID = game.profileCharacter;
    if (game.profileButton)
        game.profileButton->setNormalImage(
            engine::Sprite::create(
                numbered("image/ui/popup/profile_%i_74.jpg", game.profileCharacter))
                .get());
    showPictureOnce(game.profileViewParts.profilePicture,
                    numbered("image/ui/popup/friend_character_%i.jpg", game.profileCharacter));
}

void saveName(Game& game) {
    const std::string name = typedName(game);
    // Checked before anything changes: after a refusal the editor stays open and neither the name
    // nor the picture has been applied.
    if (!fitsName(name, kLongestName)) {
        refuseName(game);
        return;
    }
    game.cafeName = name;
    applyCharacter(game);
    show(game.profileEditView, false);
    show(game.profileView, true);
    // The sync carries the new name and the picture number to the server.
    hooks::syncData(game);
    writeName(game);
    // Must come after the sync, which needs the number. Clearing it keeps this pick from being
    // taken as a new one later.
    game.profileID = 0;
    game.removePopup(kEditPopupId);
}

// Only the shop's name: the picked picture waits for a save after the tutorial.
void saveTutorialName(Game& game) {
    const std::string name = typedName(game);
    if (!fitsName(name, kLongestTutorialName)) {
        refuseName(game);
        // Back to the name step, so the player has to press the name plate again before save is
        // accepted.
        game.tutorialStep = kNameStep;
        game.refreshTutorial();
        return;
    }
    game.cafeName = name;
    // The tutorial goes on outside the profile, so both popups and the cover behind them are
    // closed, where an ordinary save returns to the card.
    show(game.popupCover, false);
    show(game.profileView, false);
    show(game.profileEditView, false);
    writeName(game);
    game.tutorialStep = kAfterSaveStep;
    game.refreshTutorial();
    game.removePopup(kProfilePopupId);
    game.removePopup(kEditPopupId);
}

// Each step accepts one button. All others, the close cross and the characters included, do
// nothing, so the player cannot leave the tutorial halfway.
void runTutorialEdit(Game& game, int tag) {
    if (game.tutorialStep == kNameStep && tag == kNamePlateTag) {
        if (game.profileViewParts.cafeNameField)
            game.profileViewParts.cafeNameField->attachKeyboard();
        game.tutorialStep = kSaveStep;
        game.refreshTutorial();
    } else if (game.tutorialStep == kSaveStep && tag == kSaveTag) {
        saveTutorialName(game);
    }
}

}  // namespace

void Game::initProfileView() {
    NodeKit kit(*this);
    ProfileViewParts& p = profileViewParts;
    engine::Menu* menu = popupFrame(*this, kit, profileView, &Game::profileCallback);
    engine::Sprite* root = profileView;

    kit.sprite(root, kNamePlate, kNamePlateAt);
    // The card shows the visited shop's name, but the editor works on cafeName, the player's own.
    p.nameLabel =
        kit.label(root, isFriendCafe ? friendCafeName : cafeName,
                  {kNameSize, colorWhite, kNameBox, engine::TextAlignment::Left}, kNameAt);
    p.profilePicture = framedPicture(kit, root, &p.profileNode);
    showCardPicture(*this, p.profilePicture);
    levelUnderPicture(*this, kit, root);

    // The clamped values are written back to Game. The roundings below rely on them to stay within
    // 0 to 100% and 0 to 10 half stars.
    decoPoint = std::clamp(decoPoint, 0, kPointsCeiling);
    foodPoint = std::clamp(foodPoint, 0, kPointsCeiling);
    const TextStyle rating{static_cast<float>(kRatingSize - fontSizeDelta), kRatingColour};
    // Rounds to the nearest ten with whole numbers: 74 gives 79 / 10 * 10 = 70%, and 75 gives 80%.
    kit.label(root, translate("Food rate") + " " + std::to_string((foodPoint + 5) / 10 * 10) + "%",
              rating, kFoodRateAt);
    // The average of both ratings, rounded to tens in one step: 70 and 85 give 165 / 20 * 10 =
    // 80%.
    kit.label(root,
              translate("Customer rate") + " " +
                  std::to_string((decoPoint + foodPoint + 10) / 20 * 10) + "%",
              rating, kCustomerRateAt);
    // The same average counted in half stars, so 70 and 85 give 8, which is four whole stars and
    // agrees with the 80% above.
    star = (decoPoint + foodPoint + 10) / 20;
    starRow(kit, root, star, kOverallStarsX, kOverallStarsY);
    starRow(kit, root, (foodPoint + 5) / 10, kRatingStarsX, kFoodStarsY);
    starRow(kit, root, (decoPoint + 5) / 10, kRatingStarsX, kDecoStarsY);

    // A friend's card is only read.
    engine::MenuItemImage* ok = kit.button(
        menu, languageButtonPair(language, "popup_bt_ok", &Game::profileCallback, kCloseTag),
        kOkAt);
    engine::MenuItemImage* edit = kit.button(
        menu, languageButtonPair(language, "popup_info_bt_edit", &Game::profileCallback, kEditTag),
        kEditAt);
    kit.button(menu,
               languageButtonPair(language, "popup_info_bt_am", &Game::profileCallback, kBookTag),
               kBookAt);
    // In a friend's shop the close cross and the book button remain, so the card can still be
    // closed and the book opened.
    show(ok, !isFriendCafe);
    show(edit, !isFriendCafe);
}

void Game::initProfileEditView() {
    NodeKit kit(*this);
    ProfileViewParts& p = profileViewParts;
    engine::Menu* menu = popupFrame(*this, kit, profileEditView, &Game::profileEditCallback);
    engine::Sprite* root = profileEditView;

    p.profileEditPicture = framedPicture(kit, root, nullptr);
    // Shares the texture the card already shows, which may be a downloaded one, so the editor
    // opens with the current picture without loading it again.
    if (p.profilePicture && p.profilePicture->texture())
        p.profileEditPicture->setTexture(p.profilePicture->texture());
    levelUnderPicture(*this, kit, root);
    kit.sprite(root, "image/ui/popup/popup_info_bg2.png", kCharacterPanelAt)->setScale(kPanelScale);

    // The plate is a button under the text field: a press on it opens the keyboard. Both states
    // use one picture, so it does not change when pressed.
    kit.button(menu, {kNamePlate, kNamePlate, &Game::profileEditCallback, kNamePlateTag},
               kNamePlateAt);
    // Placed one level above the menu, or the name plate button would cover the text.
    p.cafeNameField = kit.textField(
        root, translate("Enter Cafe Name"),
        {kNameSize, colorWhite, Size(kFieldBox.width * fontScale, kFieldBox.height * fontScale),
         engine::TextAlignment::Left},
        kNameAt, kMenuZ + 1);
    p.cafeNameField->setString(cafeName);
    kit.button(
        menu, languageButtonPair(language, "payment_bt_ok_1", &Game::profileEditCallback, kSaveTag),
        kSaveAt);
    const std::string photo = languagePicture(language, "popup_info_myphoto.png");
    kit.button(menu, {photo, photo, &Game::profileEditCallback, kPhotoTag}, kPhotoAt);
    for (int i = 0; i < kCharacters; ++i) {
        const std::string small = numbered("image/ui/popup/friend_character_%i_small.jpg", i + 1);
        // Four to a row, going down: i = 6 is column 2, row 1, at (520, 240), with tag 17 and
        // picture 7.
        const int column = i % kCharacterColumns;
        const int row = i / kCharacterColumns;
        kit.button(menu, {small, small, &Game::profileEditCallback, kFirstCharacterTag + i},
                   Point(kFirstCharacterX + kCharacterStep * static_cast<float>(column),
                         kFirstCharacterY - kCharacterStep * static_cast<float>(row)));
    }
}

void Game::profileCallback(engine::Node* sender) {
    playClickSound(*this);
    // The cover is visible while an alert, the mastery book or the photo picker is in front, and
    // the card behind it must not react.
    if ((alertCover && alertCover->isVisible()) || !sender) return;
    const int tag = sender->tag();
    if (tutorialStep > 0) {
        if (tutorialStep == kEditStep && tag == kEditTag) {
            openEditor(*this);
            tutorialStep = kNameStep;
            refreshTutorial();
        }
        return;
    }
    switch (tag) {
        case kCloseTag:
            show(popupCover, false);
            show(profileView, false);
            removePopup(kProfilePopupId);
            break;
        case kEditTag:
            // The edit button is hidden in a friend's shop; this keeps the rule even if the press
            // arrives in another way.
            if (isFriendCafe) break;
            openEditor(*this);
            if (profileViewParts.cafeNameField) profileViewParts.cafeNameField->setString(cafeName);
            break;
        case kBookTag:
            // The cover goes up before the book is built and stays until the book's own close
            // button hides it. The refresh comes last because initMasteryView leaves the entries
            // empty.
            show(alertCover, true);
            initMasteryView();
            masteryTab = kAchievementsTab;
            show(masteryView, true);
            refreshMastery();
            break;
        default:
            break;
    }
}

void Game::profileEditCallback(engine::Node* sender) {
    if ((alertCover && alertCover->isVisible()) || !sender) return;
    playClickSound(*this);
    const int tag = sender->tag();
    if (tutorialStep > 0) {
        runTutorialEdit(*this, tag);
        return;
    }
    switch (tag) {
        // Leaves cafeName as it was: the typed text is given up and the card returns.
        case kCloseTag:
            show(profileEditView, false);
            show(profileView, true);
            removePopup(kEditPopupId);
            break;
        case kNamePlateTag:
            if (profileViewParts.cafeNameField) profileViewParts.cafeNameField->attachKeyboard();
            break;
        case kSaveTag:
            saveName(*this);
            break;
        case kPhotoTag:
            // The cover stays until the tick takes Java's answer.
            show(alertCover, true);
            showImagePicker();
            break;
        default:
            // Tag 15 picks character 5. Only the editor's preview changes here; the card and the
            // profile button follow in applyCharacter when the name is saved.
            if (tag >= kFirstCharacterTag && tag < kFirstCharacterTag + kCharacters) {
                profileCharacter = tag - kFirstCharacterTag + 1;
                showPictureOnce(
                    profileViewParts.profileEditPicture,
                    numbered("image/ui/popup/friend_character_%i.jpg", profileCharacter));
            }
            break;
    }
}
