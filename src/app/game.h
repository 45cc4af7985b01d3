// The game's one layer object, and the index of the game: its sections follow the
// subsystems 1 to 8, each banner names the subsystem's folder, each group of methods names
// the file that defines them, and every field sits in the section of the subsystem that
// owns it. A subsystem's new methods and fields go at the end of its own section; a popup's
// nodes go into its …ViewParts struct in the subsystem's <subsystem>_views.h.
#pragma once

#include <atomic>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/app_views.h"
#include "app/text_helpers.h"
#include "cafe/cafe_views.h"
#include "contest/contest_views.h"
#include "data/achieve.h"
#include "data/avatar.h"
#include "data/box.h"
#include "data/character.h"
#include "data/collection.h"
#include "data/contest.h"
#include "data/food.h"
#include "data/friend.h"
#include "data/item.h"
#include "data/level.h"
#include "data/news.h"
#include "data/quest.h"
#include "data/storage_item.h"
#include "data/text.h"
#include "data/vending.h"
#include "edit/edit_mode.h"
#include "edit/edit_views.h"
#include "engine/base/array.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/ui/sprite.h"
#include "screens/screens_views.h"
#include "social/social_views.h"

namespace engine {
class ColorLayer;
class Label;
class MenuItemImage;
class Node;
class PlistValue;
class ProgressTimer;
class Scene;
class SettingsStore;
class Sprite;
class TextField;
}  // namespace engine

class Game : public engine::Layer {
  public:
    // ===== The layer object and its virtual operations (src/app/game.cpp) =====

    // Builds every field at its zero: empty texts and sizes, 0, false and null. Later steps
    // rely on those zeros, as they would on a zero-filled object.
    Game();
    // Releases only what the fields own; the nodes belong to the scene tree. The scene is
    // never replaced, so the layer lives as long as the process.
    ~Game() override;
    // A new scene whose only child is a new Game layer.
    static engine::Scene* scene();
    // A ready layer owned by the autorelease pool, or null when the layer base fails.
    static Game* node();

    // Touches pan, zoom and tap the shop floor (src/cafe/touch_input.cpp); the accelerometer
    // feeds the contest mini-game (src/contest/mini_game.cpp).
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    void onAccelerate(const engine::Acceleration& acceleration) override;

    // The creation step first, then the callbacks in their fixed order, each with the file
    // that defines it. A menu callback gets the pressed item and dispatches on its tag.
    bool init() override;                                      // src/app/game.cpp
    virtual void mainCallback(engine::Node* sender);           // src/cafe/catch_up.cpp
    virtual void settingCallback(engine::Node* sender);        // src/screens/settings.cpp
    virtual void tutorialCallback(engine::Node* sender);       // src/screens/tutorial.cpp
    virtual void sellInfoCallback(engine::Node* sender);       // src/cafe/catch_up.cpp
    virtual void friendListCallback(engine::Node* sender);     // src/social/friend_list.cpp
    virtual void bottomButtonCallback(engine::Node* sender);   // src/cafe/hud_buttons.cpp
    virtual void topButtonCallback(engine::Node* sender);      // src/cafe/hud_buttons.cpp
    virtual void profileCallback(engine::Node* sender);        // src/screens/profile.cpp
    virtual void profileEditCallback(engine::Node* sender);    // src/screens/profile.cpp
    virtual void popMenuButtonCallback(engine::Node* sender);  // src/cafe/cooking_menu.cpp
    virtual void cookInfoCallback(engine::Node* sender);       // src/cafe/object_info.cpp
    virtual void badInfoCallback(engine::Node* sender);        // src/cafe/object_info.cpp
    virtual void counterInfoCallback(engine::Node* sender);    // src/cafe/object_info.cpp
    virtual void vendingInfoCallback(engine::Node* sender);    // src/cafe/object_info.cpp
    virtual void collectionCallback(engine::Node* sender);     // src/screens/collection.cpp
    virtual void employCallback(engine::Node* sender);         // src/screens/employ.cpp
    virtual void editCallback(engine::Node* sender);           // src/edit/edit_panel.cpp
    virtual void editModeCallback(engine::Node* sender);       // src/edit/edit_mode.cpp
    virtual void shopCallback(engine::Node* sender);           // src/edit/item_shop.cpp
    virtual void storageCallback(engine::Node* sender);        // src/edit/storage.cpp
    // The goods of the shop and of the storage; the tag is the item id.
    virtual void shopButtonCallback(engine::Node* sender);     // src/edit/item_purchase.cpp
    virtual void storageButtonCallback(engine::Node* sender);  // src/edit/storage.cpp
    virtual void lottoCallback(engine::Node* sender);          // src/screens/lotto.cpp
    virtual void questCallback(engine::Node* sender);          // src/screens/quest_screens.cpp
    virtual void storeCallback(engine::Node* sender);          // src/edit/premium_store.cpp
    virtual void alertCallback(engine::Node* sender);          // src/app/popups.cpp
    virtual void confirmCallback(engine::Node* sender);        // src/edit/confirm_settlement.cpp
    virtual void levelUpCallback(engine::Node* sender);        // src/screens/level_up.cpp
    virtual void socialActionCallback(engine::Node* sender);   // src/social/social_actions.cpp
    virtual void masteryCallback(engine::Node* sender);        // src/screens/mastery.cpp
    virtual void contestCallback(engine::Node* sender);        // src/contest/contest_screens.cpp
    // A chained delayed call; data is the stage number (src/contest/contest_results.cpp).
    virtual void randomBoxAniCallback(engine::Node* node, int data);
    // A tap on a placed object, from the touch-ended handler.
    virtual void boxCallback(Box* box);              // src/cafe/object_taps.cpp
    virtual void qvmCallback(engine::Node* sender);  // src/app/membership_login.cpp

    // ===== 1. Application shell and platform bridge: src/app/ (the bridge: src/bridge/) =====

    // --- Screen metrics, the loading screen and the update panel (src/app/game.cpp) ---
    // The window in points and the screen in pixels; with a content scale of 1 they agree.
    engine::Size winSize = {};
    engine::Size winSizeInPixels = {};
    int winWidth = 0;
    int winHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    // Scales every screen builder uses: popup roots, large screens, layout and font sizes.
    float uiScale = 0;
    float largeScale = 0;
    bool isLargeScreen = false;
    float layoutScale = 0;
    float fontScale = 0;
    // For popup backgrounds from 700 pixels wide; narrower screens take "_s" at 2.
    std::string popupSuffix = {};
    float popupScale = 0;
    engine::Color3B colorWhite = {0, 0, 0};
    engine::Color3B colorRed = {0, 0, 0};
    engine::Color3B colorBrown = {0, 0, 0};
    std::string writeablePath = {};  // the writable folder without its trailing "/"
    std::string language = {};
    int itemIdUnit = 0;  // item id = category * itemIdUnit + index
    engine::SettingsStore* userDefault = nullptr;
    // The loading screen and the hidden item-update panel; the layer's tree owns them.
    engine::Sprite* loadingView = nullptr;
    engine::Sprite* loadingBarFrame = nullptr;
    engine::ProgressTimer* loadingBar = nullptr;
    engine::Label* loadingLabel = nullptr;
    engine::Sprite* updateView = nullptr;

    // --- Item update (src/app/item_update.cpp) ---
    // Waits for Java's server address and member id, then checks the item data.
    void UpdateCheckForItem(float dt);
    // Asks the pack sizes, then starts the worker and the progress poll.
    void loadUpdateFile();
    // The worker: fetches every listed pack into the writable folder. Its argument is
    // not used and it returns null.
    static void* downloadItem(void* arg);
    // Shows the progress; once the worker has ended, joins it and hands over.
    void checkDownloadItem(float dt);
    // Unpacks every pack and records the offered version when none failed.
    void unZipFile();
    // The update button of the new-version popup.
    void versionCheckCallback(engine::Node* sender);

    float updateVersion = 0;  // the offered item-data version
    // Set by the worker as it ends, whatever became of its packs.
    static inline std::atomic<bool> itemDownloadDone{false};
    std::jthread itemDownloadThread = {};

    // --- Membership login (src/app/membership_login.cpp; views: membership_login_views.cpp) ---
    // Built hidden by the catalogue build, in this order, under the loading screen.
    void qvmInitStartView();
    void qvmInitAgreementView();
    void qvmInitLoginView();
    void qvmInitLoginCompleteView();
    // Polls of 1.0 s: the member's first known status, the address-book upload and the
    // answer to a login request. At most one runs at a time; each stops before it acts.
    void qvmReadyLogin(float dt);
    void qvmUpdateAddress(float dt);
    void qvmProcessLogin(float dt);
    // The welcome banner: the member's picture and nickname.
    void qvmSetLoginCompleteInfo();

    std::string memberId = {};
    std::string memberNickname = {};
    std::string memberProfileImg = {};
    std::string memberStatus = {};
    std::string memberIsAgreement = {};
    std::string memberIsAddress = {};
    // The views and their nodes; the loading screen's tree owns them.
    engine::Sprite* memberStartView = nullptr;
    engine::MenuItemImage* memberStartButton = nullptr;  // tag 1
    engine::Sprite* memberAgreementView = nullptr;
    engine::MenuItemImage* memberAgreeButton = nullptr;  // tag 2
    engine::Sprite* memberLoginView = nullptr;
    engine::TextField* phoneNumberField = nullptr;
    engine::MenuItemImage* memberFieldButton = nullptr;  // tag 3, opens the keyboard
    engine::MenuItemImage* memberGuestButton = nullptr;  // tag 4
    engine::MenuItemImage* memberLoginButton = nullptr;  // tag 5
    engine::Sprite* memberLoginCompleteView = nullptr;
    engine::Sprite* memberPicture = nullptr;
    engine::Label* memberWelcomeLabel = nullptr;

    // --- Shared text and money helpers (src/app/text_helpers.cpp, src/app/money_labels.cpp) ---
    // The text of the first row with this exact key in the player's language; "" if none.
    std::string translate(std::string key);
    // Translates a format row and fills it. The values come in the order of the player's
    // language and must match that row's conversions; any other key or a mismatch gives "".
    std::string translateFormat(const std::string& key, std::initializer_list<TextArg> args);
    // Thousands separated by ","; numbers below 1000, negatives included, written whole.
    std::string numberFormat(int n);
    // Replaces every occurrence left to right; inserted text is not searched again.
    void qvmUtilStringReplace(std::string& text, const std::string& from, const std::string& to);
    // Every coin and Topaz label shown; a closed popup is refreshed when it opens.
    void setCoinAndCash();
    void setIsAdmobView(bool show);

    int coin = 0;
    int cash = 0;  // Topaz
    bool isAdmobView = false;

    // --- Alert and confirm popups, popup teardown (src/app/popups.cpp, remove_popup.cpp) ---
    // Both popups are built hidden while the shop loads. The alert is built once and then
    // only shown and hidden; a confirm popup already built is replaced by a fresh one.
    void initAlertView();
    void initConfirmView();
    // What every opener does. The texts arrive translated; the code rides on the OK item's
    // tag. One alert at a time: a second opener overwrites the texts and the code.
    void openAlert(std::string_view title, std::string_view message, int code = 0);
    // Builds the confirm popup first when it is missing.
    void openConfirm(std::string_view title, std::string_view message, int code);
    // Tears down popup 1 to 15 when it is built and purges what its builder loaded; a popup
    // not built, or any other id, is left alone. The covers stay as the caller left them.
    void removePopup(int id);

    // Alert codes: what closing the alert finishes besides hiding it.
    static constexpr int kAlertPlain = 0;
    static constexpr int kAlertPromotionPassed = 4;
    static constexpr int kAlertFoodStolen = 5;  // clears the selected machine
    static constexpr int kAlertAwayNews = 6;    // drops the news on screen, shows the next

    // The dimming cover under the alert and confirm popups, made by the save loader.
    engine::ColorLayer* alertCover = nullptr;
    // The nodes belong to the Game layer's tree.
    engine::Sprite* alertView = nullptr;
    AlertViewParts alertViewParts = {};
    engine::Sprite* confirmView = nullptr;  // its tag may carry the resold item id
    ConfirmViewParts confirmViewParts = {};

    // --- Game start (src/app/game_start.cpp) ---
    // Once per process, after the music: the HUD comes up over the loaded shop, the start-up
    // screens go and the main tick begins.
    void startGame();

    int noticeNum = 0;  // Java's notice count, asked for only outside the tutorial

    // ===== 2. Game data model and catalogue: src/data/ =====

    // --- Catalogue build (src/data/catalogue_build.cpp) ---
    // Everything held fixed for the run, once, after the item update; an outdated app or a
    // catalogue without levels stops the start-up chain here.
    void initData();

    int fontSizeDelta = 0;  // taken off popup font sizes outside Korean
    static constexpr int kPaymentTopazCount = 6;
    int paymentTopaz[kPaymentTopazCount] = {};  // the store's packages, largest first

    // --- Catalogue arrays (src/data/item_id.cpp looks items up) ---
    // Catalogue rows are addressed by position, so every array keeps its build order.
    engine::RefPtr<engine::Array<Text>> texts = {};
    engine::RefPtr<engine::Array<Food>> foods = {};  // drinks, then cakes
    engine::RefPtr<engine::Array<Vending>> vendings = {};
    engine::RefPtr<engine::Array<Item>> machineItems = {};  // ovens, then coffee machines
    engine::RefPtr<engine::Array<Item>> counterItems = {};
    engine::RefPtr<engine::Array<Item>> tableItems = {};
    engine::RefPtr<engine::Array<Item>> chairItems = {};
    engine::RefPtr<engine::Array<Item>> floorItems = {};
    engine::RefPtr<engine::Array<Item>> floorDecoItems = {};
    engine::RefPtr<engine::Array<Item>> wallItems = {};
    engine::RefPtr<engine::Array<Item>> wallDecoItems = {};
    engine::RefPtr<engine::Array<Item>> doorItems = {};
    engine::RefPtr<engine::Array<Item>> extendItems = {};
    engine::RefPtr<engine::Array<Level>> levels = {};  // level n at n - 1
    engine::RefPtr<engine::Array<Quest>> quests = {};
    engine::RefPtr<engine::Array<Achieve>> achieves = {};
    engine::RefPtr<engine::Array<Contest>> contests = {};
    engine::RefPtr<engine::Array<Character>> characters = {};
    engine::RefPtr<engine::Array<Collection>> collections = {};
    engine::RefPtr<engine::Array<CollectionReward>> collectionRewards = {};
    int drinkFoodCount = 0;  // foods before the first cake
    int ovenItemCount = 0;   // machine rows before the first coffee machine

    // Catalogue row of an item id, or null for an id outside its array; coffee machines
    // sit after the ovens in machineItems.
    engine::Array<Item>* itemArrayOfCategory(int category) const;
    Item* itemForId(int itemId) const;
    Vending* vendingForId(int itemId) const;
    // The drink (kind 0) or cake (kind 1) of a food id kind * 10000 + number, or null when
    // the id names none, 0 and a bare 10000 among them.
    Food* foodForId(int foodId) const;

    // --- Catalogue property lists (src/data/catalogue_readers.cpp) ---
    // Each reader appends one record per line of its key to the array, and does nothing
    // when the key is absent.
    void setLevelData(std::string_view key, engine::Array<Level>* levels,
                      const engine::PlistValue& dictionary);
    void setFoodData(std::string_view key, engine::Array<Food>* foods,
                     const engine::PlistValue& dictionary);
    void setItemData(std::string_view key, engine::Array<Item>* items,
                     const engine::PlistValue& dictionary);
    void setVendingData(std::string_view key, engine::Array<Vending>* vendings,
                        const engine::PlistValue& dictionary);
    // All fourteen keys in the build order into the existing arrays, taking
    // drinkFoodCount and ovenItemCount between them.
    void readCatalogueData(const engine::PlistValue& dictionary);
    // The writable folder's "data/dataKO.plist" for "ko", else "data/dataEN.plist".
    static std::string catalogueDataPath(std::string_view language);
    // Only the file of the given language is opened; a missing or unreadable one
    // leaves every array and count as it was.
    void readCatalogueFile(std::string_view language);

    // --- The built-in catalogues, each step creating its list (the expansions append) ---
    void initTexts();              // src/data/text_table.cpp
    void initContests();           // src/data/contest_catalogue.cpp
    void initCharacters();         // src/data/contest_catalogue.cpp
    void initCollections();        // src/data/collection_catalogue.cpp
    void initCollectionRewards();  // src/data/collection_catalogue.cpp
    void initExtendItems();        // src/data/extend_items.cpp
    // In the player's language; called once by the catalogue build.
    void initQuestCatalogue();    // src/data/quest_catalogue.cpp
    void initAchieveCatalogue();  // src/data/achieve_catalogue.cpp

    // ===== 3. Cafe scene and simulation: src/cafe/ =====

    // --- Grid and path finding (src/cafe/path_find.cpp; constants: src/cafe/grid.cpp) ---
    // Routes are strings of direction digits, first step first; "" = no route or there.
    std::string pathFind(int& xStart, int& yStart, int& xFinish, int& yFinish);
    std::string bestPathFind(int xStart, int yStart, int xTarget, int yTarget);
    engine::Point bestChefLocationFind();
    engine::Point bestServerLocationFind();

    // Cell steps and the origin on the map layer, in pixels.
    int tileStepX = 0;
    int tileStepY = 0;
    int mapOriginX = 0;
    int mapOriginY = 0;
    // Cell (x, y) of the shop grid is at x * 16 + y; only mapSizeX x mapSizeY is used.
    static constexpr int kGridSide = 16;
    int objectMap[kGridSide * kGridSide] = {};  // 1 where a placed object blocks the cell
    // 1 where a wall decoration hangs on the x wall at that x, or the y wall at that y.
    int wallXDecoMap[kGridSide] = {};
    int wallYDecoMap[kGridSide] = {};
    // Scratch space of the route search.
    int openMap[kGridSide * kGridSide] = {};
    int closedMap[kGridSide * kGridSide] = {};
    int dirMap[kGridSide * kGridSide] = {};
    int mapSizeX = 0;
    int mapSizeY = 0;
    int dirCount = 0;
    int dirX[4] = {};
    int dirY[4] = {};

    // --- The shop on screen; every shop loader rebuilds these ---
    engine::RefPtr<engine::Array<Box>> boxes = {};
    engine::RefPtr<engine::Array<Box>> tables = {};
    engine::RefPtr<engine::Array<Box>> chairs = {};
    engine::RefPtr<Avatar> chef = {};  // null while no chef is employed
    engine::RefPtr<engine::Array<Avatar>> servers = {};
    engine::RefPtr<engine::Array<Avatar>> guests = {};
    engine::RefPtr<engine::Array<engine::Sprite>> rewardDrops = {};
    engine::RefPtr<engine::Array<engine::Layer>> effectLayers = {};
    int guestCount = 0;  // guests that entered the own shop since it was loaded

    // --- Status bar and levelling (src/cafe/status_bar.cpp) ---
    // Each redraws its part of the top bar from the figures below; setExp also takes at most
    // one due level per call, with its rewards.
    void setStar();
    void setExp();
    void setLevel();
    void setExpBar();
    void setAction();
    void setActionBar();
    void setActionTime();

    int level = 0;  // in a friend's shop, the friend's
    int exp = 0;
    int nextLevelExp = 0;
    int action = 0;  // hearts
    int actionLimit = 0;
    int actionTime = 0;  // seconds to the next heart
    int decoPoint = 0;
    int foodPoint = 0;
    int star = 0;  // half stars, 0 to 10

    // --- Main tick (src/cafe/main_tick.cpp) ---
    // Every 0.5 s from the game start; the interval is not used.
    void mainTimer(float dt = 0);

    int tickCount = 0;
    int doorTime = 0;

    // --- Catch-up for time away (src/cafe/catch_up.cpp) ---
    // Applies the time that passed without ticks.
    void calculateTime();
    // The visited friend's machines, kiosks and counters by the time since the friend's own
    // save, paying nobody; run once the friend's shop is built.
    void calculateFriendTime();

    int timeStamp = 0;  // Unix seconds of the last tick or save; 0 or below: unknown
    int currentTime = 0;
    int elapsedTime = 0;

    // --- Animations (src/cafe/animations.cpp) ---
    // Figures find their animations in the engine's cache by name, so all of them are
    // registered before the cafe screen is built.
    void initAnimation();
    // The staff animations of one employee, each time a shop is built or a hire is made.
    void initCharacterAnimation(const std::string& sheetName, int gender);
    // The staff body pictures' prefix: "man" for 1, else "girl".
    static std::string getGender(int gender);

    // Entry i is the picture of digit i.
    engine::RefPtr<engine::Texture> yellowDigitTextures[10] = {};
    engine::RefPtr<engine::Texture> pinkDigitTextures[10] = {};
    engine::RefPtr<engine::Texture> blueDigitTextures[10] = {};
    engine::RefPtr<engine::Texture> timeDigitTextures[10] = {};

    // --- Cafe screen and HUD (src/cafe/cafe_screen.cpp, cafe_screen_hud.cpp) ---
    // Builds the world node, the HUD of the screen's layout and the friend panel once,
    // at start-up; later steps only show, move, re-texture or relabel these nodes.
    void initGameView();

    // Every node below belongs to the scene tree; the fields only point at them.
    engine::Size worldSize = {};
    engine::Sprite* mapLayer = nullptr;  // the world node carrying the shop
    engine::MenuItemImage* homeButton = nullptr;
    engine::MenuItemImage* friendListButton = nullptr;
    engine::MenuItemImage* menuToggleButton = nullptr;
    // Shop, recipes, storage, collection, staff, edit mode, settings; below the screen
    // until the bar slides in.
    engine::MenuItemImage* menuButtons[7] = {};
    engine::Layer* topLevelLayer = nullptr;
    engine::Layer* topMoneyLayer = nullptr;
    engine::MenuItemImage* profileButton = nullptr;
    engine::ProgressTimer* expBar = nullptr;
    engine::Label* expLabel = nullptr;
    engine::Sprite* starSprites[5] = {};
    engine::Label* levelLabel = nullptr;
    engine::Label* cafeNameLabel = nullptr;
    engine::ProgressTimer* actionBar = nullptr;
    engine::Label* actionLabel = nullptr;
    engine::Label* actionTimeLabel = nullptr;
    engine::Sprite* presentFriendSprite = nullptr;
    engine::Label* defenseLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* cashLabel = nullptr;
    // Near the level panel (exp and heart rewards) and the money panel (coins).
    engine::Sprite* lightSprites[2] = {};
    engine::MenuItemImage* lottoButton = nullptr;
    engine::MenuItemImage* contestButton = nullptr;
    engine::Sprite* contestIconAni = nullptr;
    engine::MenuItemImage* questButton = nullptr;
    engine::Sprite* questNewBadge = nullptr;
    engine::MenuItemImage* noticeButton = nullptr;
    engine::Sprite* noticeBadge = nullptr;
    engine::MenuItemImage* newsButton = nullptr;

    // --- Friend panel (src/cafe/friend_panel.cpp; filled by src/social/friend_list.cpp) ---
    engine::Sprite* friendPageBack = nullptr;
    engine::Label* friendPageLabel = nullptr;
    FriendSlots friendSlots = {};

    // --- HUD button bars (src/cafe/hud_buttons.cpp) ---
    // Slides the bottom bar in or out.
    void menuRunAction();

    bool isMenuOpen = false;  // the seven buttons are out; they start below the screen

    // The dimming cover under the popups opened from the cafe screen, made by the save loader.
    engine::ColorLayer* popupCover = nullptr;

    // --- Cooking menu view (src/cafe/cooking_menu_view.cpp) ---
    // The recipe book, built hidden the first time it is opened and kept for the run.
    void initMenuView();

    engine::Sprite* menuView = nullptr;
    MenuViewParts menuViewParts = {};
    int menuCategory = 0;  // 0 drinks, 1 cakes
    int cakeMenuPage = 0;
    int drinkMenuPage = 0;

    // --- Cooking menu (src/cafe/cooking_menu.cpp) ---
    // Fills the recipe book's cards for the category and page shown.
    void refreshMenu();

    // The recipe whose promotion test the menu started last, and its catalogue row.
    int testFoodId = 0;
    Food* testFood = nullptr;

    // --- Taps on placed objects (src/cafe/object_taps.cpp) ---
    // The placed object last tapped. Held, so that a shop rebuilt meanwhile cannot free it
    // under a popup that still acts on it.
    engine::RefPtr<Box> selectedBox = {};

    // --- Cell geometry, table pairing and the door (src/cafe/cell_geometry.cpp, door.cpp) ---
    // Where a walking figure stands on a cell, in the map layer's units; the second form for
    // a body of that pixel height.
    engine::Point getPositionFromPath(engine::Point cell);
    engine::Point getPositionFromPath(engine::Point cell, int height);
    // An action callback half-way through a step: the figure takes the drawing order of the
    // cell it enters. The node is not used.
    void reorderAvatar(engine::Node* node, Avatar* avatar);
    // Refills tables and chairs with the pairs of a table and the first chair facing it.
    void linkTableChair();
    // Swap the door's open and closed pictures; both do nothing before a door is built.
    void openDoor();
    void closeDoor();

    // --- Object information popups (src/cafe/object_info.cpp) ---
    // Built hidden once by the shop set-up; a tap on an object fills and shows one.
    engine::Sprite* cookInfoView = nullptr;
    CookInfoViewParts cookInfoParts = {};
    engine::Sprite* badInfoView = nullptr;
    BadInfoViewParts badInfoParts = {};
    engine::Sprite* counterInfoView = nullptr;
    CounterInfoViewParts counterInfoParts = {};
    engine::Sprite* vendingInfoView = nullptr;
    VendingInfoViewParts vendingInfoParts = {};

    // --- Touch input (src/cafe/touch_input.cpp; taps: touch_taps.cpp; drag: edit_drag.cpp) ---
    // The last touch point, during a pinch the fingers' midpoint, and where the last single
    // finger went down, in whole points; the handlers alone write them.
    int touchX = 0;
    int touchY = 0;
    int touchStartX = 0;
    int touchStartY = 0;
    float pinchDistance = 0;     // at the last two-finger event; -1 while no pinch runs
    bool isSingleTouch = false;  // one finger is down and may pan or drag
    bool isMultiTouch = false;   // a second finger came down in this gesture

    // The shop-expansion arrows past the far ends of the floor, hidden once a side is full.
    engine::Sprite* expandButton1 = nullptr;
    engine::Sprite* expandButton2 = nullptr;
    // Between a point on the screen and the same point on the map layer, as the layer is
    // placed and scaled now.
    engine::Point convertToGameViewPoint(engine::Point point) const;
    engine::Point convertToWindowPoint(engine::Point point) const;

    // --- Chef and work queue (src/cafe/chef.cpp) ---
    // Walks the chef to the next queued object; callers start it only while the chef is
    // not busy.
    void doNextTodo();
    // One step of the chef's walk, or its work on arriving.
    void chefCallback();

    // The food of the batch the chef collected last, and its catalogue row.
    int cookFoodId = 0;
    Food* cookFood = nullptr;

    // --- Reward drops and effect chains ---
    // One stage of an effect on its node (src/cafe/effect_chains.cpp); the stage rides as
    // the action's datum.
    void doNextEffect(engine::Node* node, int stage);
    // Waits below the screen until a collected piece slides it in.
    engine::Sprite* collectionBanner = nullptr;
    CollectionBannerParts collectionBannerParts = {};

    // --- Java answers in the tick (src/cafe/tick_answers.cpp) ---
    // Takes up what Java has posted, in their fixed order; true when an answer ends the tick.
    bool takeJavaAnswers();

    // --- Guests and servers (src/cafe/guests.cpp, servers.cpp) ---
    // The next step of a figure's errand; the node is the figure's body.
    void guestCallback(engine::Node* node, Avatar* avatar);
    void doServerNextTodo(engine::Node* node, Avatar* server);
    // One walking step of a server, or what it does on arriving.
    void serverCallback(engine::Node* node, Avatar* server);

    // ===== 4. Save data and synchronisation: src/save/ =====

    // --- Loading the save and the music (src/save/save_load.cpp) ---
    // Asks Java for the save once the member is known, then polls for it.
    void readyLoadData();
    // Ends on the first answer: loads the shop it holds and hands over to the music, or
    // refuses an answer that holds no shop and asks Java again.
    void loadData(float dt);
    void loadBgMusic();

    std::string dataText = {};
    std::string cafeName = {};
    std::string loadSocialText = {};  // the player's own social text, for the return home
    // The shop's wallpapers along each side and its floor tiles; a tag is the item id, or
    // -1 where none is laid. The shop loaders fill them.
    engine::Sprite* wallXSprites[kGridSide] = {};
    engine::Sprite* wallYSprites[kGridSide] = {};
    engine::Sprite* floorSprites[kGridSide][kGridSide] = {};
    engine::Sprite* doorSprites[3] = {};  // open, closed, frame; tagged with the door's id
    int totalSeq = 0;                     // the last serial number given to a machine or kiosk
    int defense = 0;                      // thief-alert tickets
    // Set once the player's own shop has loaded; until then nothing may overwrite a save.
    bool isShopLoaded = false;

    // --- Saving and server sync (src/save/save_data.cpp) ---
    // saveData keeps the shop locally and hands it to Java; syncData forces a server sync.
    void saveData();
    void syncData();

    // --- Return home (src/save/return_home.cpp) ---
    // Rebuilds the player's own shop after a visit, from the local save and loadSocialText.
    void reloadData();

    // The own shop's text as the last save left it, kept while a friend's shop is shown;
    // the return home rebuilds from it.
    std::optional<std::string> homeShopText = {};

    // ===== 5. Edit mode and item trade: src/edit/ =====

    // --- Edit mode (src/edit/edit_mode.cpp) ---
    // Lifts the front-most placed object near a map-layer point onto the edit panel and
    // (re)enters edit mode; a point near none changes nothing.
    void startEditModeFromTouchPoint(engine::Point point);
    // Clears the floor for editing once the caller has set editMode: the HUD away, the
    // guests gone, the staff standing hidden, food in transit paid or put out, machines,
    // tables and chairs reset. Every call repeats every step; nothing in a friend's shop.
    void startEditMode();

    int editMode = EditMode::off;  // an EditMode value
    // The object being edited, held so that a shop rebuilt meanwhile cannot free it.
    engine::RefPtr<Box> editBox = {};
    // The cursor cell, and the facing the object had when editing began.
    int editX = 0;
    int editY = 0;
    int editStartDir = 0;
    bool isEditPlaceable = false;  // the cursor cell takes the object; OK places it only then

    // --- Item shop (src/edit/item_shop.cpp) ---
    int shopPage = 0;
    int shopTab = 0;
    // Null while not built.
    engine::Sprite* shopView = nullptr;
    ShopViewParts shopViewParts = {};
    // Builds the shop hidden, once; the refresh fills the page of shopTab, clamping shopPage,
    // and shows the shop. Both keep the tab and the page between openings.
    void initShopView();
    void refreshShop();
    // Tab 10 holds the shop expansions. The tabs' buttons, none until the shop is built.
    static constexpr int kShopExpansionTab = 10;
    std::vector<engine::MenuItemImage*> shopTabButtons = {};
    engine::MenuItemImage* shopPageArrows[2] = {};  // back (tag 20), forward (tag 21)
    engine::Node* shopItemLayer = nullptr;          // the cards of the page on screen
    // Placed cooking machines and counters as the last shop or storage page counted them;
    // a purchase checks the level's limits against these.
    int cookingEquipmentCount = 0;
    int counterCount = 0;

    // --- Storage (src/edit/storage.cpp, storage_take_out.cpp) ---
    int storagePage = 0;
    int storageTab = 0;     // 0 stored items, 1 the event box; kept between openings
    int storageEnable = 0;  // storage slots
    engine::RefPtr<engine::Array<StorageItem>> storageItems = {};
    engine::RefPtr<engine::Array<StorageItem>> presentItems = {};
    // Null while not built; built once, then shown and hidden.
    engine::Sprite* storageView = nullptr;
    StorageViewParts storageViewParts = {};
    engine::Layer* storageItemLayer = nullptr;  // the shown page's cards, rebuilt each refresh
    // Builds the storage popup and fills the page of storageTab and storagePage.
    void initStorageView();
    // Redraws the page; a page beyond the last is clamped to it.
    void refreshStorage();
    StorageTakeOut storageTakeOut = {};

    // --- Premium store (src/edit/premium_store.cpp) ---
    bool isPaying = false;  // a Topaz package purchase awaits Java's result
    // Builds the store hidden on its first tab and page, once; fills it for storeTab and
    // storePage, clamping the page, and never shows it.
    void initStoreView();
    void refreshStore();

    engine::Sprite* storeView = nullptr;  // null while not built; never torn down
    int storeTab = 0;                     // 0 Topaz, 1 coins, 2 hearts, 3 thief-alert tickets
    int storePage = 0;                    // 0 or 1
    // Its nodes: the arrows (tags 1, 2), the tabs (tags 3 to 6), and per product slot, left
    // to right, its button, texts and pictures; each bonus badge holds its bonus label.
    static constexpr int kStoreSlots = 3;
    engine::MenuItemImage* storePageArrows[2] = {};
    engine::MenuItemImage* storeTabButtons[4] = {};
    engine::MenuItemImage* storeProductButtons[kStoreSlots] = {};
    engine::Label* storeTitleLabels[kStoreSlots] = {};
    engine::Label* storePriceLabels[kStoreSlots] = {};
    engine::Label* storeAmountLabels[kStoreSlots] = {};
    engine::Sprite* storeAmountImages[kStoreSlots] = {};
    engine::Sprite* storePriceBacks[kStoreSlots] = {};
    engine::Sprite* storeEventBacks[kStoreSlots] = {};
    engine::Sprite* storeBonusBadges[kStoreSlots] = {};
    engine::Label* storeBonusLabels[kStoreSlots] = {};

    // --- The edit nodes, built once by the shop set-up ---
    // The panel over the picked object and the marker under it, on the map layer, hidden
    // outside edit mode; the hint bar waits below the screen.
    engine::Sprite* editPanel = nullptr;
    EditPanelParts editPanelParts = {};
    engine::Sprite* editCursor = nullptr;
    engine::Sprite* editTextBar = nullptr;

    // --- Leaving edit mode (src/edit/edit_mode.cpp) ---
    // Back to the shop with the HUD, the bars at their resting places and the staff off
    // the cells now taken, then editMode off and a save. The edited object and the panel
    // are the caller's to put away first.
    void endEditMode();

    // ===== 6. Player progression screens: src/screens/ =====
    // Popup roots are null while not built; removePopup tears them down.

    // --- Quest progress (src/screens/quest_progress.cpp) ---
    // Counts a reported event on the quests in the slots, and completes a quest whose goals
    // are all met unless a friend's shop or a completion popup holds it back.
    void questCheck(const std::string& key, int id, int amount);
    // Completes the first held-back quest whose goals are met; one per call, since the
    // completion popup holds back the rest.
    void questCompleteCheck();
    // Pays the quest in the slot, shows its completion popup, moves the slots up and draws
    // the next quest. The Topaz reward's history record carries rewardRecordId.
    void completeQuest(int slot, int rewardRecordId);
    // Every slot after the given one moves one place towards slot 0; slot 3 keeps its
    // content until the next quest is put there.
    void moveQuestsUp(int slot);
    // The next quest on offer after the one in slot 3, put there new.
    void drawNextQuest();
    // Slot 3 takes this catalogue entry with nothing counted; its cycle count stays.
    void putQuestInLastSlot(int index);
    // The quest at a slot's catalogue entry, or null for an entry outside the catalogue.
    Quest* questInSlot(int slot) const;
    // The experience a quest pays when drawn after this many passes through the catalogue.
    static int questExpReward(const Quest& quest, int cycles);

    static constexpr int kQuestSlotCount = 4;
    // Slot 0 holds the oldest quest in hand, slot 3 the newest; entries of Game::quests.
    int questList[kQuestSlotCount] = {};
    // 0 new (counts nothing until shown), 3 seen, 1 in progress.
    int questStatus[kQuestSlotCount] = {};
    int sub1_Goal[kQuestSlotCount] = {};
    int sub2_Goal[kQuestSlotCount] = {};
    int sub3_Goal[kQuestSlotCount] = {};
    int repeatCnt[kQuestSlotCount] = {};  // the wraps of the offer when the quest was drawn
    // The slot a report matched or a completion runs on; -1 at rest.
    int completeQuestSlot = -1;
    // The quest whose completion popup is up, until its OK pays the follow-ups.
    engine::RefPtr<Quest> completedQuest = {};

    // The dimming cover under the quest-completed popup and tutorial messages.
    engine::ColorLayer* questCover = nullptr;

    // --- Achievements (src/screens/achieve_check.cpp) ---
    // Marks the first open achievement of the key whose target the value has reached and
    // slides the banner in with its title; one achievement per report.
    void achieveCheck(const std::string& key, int value);
    // Counts one more event on the counter (an AchieveCounter) while it still counts and
    // returns its value after: -1 for a retired counter, which never moves again.
    int raiseAchieveCounter(int counter);

    int achieveData[kAchieveCounters] = {};  // by AchieveCounter; -1 no longer counts

    // --- Achievement and recipe-mastery book (src/screens/mastery.cpp) ---
    // Builds the book hidden on the achievements tab; refreshMastery fills the tab and page.
    void initMasteryView();
    void refreshMastery();

    engine::Sprite* masteryView = nullptr;  // id 11
    MasteryViewParts masteryViewParts = {};
    int masteryTab = 0;  // 0 achievements, 1 recipes
    // Kept while the book is closed, so it reopens where the player left it.
    int achievePage = 0;
    int recipeMasteryPage = 0;

    // --- Level-up and sales-report popups (src/screens/level_up.cpp) ---
    // The level-up popup for the current level, built hidden; the caller shows it.
    void initLevelUpView();
    // The away-sales report, built hidden; the catch-up fills and shows it.
    void initSellInfoView();
    // A level step's popup: on screen at once, or once the popups of the earlier steps are
    // closed, each with its own level's rewards.
    void openLevelUpView();

    engine::Sprite* levelUpView = nullptr;  // id 9
    LevelUpViewParts levelUpViewParts = {};
    // The levels whose popups wait, the one on screen first; empty while none is open.
    std::vector<int> levelUpLevels = {};
    // The dimming cover under the away-sales report.
    engine::ColorLayer* sellInfoCover = nullptr;
    // Built once, then only shown and hidden.
    engine::Sprite* sellInfoView = nullptr;
    SellInfoViewParts sellInfoViewParts = {};

    // --- Tutorial (src/screens/tutorial.cpp) ---
    // 0 while no tutorial runs; the saved step otherwise.
    int tutorialStep = 0;
    engine::Sprite* tutorialView = nullptr;  // built by the save loader while a tutorial runs
    // The current step's arrow. Held, since the popup it points into may be torn down with it.
    engine::RefPtr<engine::Sprite> tutorialArrow = {};
    // The message popup and its arrow, and the current step on them.
    void initTutorialView();
    void refreshTutorial();
    // A tutorial quest's completion popup has come to rest: the arrow moves onto its OK.
    void pointTutorialArrowAtQuestOk();

    // --- Quest popups (src/screens/quest_screens.cpp) ---
    // Builds the quest popup hidden, once; fills it for the selected slot, which marks a new
    // quest seen.
    void initQuestView();
    void refreshQuest();
    // Builds the completion popup hidden below the screen.
    void initQuestCompletedView();
    // Fills the completion popup for the quest and slides it up with its OK disabled; the
    // portrait stays as it is unless withPortrait.
    void showQuestCompleted(const Quest& quest, int expReward, bool withPortrait);
    // The entrance's later stages: 1 settles the popup, 2 enables its OK.
    void doNextQuestAnimation(engine::Node* node, int stage);
    // The quest button's badge with this picture, shown.
    void setQuestBadge(const char* picture);

    engine::Sprite* questView = nullptr;
    QuestViewParts questViewParts = {};
    int selectedQuestSlot = 0;
    int selectedQuestIndex = 0;
    engine::Sprite* questCompletedView = nullptr;
    QuestCompletedViewParts questCompletedViewParts = {};

    // --- Collections (src/screens/collection.cpp) ---
    // Builds the collection book hidden, once, on its first page; fills the page shown.
    void initCollectionView();
    void refreshCollection();

    engine::Sprite* collectionView = nullptr;  // never torn down
    CollectionViewParts collectionViewParts = {};
    int collectionPage = 0;  // 0 to 2, kept between openings

    // --- Staff hiring (src/screens/employ.cpp) ---
    // Builds the popup hidden on its first page; fills the page shown.
    void initEmployView();
    void refreshEmploy();

    engine::Sprite* employView = nullptr;  // id 7
    EmployViewParts employViewParts = {};
    int employPage = 0;  // 0 or 1

    // --- Lottery roulette (src/screens/lotto.cpp) ---
    // Builds the roulette anew and puts it on screen.
    void createLottoView();
    // The two chains of a spin, each step calling the next after its delay: the tick sound
    // while the wheel turns, and the lights, whose step 24 pays the prize.
    void doNextLottoSound(engine::Node* node, int step);
    void doNextLottoAnimation(engine::Node* node, int step);

    // The prizes' thresholds, cumulative per mille, as Java last sent the odds.
    int rouletteValance[10] = {};
    // The prize of the spin: kind 1 hearts, 2 Topaz, 3 coins, and its amount.
    int lottoPrizeKind = 0;
    int lottoPrizeAmount = 0;
    // From the press, which took the Topaz, to the payout; nothing is saved meanwhile.
    bool isLottoRunning = false;
    engine::Sprite* lottoView = nullptr;  // id 8
    LottoViewParts lottoViewParts = {};

    // --- Profile and profile edit (src/screens/profile.cpp) ---
    // The card of the shop on screen, the own or a friend's, built hidden; the ratings are
    // clamped to 0..100 in place and the stars taken from them.
    void initProfileView();
    // The edit popup over the profile, which must exist, built hidden with the name field
    // holding cafeName.
    void initProfileEditView();

    // The character picture picked in the edit popup, 1 to 12, until a save applies it or an
    // uploaded photo replaces it; 0 none.
    int profileCharacter = 0;
    int profileID = 0;                      // the picture number the next sync reports; 0 otherwise
    engine::Sprite* profileView = nullptr;  // id 2
    engine::Sprite* profileEditView = nullptr;  // id 3
    ProfileViewParts profileViewParts = {};

    // --- Settings (src/screens/settings.cpp) ---
    // The player's switches: music, sound effects and three notifications in the settings
    // store; the part-time application and theft notifications in the save.
    bool isBgm = false;
    bool isSound = false;
    bool isHeartNoti = false;
    bool isCookNoti = false;
    bool isContestNoti = false;
    int isApplyNoti = 0;
    int isStealNoti = 0;
    engine::Sprite* settingView = nullptr;  // id 15
    SettingViewParts settingViewParts = {};
    // Builds the settings popup hidden, on its options tab.
    void initSettingView();
    engine::Sprite* creditView = nullptr;
    int helpPage = 0;  // 0 to 15, the help page shown

    // --- Achievement banner (slid in by src/screens/achieve_check.cpp) ---
    // Built once by the shop set-up; it waits below the screen.
    engine::Sprite* achieveBanner = nullptr;
    AchieveBannerParts achieveBannerParts = {};

    // ===== 7. Friends and social play: src/social/ =====

    // --- Loading a friend's shop (src/social/friend_shop.cpp) ---
    // Puts the visited friend's shop from its shop record text in place of the one shown.
    void loadFriendData(std::string text);

    bool isFriendCafe = false;  // a friend's shop is on screen
    int friendId = 0;           // its owner; -1 for the built-in friend
    int loginSession = 0;       // above 0: the owner is playing right now
    std::string friendDataText = {};
    std::string friendMacAddress = {};
    std::string friendCafeName = {};
    std::string friendProfileImgUrl = {};
    // The friend-visit loading picture and its tip (id 12); null while not built.
    engine::Sprite* friendLoadingView = nullptr;
    FriendLoadingViewParts friendLoadingViewParts = {};
    // The day's social counters shown on a visit, with their three labels; null while not
    // built, and dropped once the player is home.
    engine::Sprite* socialCountBar = nullptr;
    engine::Label* socialCountLabels[3] = {};
    // The counters' tooltip, which goes with the bar, and the counter it explains (1 to 3).
    engine::Sprite* socialInfoSprite = nullptr;
    int socialInfoIndex = 0;

    // --- Visit screen and the friend daily record ---
    // Gains made in a friend's shop, credited once the player is home.
    int fCoin = 0;
    int fExp = 0;
    int fHeart = 0;
    // Daily limits over all friends, before any per-day record is read.
    int applyLeft = 0;
    int stealLeft = 0;
    // Answers awaited from Java: a Topaz gift, an invitation, a social action.
    bool isPresentPaying = false;
    bool isInvitePending = false;
    bool isSocialActionPending = false;

    // --- Friend list panel (src/social/friend_list.cpp) ---
    // The friend panel's sliding and filling; the slide flips isFriendListOpen.
    void friendListRunAction();
    void setFriendList();

    bool isFriendListOpen = false;  // the panel is out
    engine::RefPtr<engine::Array<Friend>> friends = {};
    int friendPage = 0;  // from 1
    std::string syncFriendListText = {};

    // --- Social news and part-time jobs (src/social/social_news.cpp) ---
    // Shows the next pending news, or ends the news run.
    void socialNews();
    // The part-time popups of a kiosk, built hidden once while the shop loads.
    void initPartTimeView();
    // The part-time popups' buttons, by tag.
    void partTimeCallback(engine::Node* sender);

    engine::RefPtr<engine::Array<News>> newsList = {};
    std::string syncSocialText = {};

    // --- Friend visits: the day record and the on-duty popup (src/social/friend_visit.cpp) ---
    // Rewrites today's record of the gains made in friends' shops with these three.
    void setExpCashHeartFromFriend(int exp, int coin, int heart);
    // Today's action counters for the friend whose shop is shown.
    void friendVisitCheck();
    // The visit loading picture with a tip, hidden, and the social counter bar once.
    void initLodingFriendCafe();
    // Rewrites today's record with the day's limits and the visited friend's.
    void setSocialActionLimitFromFriend();

    int isFriend = 0;           // 1 when the visited owner is already a friend
    int friendApplyLeft = 0;    // part-time applications left with the visited friend today
    int friendStealLeft = 0;    // thefts left in the visited friend's shop today
    int friendRestoreLeft = 0;  // restores of spoiled dishes left there today
    // The on-duty popup of a kiosk a friend works at (src/social/social_views.h).
    engine::Sprite* partTimeWorkView = nullptr;
    PartTimeWorkViewParts partTimeWorkViewParts = {};
    // The offer of a part-time job to a visitor, and the job done at the player's kiosk; null
    // until the part-time popups are built.
    engine::Sprite* partTimeRewardView = nullptr;
    PartTimeRewardViewParts partTimeRewardViewParts = {};
    engine::Sprite* partTimeCompleteView = nullptr;
    PartTimeCompleteViewParts partTimeCompleteViewParts = {};
    // A friend's request to work at one of the player's kiosks.
    engine::Sprite* partTimeApplyView = nullptr;
    PartTimeApplyViewParts partTimeApplyViewParts = {};

    // --- Social actions in a friend's shop (src/social/social_actions.cpp) ---
    // Takes up Java's answer to the pending social action, if it has come
    // (src/social/social_results.cpp).
    void socialActionCheck();
    // Ends the pending state once an answer was taken up.
    void doNextSocialResult();
    // The social popup over the alert cover in one of its modes: 1 offers to steal the
    // selected dish, 4 to restore it, 10 to 15 to send a Topaz package, the others answer;
    // the day's limits are checked when its buttons are pressed.
    void refreshSocialPopupView(int mode);

    // Builds the social popup hidden; its characters are loaded once with it.
    void initSocialPopupView();

    // The steal and restore offers and the answers to them; null while not built.
    engine::Sprite* socialPopupView = nullptr;
    SocialPopupViewParts socialPopupViewParts = {};
    static constexpr int kSocialCharacters = 5;
    engine::RefPtr<engine::Texture> socialChaTextures[kSocialCharacters] = {};

    // ===== 8. Cooking contest: src/contest/ =====
    // Popups built on demand, torn down by removePopup; null while not built.

    // --- Contest screens and entry (src/contest/contest_screens.cpp) ---
    // Builds the contest popup hidden; refreshContestView fills and shows it.
    void initContestView();
    // Builds and shows the entry popup of contestIndex, a new one at every call.
    void initContestInfoView();

    engine::Sprite* contestView = nullptr;  // id 13
    ContestViewParts contestViewParts = {};
    engine::Sprite* contestInfoView = nullptr;  // id 14
    int contestIndex = 0;                       // the contest chosen, 0 to 3
    int contestStage = 0;                       // its stage, 0 to 5
    bool isContestIconOn = false;
    // Paid for, and its mini-game not yet won.
    bool isContestEntered = false;

    // --- Mixing mini-game (src/contest/mini_game.cpp) ---
    // The start screen, built hidden; the entry shows it.
    void initPlayGameMainView();
    // The start screen's buttons: tag 0 mixes by taps, 1 by shaking.
    void startContestGame(engine::Node* sender);
    // The mixing screen, built hidden; refreshPlayContestGame resets and starts a round.
    void initPlayContestGame();
    void refreshPlayContestGame(int mode);
    // A chained delayed call of the round; data is the step number.
    void doNextPlayGameCallback(engine::Node* node, int data);
    // Scheduled every frame only while a round or a promotion test runs.
    void enterFrame(float dt = 0);

    engine::Sprite* playGameMainView = nullptr;     // id 6
    engine::Sprite* playContestGameView = nullptr;  // id 1
    PlayContestGameViewParts playContestGameViewParts = {};
    MixClock mixClock = {};
    int mixSecondsLeft = 0;
    int mixStage = 1;    // which mixing animation plays, 1 to 4
    float mixSpeed = 1;  // seconds of one pass of the mixing animation
    float mixGauge = 0;  // what the gauge shows, easing toward mixTarget
    unsigned mixSoundId = 0;

    // --- Contest results and gift box (src/contest/contest_results.cpp) ---
    // The win popup with the gift box and the popup without it, both built hidden; each
    // judges the stage reached into contestStage.
    void initContestResultView();
    void initFailContestView();

    engine::Sprite* contestResultView = nullptr;  // id 4
    ContestResultViewParts contestResultViewParts = {};
    engine::Sprite* failContestView = nullptr;  // id 5

    // --- Promotion test (src/contest/promotion_test.cpp) ---
    // The test screen, built once; shown with true, it runs the test on Game::testFood.
    void initPlayPromotionView();
    void refreshPlayPromotionView(bool show);
    // A chained delayed call of the test: 1 starts the countdown and the cooks, 2 loops the
    // cook it runs on.
    void doNextPromotionAnimation(engine::Node* node, int data);

    engine::Sprite* promotionView = nullptr;  // id 10
    PromotionViewParts promotionViewParts = {};
    bool isPromotionPlaying = false;
    int promotionSecondsLeft = 0;

    // --- What the shop's tick asks of the contest (src/contest/contest_screens.cpp) ---
    // The contest button's animation, running while some stage can be entered.
    void activateContest();
    // Fills the contest popup and shows it.
    void refreshContestView();

    bool isMixPlaying = false;  // a round of the mixing mini-game runs
    bool isTouchMode = false;   // the round takes taps rather than shakes
    bool isTapReady = false;    // a new tenth of a second began; the next lift scores a tap
    int tapCount = 0;           // taps since the last rate check
    float mixTarget = 0;        // the gauge's target in percent, 0 to 100
};
