// The game's one layer object. All game state lives in its fields, grouped by the
// subsystem that owns them; each subsystem's methods live in that subsystem's folder.
#pragma once

#include <atomic>
#include <initializer_list>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/text_helpers.h"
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
#include "engine/base/array.h"
#include "engine/base/ref.h"
#include "engine/base/types.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"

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

// The scene holds this one layer for the life of the process; every field starts at its
// zero, which later steps rely on.
class Game : public engine::Layer {
  public:
    Game();
    // Releases only what the fields own; the nodes belong to the scene tree.
    ~Game() override;

    // Touches pan, zoom and tap the shop floor; the accelerometer feeds the contest mini-game.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;
    void onAccelerate(const engine::Acceleration& acceleration) override;

    // ===== Application shell: start-up, screen metrics, loading screen =====
    // A new scene whose only child is a new Game layer.
    static engine::Scene* scene();
    // A ready layer owned by the autorelease pool, or null when the layer base fails.
    static Game* node();

    // The creation step first, then the callbacks in their fixed order. A menu callback
    // gets the pressed item and dispatches on its tag.
    bool init() override;
    virtual void mainCallback(engine::Node* sender);
    virtual void settingCallback(engine::Node* sender);
    virtual void tutorialCallback(engine::Node* sender);
    virtual void sellInfoCallback(engine::Node* sender);
    virtual void friendListCallback(engine::Node* sender);
    virtual void bottomButtonCallback(engine::Node* sender);
    virtual void topButtonCallback(engine::Node* sender);
    virtual void profileCallback(engine::Node* sender);
    virtual void profileEditCallback(engine::Node* sender);
    virtual void popMenuButtonCallback(engine::Node* sender);
    virtual void cookInfoCallback(engine::Node* sender);
    virtual void badInfoCallback(engine::Node* sender);
    virtual void counterInfoCallback(engine::Node* sender);
    virtual void vendingInfoCallback(engine::Node* sender);
    virtual void collectionCallback(engine::Node* sender);
    virtual void employCallback(engine::Node* sender);
    virtual void editCallback(engine::Node* sender);
    virtual void editModeCallback(engine::Node* sender);
    virtual void shopCallback(engine::Node* sender);
    virtual void storageCallback(engine::Node* sender);
    virtual void shopButtonCallback(engine::Node* sender);     // tag = item id
    virtual void storageButtonCallback(engine::Node* sender);  // tag = item id
    virtual void lottoCallback(engine::Node* sender);
    virtual void questCallback(engine::Node* sender);
    virtual void storeCallback(engine::Node* sender);
    virtual void alertCallback(engine::Node* sender);
    virtual void confirmCallback(engine::Node* sender);
    virtual void levelUpCallback(engine::Node* sender);
    virtual void socialActionCallback(engine::Node* sender);
    virtual void masteryCallback(engine::Node* sender);
    virtual void contestCallback(engine::Node* sender);
    // A chained delayed call; data is the stage number.
    virtual void randomBoxAniCallback(engine::Node* node, int data);
    // A tap on a placed object, from the touch-ended handler.
    virtual void boxCallback(Box* box);
    virtual void qvmCallback(engine::Node* sender);

    // Texts the constructor builds empty; their subsystems fill them.
    std::string popupSuffix = {};
    std::string writeablePath = {};  // the writable folder without its trailing "/"
    std::string language = {};
    std::string dataText = {};
    std::string syncSocialText = {};
    std::string loadSocialText = {};
    std::string syncFriendListText = {};
    std::string friendMacAddress = {};
    std::string friendDataText = {};
    std::string friendCafeName = {};
    std::string cafeName = {};
    std::string memberId = {};
    std::string memberNickname = {};
    std::string memberProfileImg = {};
    std::string memberStatus = {};
    std::string memberIsAgreement = {};
    std::string memberIsAddress = {};
    std::string friendProfileImgUrl = {};

    // The window in points and the screen in pixels; with a content scale of 1 they agree.
    engine::Size winSize = {};
    engine::Size winSizeInPixels = {};
    engine::Size worldSize = {};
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

    // The isometric grid: cell steps and the origin on the map layer, in pixels.
    int tileStepX = 0;
    int tileStepY = 0;
    int mapOriginX = 0;
    int mapOriginY = 0;
    engine::Color3B colorWhite = {0, 0, 0};
    engine::Color3B colorRed = {0, 0, 0};
    engine::Color3B colorBrown = {0, 0, 0};
    int editMode = 0;  // 0 off, 1 on
    int tickCount = 0;
    int doorTime = 0;
    int storagePage = 0;
    int shopPage = 0;
    int shopTab = 0;
    int profileID = 0;
    // Gains made in a friend's shop, credited once the player is home.
    int fCoin = 0;
    int fExp = 0;
    int fHeart = 0;
    float popupScale = 0;  // with popupSuffix, for popup backgrounds from 700 pixels wide
    int itemIdUnit = 0;    // item id = category * itemIdUnit + index
    engine::SettingsStore* userDefault = nullptr;

    // The loading screen and the hidden item-update panel; the layer's tree owns them.
    engine::Sprite* loadingView = nullptr;
    engine::Sprite* loadingBarFrame = nullptr;
    engine::ProgressTimer* loadingBar = nullptr;
    engine::Label* loadingLabel = nullptr;
    engine::Sprite* updateView = nullptr;

    // ===== Application shell: item update =====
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

    // ===== Application shell: membership login =====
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

    // ===== Application shell: shared text and money helpers =====
    // The text of the first row with this exact key in the player's language; "" if none.
    std::string translate(std::string key);
    // Translates a format row and fills it. The values come in the order of the player's
    // language and must match that row's conversions; any other key or a mismatch gives "".
    std::string translateFormat(const std::string& key, std::initializer_list<TextArg> args);
    // Thousands separated by ","; numbers below 1000, negatives included, written whole.
    std::string numberFormat(int n);
    // Replaces every occurrence left to right; inserted text is not searched again.
    void qvmUtilStringReplace(std::string& text, const std::string& from, const std::string& to);
    void setCoinAndCash();
    void setIsAdmobView(bool show);

    int coin = 0;
    int cash = 0;
    bool isAdmobView = false;
    // Borrowed from the screens that own them; null until those screens are built.
    engine::Label* coinLabel = nullptr;
    engine::Label* cashLabel = nullptr;
    engine::Sprite* lottoView = nullptr;
    engine::Label* lottoCoinLabel = nullptr;
    engine::Label* lottoCashLabel = nullptr;
    engine::Sprite* shopView = nullptr;
    engine::Label* shopCoinLabel = nullptr;
    engine::Label* shopCashLabel = nullptr;
    engine::Sprite* storageView = nullptr;
    engine::Label* storageCoinLabel = nullptr;
    engine::Label* storageCashLabel = nullptr;
    engine::Sprite* contestView = nullptr;
    engine::Label* contestCoinLabel = nullptr;
    engine::Sprite* collectionView = nullptr;

    // ===== Application shell: alert and confirm popups, popup teardown =====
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

    // The nodes belong to the Game layer's tree.
    struct AlertView {
        engine::Sprite* root = nullptr;
        engine::MenuItemImage* okButton = nullptr;  // tag = alert code
        engine::Label* titleLabel = nullptr;
        engine::Label* messageLabel = nullptr;
    };
    AlertView alertView = {};
    engine::Sprite* confirmView = nullptr;             // its tag may carry the resold item id
    engine::MenuItemImage* confirmOkButton = nullptr;  // tag = confirm code; Cancel is 0
    engine::Label* confirmTitleLabel = nullptr;
    engine::Label* confirmMessageLabel = nullptr;

    // ===== Application shell: game start =====
    // Once per process, after the music: the HUD comes up over the loaded shop, the start-up
    // screens go and the main tick begins.
    void startGame();

    int noticeNum = 0;  // Java's notice count, asked for only outside the tutorial

    // ===== Data: catalogue arrays and readers =====
    // Everything held fixed for the run, once, after the item update; an outdated app or a
    // catalogue without levels stops the start-up chain here.
    void initData();

    int fontSizeDelta = 0;  // taken off popup font sizes outside Korean
    static constexpr int kPaymentTopazCount = 6;
    int paymentTopaz[kPaymentTopazCount] = {};  // the store's packages, largest first
    // Daily limits over all friends, before any per-day record is read.
    int applyLeft = 0;
    int stealLeft = 0;
    int friendPage = 0;  // from 1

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
    engine::RefPtr<engine::Array<StorageItem>> storageItems = {};
    engine::RefPtr<engine::Array<StorageItem>> presentItems = {};
    engine::RefPtr<engine::Array<Friend>> friends = {};
    engine::RefPtr<engine::Array<News>> newsList = {};
    int drinkFoodCount = 0;  // foods before the first cake
    int ovenItemCount = 0;   // machine rows before the first coffee machine

    // The shop on screen; every shop loader rebuilds these.
    engine::RefPtr<engine::Array<Box>> boxes = {};
    engine::RefPtr<engine::Array<Box>> tables = {};
    engine::RefPtr<engine::Array<Box>> chairs = {};
    engine::RefPtr<Avatar> chef = {};  // null while no chef is employed
    engine::RefPtr<engine::Array<Avatar>> servers = {};
    engine::RefPtr<engine::Array<Avatar>> guests = {};

    // Catalogue row of an item id, or null for an id outside its array; coffee machines
    // sit after the ovens in machineItems.
    engine::Array<Item>* itemArrayOfCategory(int category) const;
    Item* itemForId(int itemId) const;
    Vending* vendingForId(int itemId) const;

    // Readers of the catalogue property list: each appends one record per line of its
    // key to the array, and does nothing when the key is absent.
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

    // ===== Data: localisation, contests, employees, collections, expansions =====
    // Steps of the catalogue build, each creating its list (the expansions append to theirs).
    void initTexts();
    void initContests();
    void initCharacters();
    void initCollections();
    void initCollectionRewards();
    void initExtendItems();

    // ===== Data: quests and achievements =====

    // Fill quests and achieves in the player's language; called once by the catalogue build.
    void initQuestCatalogue();
    void initAchieveCatalogue();

    // ===== Cafe: grid and path finding =====

    // Cell (x, y) of the shop grid is at x * 16 + y; only mapSizeX x mapSizeY is used.
    static constexpr int kGridSide = 16;
    int objectMap[kGridSide * kGridSide] = {};  // 1 where a placed object blocks the cell
    // Scratch space of the route search.
    int openMap[kGridSide * kGridSide] = {};
    int closedMap[kGridSide * kGridSide] = {};
    int dirMap[kGridSide * kGridSide] = {};
    int mapSizeX = 0;
    int mapSizeY = 0;
    int dirCount = 0;
    int dirX[4] = {};
    int dirY[4] = {};

    // Routes are strings of direction digits, first step first; "" = no route or there.
    std::string pathFind(int& xStart, int& yStart, int& xFinish, int& yFinish);
    std::string bestPathFind(int xStart, int yStart, int xTarget, int yTarget);
    engine::Point bestChefLocationFind();
    engine::Point bestServerLocationFind();

    // ===== Cafe: status bar and levelling =====
    // Each redraws its part of the top bar from the figures below; setExp also takes at most
    // one due level per call, with its rewards.
    void setStar();
    void setExp();
    void setLevel();
    void setExpBar();
    void setAction();
    void setActionBar();
    void setActionTime();

    // The main tick, every 0.5 s from the game start; the interval is not used.
    void mainTimer(float dt = 0);
    // Applies the time that passed without ticks.
    void calculateTime();

    int level = 0;  // in a friend's shop, the friend's
    int exp = 0;
    int nextLevelExp = 0;
    int action = 0;  // hearts
    int actionLimit = 0;
    int actionTime = 0;  // seconds to the next heart
    int decoPoint = 0;
    int foodPoint = 0;
    int star = 0;  // half stars, 0 to 10

    // ===== Cafe: animations =====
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

    // ===== Cafe: cafe screen, HUD, friend panel, cooking menu =====
    // Builds the world node, the HUD of the screen's layout and the friend panel once,
    // at start-up; later steps only show, move, re-texture or relabel these nodes.
    void initGameView();
    // The recipe book, built hidden the first time it is opened and kept for the run.
    void initMenuView();

    // Every node below belongs to the scene tree; the fields only point at them.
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

    // The friend panel: five friend slots with a photo, a frame and two labels each,
    // and six slot buttons (the sixth opens the membership home page).
    struct FriendSlots {
        engine::Sprite* photos[5] = {};
        engine::Sprite* frames[5] = {};
        engine::Label* names[5] = {};
        engine::Label* levels[5] = {};
        engine::MenuItemImage* buttons[6] = {};
    };
    engine::Sprite* friendPageBack = nullptr;
    engine::Label* friendPageLabel = nullptr;
    FriendSlots friendSlots = {};

    // The recipe book: two cards of one category per page; refreshMenu fills them.
    engine::Sprite* menuView = nullptr;
    int menuCategory = 0;  // 0 drinks, 1 cakes
    int cakeMenuPage = 0;
    int drinkMenuPage = 0;
    engine::MenuItemImage* recipeDrinkTab = nullptr;
    engine::MenuItemImage* recipeCakeTab = nullptr;
    // Index 0 is the left card, 1 the right one.
    engine::Sprite* recipeStars[2][3] = {};
    engine::Sprite* recipePriceIcons[2] = {};
    engine::ProgressTimer* recipeMasteryBars[2] = {};
    engine::Sprite* recipeCountBacks[2] = {};
    // Per card: name, mastery grade, mastery count, servings, cost, exp, cooking time, profit.
    engine::Label* recipeLabels[2][8] = {};
    engine::Sprite* recipePictures[2] = {};
    engine::Label* recipePageLabel = nullptr;
    engine::Sprite* recipeCardBacks[2] = {};
    engine::Sprite* recipeHotIcons[2] = {};
    engine::MenuItemImage* recipePageButtons[2] = {};  // previous, next
    engine::MenuItemImage* recipeCookButtons[2] = {};
    engine::MenuItemImage* recipeTestButtons[2] = {};
    engine::Sprite* recipeBoxes[2] = {};
    // The level lock of each card and the level number on it.
    std::pair<engine::Sprite*, engine::Label*> recipeLocks[2] = {};
    engine::Label* recipeBonusNotice = nullptr;
    // Per card: cooking-time, quantity and exp bonus lines.
    engine::Label* recipeBonusLabels[2][3] = {};

    // Driven by the bar buttons and the recipe book's openers; no-ops until those land.
    void menuRunAction();
    void refreshMenu();

    // The placed object last tapped. Held, so that a shop rebuilt meanwhile cannot free it
    // under a popup that still acts on it.
    engine::RefPtr<Box> selectedBox = {};

    // ===== Save data and synchronisation =====
    // Asks Java for the save once the member is known, then polls for it.
    void readyLoadData();
    // Ends on the first answer: loads the shop it holds and hands over to the music, or
    // refuses an answer that holds no shop and asks Java again.
    void loadData(float dt);
    void loadBgMusic();

    // Full-screen dimming layers behind the popups, made by the save loader.
    engine::ColorLayer* popupCover = nullptr;
    engine::ColorLayer* alertCover = nullptr;
    engine::ColorLayer* questCover = nullptr;
    engine::ColorLayer* sellInfoCover = nullptr;
    // 0 while no tutorial runs; the saved step otherwise.
    int tutorialStep = 0;
    // Background music on; kept with the player's settings.
    bool isBgm = false;
    // Sound effects on; kept with the player's settings.
    bool isSound = false;
    // saveData keeps the shop locally and hands it to Java; syncData forces a server sync.
    void saveData();
    void syncData();
    // The shop's wallpapers along each side and its floor tiles; a tag is the item id, or
    // -1 where none is laid. The shop loaders fill them.
    engine::Sprite* wallXSprites[kGridSide] = {};
    engine::Sprite* wallYSprites[kGridSide] = {};
    engine::Sprite* floorSprites[kGridSide][kGridSide] = {};
    engine::Sprite* doorSprites[3] = {};  // open, closed, frame; tagged with the door's id

    // What the shop record text holds besides the figures above.
    int totalSeq = 0;          // the last serial number given to a machine or kiosk
    int defense = 0;           // thief-alert tickets
    int storageEnable = 0;     // storage slots
    int achieveData[16] = {};  // achievement counters; -1 no longer counts
    int questList[4] = {};     // the quests in the four slots, and their progress
    int questStatus[4] = {};
    int sub1_Goal[4] = {};
    int sub2_Goal[4] = {};
    int sub3_Goal[4] = {};
    int repeatCnt[4] = {};
    int timeStamp = 0;  // Unix seconds of the last tick or save; 0 or below: unknown
    int currentTime = 0;
    int elapsedTime = 0;
    int isApplyNoti = 0;  // notification switches kept in the save
    int isStealNoti = 0;
    bool isHeartNoti = false;  // notification switches kept in the settings
    bool isCookNoti = false;
    bool isContestNoti = false;
    int guestCount = 0;  // guests since the shop was loaded
    // Answers awaited from Java.
    bool isPaying = false;
    bool isPresentPaying = false;
    bool isInvitePending = false;
    bool isSocialActionPending = false;
    // Set once the player's own shop has loaded; until then nothing may overwrite a save.
    bool isShopLoaded = false;

    // ===== Edit mode and item trade =====

    // ===== Progression screens =====
    // Marks the first open achievement of the key whose target the value has reached.
    void achieveCheck(const std::string& key, int value);
    // The level-up popup for the current level, built hidden; the caller shows it.
    void initLevelUpView();

    engine::Sprite* tutorialView = nullptr;  // built by the save loader while a tutorial runs
    // Counts progress on the quests in the slots; no-op until the quests land.
    void questCheck(const std::string& key, int id, int amount);

    // Popups built on demand; removePopup tears each down, and the next opening builds it
    // again. Every node belongs to the Game layer's tree; null while not built.
    engine::Sprite* profileView = nullptr;  // id 2
    engine::Node* profileNode = nullptr;
    engine::Sprite* profilePicture = nullptr;
    engine::Sprite* profileEditView = nullptr;  // id 3
    engine::Sprite* profileEditPicture = nullptr;
    engine::TextField* cafeNameField = nullptr;
    engine::Sprite* employView = nullptr;  // id 7
    struct EmployViewParts {
        engine::MenuItemImage* hireButtons[4][2] = {};  // two per card
        engine::Sprite* titlePicture = nullptr;
        engine::Sprite* pageDots[2] = {};
    };
    EmployViewParts employViewParts = {};
    // The roulette (id 8) is lottoView with its money labels, among the money helpers.
    struct LottoViewParts {
        // Animated: their actions are stopped before they go.
        engine::Sprite* machine = nullptr;
        engine::Sprite* board = nullptr;
        engine::Sprite* twinkle = nullptr;
        engine::Sprite* light = nullptr;
        engine::Sprite* question = nullptr;
        std::vector<engine::Label*> labels = {};  // besides the money labels
    };
    LottoViewParts lottoViewParts = {};
    engine::Sprite* levelUpView = nullptr;  // id 9
    engine::Sprite* levelUpEffect = nullptr;
    engine::Sprite* masteryView = nullptr;  // id 11
    struct MasteryViewParts {
        static constexpr int kRows = 6;
        engine::Node* header[2] = {};
        // Rows exist only as far as the page filled them.
        engine::Node* achieveRows[kRows] = {};
        engine::Node* achieveRowParts[kRows][3] = {};
        engine::Node* recipeRows[kRows] = {};
        engine::Node* recipeRowParts[kRows][4] = {};
    };
    MasteryViewParts masteryViewParts = {};
    engine::Sprite* settingView = nullptr;  // id 15
    struct SettingViewParts {
        engine::MenuItemImage* tabButtons[2] = {};  // options, help
        engine::MenuItemImage* helpArrows[2] = {};
        engine::Sprite* helpPicture = nullptr;
        engine::MenuItemImage* switches[7] = {};
    };
    SettingViewParts settingViewParts = {};
    engine::Sprite* creditView = nullptr;

    // ===== Friends and social play =====
    bool isFriendCafe = false;  // a friend's shop is on screen
    int friendId = 0;           // its owner; -1 for the built-in friend
    // The friend panel's sliding and filling; no-ops until the friend list lands.
    void friendListRunAction();
    void setFriendList();
    // Shows the next pending news, or ends the news run; no-op until the news land.
    void socialNews();

    // The friend-visit loading picture and its tip (id 12); null while not built.
    engine::Sprite* friendLoadingView = nullptr;
    engine::Label* friendLoadingTipLabel = nullptr;

    // ===== Cooking contest =====
    // Popups built on demand, torn down by removePopup; null while not built. The contest
    // list is contestView with its coin label, among the money helpers.
    engine::Sprite* playContestGameView = nullptr;  // id 1
    struct PlayContestGameViewParts {
        engine::Sprite* mixAnimation = nullptr;
        engine::Sprite* twinkle = nullptr;  // animated
        engine::Node* gauge = nullptr;
        engine::Sprite* timeDigits[4] = {};  // seconds, then tenths
    };
    PlayContestGameViewParts playContestGameViewParts = {};
    engine::Sprite* contestResultView = nullptr;  // id 4
    struct ContestResultViewParts {
        // Animated.
        engine::Sprite* giftBox = nullptr;
        engine::Sprite* backLight = nullptr;
        engine::Sprite* twinkle = nullptr;
        engine::Sprite* prizeList = nullptr;
        engine::MenuItemImage* openButton = nullptr;
    };
    ContestResultViewParts contestResultViewParts = {};
    engine::Sprite* failContestView = nullptr;   // id 5
    engine::Sprite* playGameMainView = nullptr;  // id 6
    engine::Sprite* promotionView = nullptr;     // id 10
    engine::Sprite* promotionCooks[3] = {};      // animated
    // Parts of the contest list (id 13).
    struct ContestViewParts {
        engine::ProgressTimer* heartBar = nullptr;
        engine::Label* heartLabel = nullptr;
        engine::Node* contentLayer = nullptr;  // holds the contest buttons
        engine::Label* standbyLabels[4] = {};
    };
    ContestViewParts contestViewParts = {};
    engine::Sprite* contestInfoView = nullptr;  // id 14
};
