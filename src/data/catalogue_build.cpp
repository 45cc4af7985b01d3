// The catalogue build at start: language settings, the store's Topaz packages, the
// localisation table and every catalogue, then the hand-over to the animations.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "bridge/bridge_values.h"
#include "bridge/java_requests.h"
#include "data/built_in_friend.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"

namespace {

constexpr int kDefaultPaymentTopaz[Game::kPaymentTopazCount] = {1500, 650, 375, 120, 55, 20};
constexpr int kApplyLimit = 40;
constexpr int kStealLimit = 15;
constexpr int kEnglishFontSizeDelta = 5;
constexpr float kLoadingPercent = 20;

constexpr unsigned char kPopupCoverOpacity = 150;

// The ':'-separated amounts; too few, unreadable or below a floor all give the defaults,
// so a bad post can never sell a package for less than it is worth.
void readPaymentTopaz(std::string_view text, int (&amounts)[Game::kPaymentTopazCount]) {
    // Packages the text leaves out stay at 0, below their floors: "1500:650" fills two amounts,
    // and the four zeros bring back all six defaults.
    for (int& amount : amounts) amount = 0;
    if (!text.empty()) {
        size_t start = 0;
        // The last field sets start to size + 1, which ends the loop; fields past the array's end
        // are ignored.
        for (int i = 0; i < Game::kPaymentTopazCount && start <= text.size(); ++i) {
            size_t end = text.find(':', start);
            if (end == std::string_view::npos) end = text.size();
            amounts[i] = strToInt(text.substr(start, end - start));
            start = end + 1;
        }
    }
    // One low amount is enough: in "2000:600:375:120:55:20" the 600 is under 650, so the 2000 is
    // lost as well. With 650 in its place, the 2000 would be kept.
    bool belowFloor = text.empty();
    for (int i = 0; i < Game::kPaymentTopazCount; ++i)
        belowFloor = belowFloor || amounts[i] < kDefaultPaymentTopaz[i];
    if (belowFloor)
        for (int i = 0; i < Game::kPaymentTopazCount; ++i) amounts[i] = kDefaultPaymentTopaz[i];
}

// Dotted versions compare part by part as whole numbers, so "1.10" is newer than "1.9";
// a part without digits reads 0 and a missing part counts as 0.
std::vector<long> versionParts(std::string_view text) {
    std::vector<long> parts;
    size_t start = 0;
    // With <=, a text that ends in a dot, or an empty one, still gives a last part of 0.
    while (start <= text.size()) {
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        long part = 0;
        // Reading stops at the first character that is not a digit, so "3b2" is 3. A number too
        // big for a long becomes LONG_MAX instead of overflowing.
        for (size_t i = start; i < end && text[i] >= '0' && text[i] <= '9'; ++i)
            part = part < LONG_MAX / 10 ? part * 10 + (text[i] - '0') : LONG_MAX;
        parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

// The first differing part decides: "1.9" against "1.10" compares 9 with 10 and is older, while
// "1.2" and "1.2.0" are equal. An empty newest version reads as 0, so no version is older than it.
bool isOlderVersion(std::string_view current, std::string_view newest) {
    const std::vector<long> a = versionParts(current);
    const std::vector<long> b = versionParts(newest);
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const long x = i < a.size() ? a[i] : 0;
        const long y = i < b.size() ? b[i] : 0;
        if (x != y) return x < y;
    }
    return false;
}

}  // namespace

// Ends in one of three ways: the update popup, the data error alert from Java, or the hand-over to
// initAnimation. The first two return early, so the steps after them do not run.
void Game::initData() {
    language = getLanguage();
    const std::string currentVersion = getCurVersion();
    const std::string newestVersion = getNewVersion();
    readPaymentTopaz(getPaymentTopaz(), paymentTopaz);

    fontSizeDelta = 0;
    // From here on language is "ko" or "en". It is settled first because the popup's button, the
    // catalogue file and the achievement texts are chosen by it.
    if (language != "ko") {
        language = "en";
        fontSizeDelta = kEnglishFontSizeDelta;
    }
    applyLeft = kApplyLimit;
    stealLeft = kStealLimit;
    initTexts();

    if (isOlderVersion(currentVersion, newestVersion)) {
        auto cover = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kPopupCoverOpacity));
        addChild(cover.get(), depth::kPopupCover);

        NodeKit kit(*this);
        engine::Sprite* popup = kit.popupRoot("image/ui/popup/popup_rebirth.png",
                                              kit.screenCentre(), depth::kVersionPopup);
        popup->setVisible(true);
        const engine::Size popupSize = popup->contentSize();

        kit.sprite(popup, "image/ui/popup/social_cha_03.png",
                   engine::Point(155, popupSize.height / 2 - 7));
        engine::Label* message = kit.label(
            popup, translate("New version has been updated! Please download the new version!"),
            {18, colorBrown, engine::Size(500 * fontScale, 150 * fontScale)},
            engine::Point(395, 245), 1);
        // Anchored at its top edge, so the text box hangs down from y 245.
        message->setAnchorPoint(engine::Point(0.5f, 1));

        engine::Menu* menu = kit.menu(popup, 2);
        menu->setPositionInPixels(engine::Point(popupSize.width / 2, 10));
        kit.button(menu,
                   languageButtonPair(language, "popup_bt_ok", &Game::versionCheckCallback,
                                      engine::Node::kNoTag),
                   engine::Point(0, 0));
        // None of the views, lists and catalogues below is built after this return; the popup's
        // button callback is the only way on that is set up here.
        return;
    }

    qvmInitStartView();
    qvmInitAgreementView();
    qvmInitLoginView();
    qvmInitLoginCompleteView();

    friendPage = 1;
    storageItems = engine::makeRef<engine::Array<StorageItem>>();
    presentItems = engine::makeRef<engine::Array<StorageItem>>();
    friends = engine::makeRef<engine::Array<Friend>>();
    // Needs the list made just above, and runs while it is still empty, which puts her at index 0.
    appendBuiltInFriend(*this);

    initContests();
    initCharacters();
    initQuestCatalogue();
    initCollections();
    initCollectionRewards();

    levels = engine::makeRef<engine::Array<Level>>();
    foods = engine::makeRef<engine::Array<Food>>();
    machineItems = engine::makeRef<engine::Array<Item>>();
    counterItems = engine::makeRef<engine::Array<Item>>();
    tableItems = engine::makeRef<engine::Array<Item>>();
    chairItems = engine::makeRef<engine::Array<Item>>();
    floorItems = engine::makeRef<engine::Array<Item>>();
    floorDecoItems = engine::makeRef<engine::Array<Item>>();
    wallItems = engine::makeRef<engine::Array<Item>>();
    wallDecoItems = engine::makeRef<engine::Array<Item>>();
    doorItems = engine::makeRef<engine::Array<Item>>();
    extendItems = engine::makeRef<engine::Array<Item>>();
    vendings = engine::makeRef<engine::Array<Vending>>();
    // Has to follow the creation of the lists, which start empty; the level count below shows
    // whether the catalogue can be used.
    readCatalogueFile(language);
    initExtendItems();
    // Every later step indexes the levels; without them no screen of the game can stand,
    // so Java tells the player instead.
    if (levels->count() == 0) {
        java_doDataErrorAlert();
        return;
    }
    initAchieveCatalogue();

    if (loadingBar) loadingBar->setPercentage(kLoadingPercent);
    // Kept last, so that control passes on only with every catalogue built.
    handOver(*this, &Game::initAnimation);
}
