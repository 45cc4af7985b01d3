// What surrounds a visit to a friend's shop: the loading picture with its tip, the bar of the
// day's social counters, and the day record under "fdata" that keeps the limits and the gains
// not yet taken home across visits and app starts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/node_kit.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "cafe/reward_drops.h"
#include "engine/actions/interval_actions.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "social/social_requests.h"

namespace {

// One settings text holds the whole record as key=value entries, each ended by ';'. A fresh day
// with one visit reads fExp=0;fCoin=0;fHeart=0;social=40:15;mid=K:1:1:2; after its date and time,
// where K is the friend's key.
constexpr const char* kRecordKey = "fdata";
constexpr int kDailyApplications = 40;
constexpr int kDailyThefts = 15;
// Follows the friend's key in a new "mid" entry: applications, thefts and restores left there.
// friendVisitCheck reads them back as fields 1, 2 and 3, so their order must stay.
constexpr const char* kFirstVisitLimits = ":1:1:2;";
// Must equal the last number of kFirstVisitLimits: the first visit sets the counter from here,
// later ones read it from the record.
constexpr int kFirstVisitRestores = 2;
// This friend takes no applications; friendVisitCheck keeps that counter at 0 whatever the day
// still allows.
constexpr int kBuiltInFriend = -1;

// --- The loading screen ---
constexpr int kLoadingZ = 605;
constexpr int kLoadingPictures = 2;
constexpr int kWideLoadingFrom = 1000;  // wider screens take the tall art
constexpr float kTipBoxHeight = 25;
constexpr float kLargeTipBoxHeight = 50;

struct Tip {
    const char* korean;
    const char* english;
};
constexpr Tip kTips[] = {
    {"상점 확장 시 앞에서부터 차례대로 확장시켜야해요.",
     "You have to expand your shop step by step."},
    {"마음에 드는 친구가 있다면 친구추가를 해보세요. 상대의 허락에 구애받지 않고 바로 친구가 될 수 "
     "있어요.",
     "Add friends. You will automatically be accepted and visit them!"},
    {"apply 신청이나, 훔치기 살리기를 해준 친구들이 궁금하다면 웹 메신저에서 확인해 보세요.",
     "If you are curious about who had applied, steal, or recover. Check the web messenger!"},
    {"가게를 이쁘게 꾸밀 때마다 데코점수에 의해 상점 평점이 높아져요.",
     "More decoration you make in your shop, higher reputation point you will get!"},
    {"평점이 높을수록 상점에 손님이 많아져요.",
     "If you get high reputation point more customers will visit your store!"},
    {"완성된 음식을 수거안하면 못쓰는 음식이 되어버려요.",
     "Ready-to-serve foods will be rotten if they are not served in a right time!"},
    {"프로필 화면에 이쁜 사진을 올려서 친구들에게 자랑해보세요.",
     "Upload pretty picture on the profile menu and brag to your friends."},
    {"미니게임에서 열심히 흔들면 특별한 아이템을 가진 상자가 나타나요.",
     "Shake your phone as fast as you can during the mini game. A special gift awaits."},
    {"프로필 화면에서 자신만의 독특한 이름을 지어보세요.",
     "Make a unique name in the profile menu."},
};
// Signed and long like the result of lrand48, so the remainder that picks a tip is taken without a
// change of type.
constexpr long kTipCount = static_cast<long>(std::size(kTips));

// --- The counter bar ---
constexpr const char* kBarHolder = "image/ui/etc/1x1.png";
constexpr const char* kFirstTooltip = "image/ko/info_01.png";
constexpr int kFirstCounterTag = 5;
constexpr int kCounters = 3;
constexpr float kCounterFontSize = 10;
constexpr float kLargeCounterFontSize = 20;
constexpr float kTooltipDrop = 50;
// The top bar moves the tooltip under a counter at these places on the bar; the middle
// counter stands where its tooltip does.
constexpr float kTooltipX[2] = {45, 90};  // small screens, the others
constexpr float kMiddleCounterX[2] = {85, 170};

// Where the bar stands in from the top right corner, how far apart its buttons are and
// what scale it takes.
struct BarLayout {
    engine::Point inset;
    float spacing;
    bool scaled;
};

BarLayout barLayoutFor(int width, int height) {
    // Tested first, so a small screen keeps its own unscaled layout whatever its height; the two
    // layouts below are multiplied by uiScale.
    if (isSmallScreen(width)) return {{170, 40}, 60, false};
    if (width == 800 || height == 600) return {{270, 60}, 120, true};
    return {{340, 80}, 120, true};
}

// --- The first-visit bubbles ---
constexpr int kBubbles = 3;
constexpr const char* kExpBubble = "image/ui/cafe/light_lv.png";
constexpr const char* kCoinBubble = "image/ui/cafe/light_coin.png";
constexpr int kBubbleExp = 1;
constexpr int kBubbleCoins = 5;
constexpr float kBubbleJumpSeconds = 0.3f;
constexpr float kBubbleJumpHeight = 70;
constexpr float kBubbleJumpX = 50;
constexpr float kBubbleJumpY = -20;

// --- The record ---

// A friend's device identity comes from that friend's shop text. It keys the friend's entry,
// whose fields are cut at ':', so its colons are written as '-'; one that could end or add
// an entry, or says nothing, keys none.
std::optional<std::string> identityKey(std::string_view identity) {
    if (identity.empty()) return std::nullopt;
    std::string key(identity);
    for (char& c : key) {
        // Where char is signed, a UTF-8 byte above 0x7f is negative and would pass for a control
        // character; as unsigned it is kept.
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == '=' || c == '|' || byte < 0x20 || byte == 0x7f) return std::nullopt;
        // AA:BB becomes AA-BB, so cutting the stored value at ':' gives the whole key as field 0.
        // Lookups must go through this function too, or they would never match.
        if (c == ':') c = '-';
    }
    return key;
}

// Both views point into the record text they were read from, so that string must outlive the entry
// and stay unchanged.
struct Entry {
    std::string_view key;
    std::string_view value;
};

// The result has at least one part, even for an empty text, so callers may read part 0 unchecked.
// A closing separator adds an empty last part: "a;b;" gives "a", "b" and "". The parts are views
// into the text.
std::vector<std::string_view> splitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// The entries in their order; a record that names no day is read as no record at all.
std::vector<Entry> readEntries(std::string_view record) {
    std::vector<Entry> entries;
    bool hasDate = false;
    for (std::string_view part : splitOn(record, ';')) {
        // The ';' that ends the record leaves an empty part behind it, which is no entry.
        if (part.empty()) continue;
        // Only the first '=' divides key from value. A part without one becomes a key with an
        // empty value.
        const size_t equals = part.find('=');
        Entry entry{part.substr(0, equals), equals == std::string_view::npos
                                                ? std::string_view()
                                                : part.substr(equals + 1)};
        hasDate = hasDate || entry.key == "date";
        entries.push_back(entry);
    }
    if (!hasDate) entries.clear();
    return entries;
}

// A missing field reads as 0.
int field(const std::vector<std::string_view>& fields, size_t index) {
    return index < fields.size() ? strToInt(fields[index]) : 0;
}

std::string storedRecord(const Game& game) {
    std::string record = game.userDefault ? game.userDefault->getString(kRecordKey) : "";
    const size_t end = record.find_last_not_of(" \n\r\t");
    // A text that is empty or all blanks has no last character to keep, so it is erased from 0 and
    // becomes empty.
    record.erase(end == std::string::npos ? 0 : end + 1);
    return record;
}

void storeRecord(const Game& game, const std::string& record) {
    if (!game.userDefault) return;
    game.userDefault->setString(kRecordKey, record);
    game.userDefault->flush();
}

int today() {
    // Year, month and day run together into one number, so two days compare as plain integers.
    return strToInt(engine::Clock::format("%Y%m%d", engine::Clock::time()));
}

std::string newRecord() {
    // The new record has no "mid" entries, so after a change of day each friend counts as not yet
    // visited. The "social" entry is written before any "mid" can be appended, an order
    // friendVisitCheck relies on.
    return "date=" + intToStr(today()) + ";time=" + std::to_string(engine::Clock::time()) +
           ";fExp=0;fCoin=0;fHeart=0;social=" + intToStr(kDailyApplications) + ":" +
           intToStr(kDailyThefts) + ";";
}

std::string socialEntry(const Game& game) {
    return "social=" + intToStr(game.applyLeft) + ":" + intToStr(game.stealLeft) + ";";
}

// Rebuilds the stored record entry by entry: the day and its time as they were, the other
// known entries as `rewrite` gives them (the entry itself to keep it), the rest dropped.
template <typename Rewrite>
void rebuildRecord(const Game& game, Rewrite rewrite) {
    // Held in a local for the whole loop, because the entries are views into it.
    const std::string record = storedRecord(game);
    std::string rebuilt;
    // Entries are replaced in place and never added, so a value whose entry is absent is not
    // stored. With no dated record there are no entries, and an empty text is written.
    for (const Entry& entry : readEntries(record)) {
        if (entry.key == "date" || entry.key == "time") {
            rebuilt.append(entry.key).append("=").append(entry.value).append(";");
        } else if (entry.key == "fExp" || entry.key == "fCoin" || entry.key == "fHeart" ||
                   entry.key == "social" || entry.key == "mid") {
            rebuilt += rewrite(entry);
        }
    }
    storeRecord(game, rebuilt);
}

std::string kept(const Entry& entry) {
    return std::string(entry.key) + "=" + std::string(entry.value) + ";";
}

// --- The bar and the bubbles ---

void showCounts(Game& game) {
    showSocialCounter(game, kEatCounter, game.friendStealLeft);
    showSocialCounter(game, kRestoreCounter, game.friendRestoreLeft);
    showSocialCounter(game, kApplyCounter, game.friendApplyLeft);
    if (game.socialCountBar) game.socialCountBar->setVisible(true);
    if (game.socialInfoSprite) game.socialInfoSprite->setVisible(false);
}

void dropBubbles(Game& game) {
    for (int i = 0; i < kBubbles; ++i) {
        // Each bubble draws its kind on its own, so the three may all be exp or all be coins.
        const bool isExp = engine::Random::lrand48() % 2 == 0;
        // A size of 0 would make the remainder a division by zero, hence the floor of 1. A size of
        // 8 gives cells 0 to 7.
        const long x = engine::Random::lrand48() % std::max(game.mapSizeX, 1);
        const long y = engine::Random::lrand48() % std::max(game.mapSizeY, 1);
        const engine::Point at =
            game.getPositionFromPath(engine::Point(static_cast<float>(x), static_cast<float>(y)));
        engine::Sprite* bubble =
            addRewardDrop(game, isExp ? kExpBubble : kCoinBubble, at,
                          isExp ? kExpDropTag + kBubbleExp : kCoinDropTag + kBubbleCoins);
        if (!bubble) continue;
        // Exp bubbles leap to the left and coin bubbles to the right, both landing 20 below their
        // start.
        const engine::Point jump(isExp ? -kBubbleJumpX : kBubbleJumpX, kBubbleJumpY);
        bubble->runAction(engine::JumpBy::create(kBubbleJumpSeconds, jump, kBubbleJumpHeight, 1));
    }
}

void buildCounterBar(Game& game) {
    NodeKit kit(game);
    const bool small = isSmallScreen(game.screenWidth);
    const BarLayout layout = barLayoutFor(game.screenWidth, game.screenHeight);
    game.socialInfoIndex = 1;

    engine::Sprite* bar =
        kit.sprite(&game, kBarHolder,
                   engine::Point(static_cast<float>(game.screenWidth) - layout.inset.x,
                                 static_cast<float>(game.screenHeight) - layout.inset.y));
    if (layout.scaled) bar->setScale(game.uiScale);
    // Stays hidden until showCounts has real numbers for it; the labels start as a bare "x0".
    bar->setVisible(false);
    game.socialCountBar = bar;

    engine::Menu* menu = kit.menu(bar);
    const TextStyle counterText{small ? kCounterFontSize : kLargeCounterFontSize, game.colorWhite};
    for (int i = 0; i < kCounters; ++i) {
        const std::string picture = smallScreenPicture(
            "image/ui/top/social_cnt_" + std::to_string(i + 1) + ".png", game.screenWidth);
        // The middle button (i = 1) is the fixed point and the others stand one spacing to either
        // side: 25, 85 and 145 on small screens, 50, 170 and 290 on the others.
        const float x = kMiddleCounterX[small ? 0 : 1] + layout.spacing * static_cast<float>(i - 1);
        engine::MenuItemImage* button =
            kit.button(menu, {picture, picture, &Game::topButtonCallback, kFirstCounterTag + i},
                       engine::Point(x, 0));
        // Half the button's width reaches its right edge; a quarter of the spacing, 15 or 30, is
        // the gap before the number.
        const float besideButton = button->contentSize().width / 2 + layout.spacing / 4;
        game.socialCountLabels[i] =
            kit.label(bar, "x0", counterText, engine::Point(x + besideButton, 0));
    }
    game.socialInfoSprite =
        kit.sprite(bar, kFirstTooltip, engine::Point(kTooltipX[small ? 0 : 1], -kTooltipDrop));
    game.socialInfoSprite->setVisible(false);
}

}  // namespace

// Prepares the loading picture, hidden, with a randomly chosen tip, and builds the counter bar
// that friendVisitCheck later fills.
void Game::initLodingFriendCafe() {
    NodeKit kit(*this);
    const int W = screenWidth;
    const int H = screenHeight;

    const std::string picture =
        std::string("loading/") + (W <= kWideLoadingFrom ? "1024" : "note") + "/visit_loading_0" +
        std::to_string(engine::Random::lrand48() % kLoadingPictures + 1) + ".jpg";
    engine::Sprite* loading = kit.sprite(this, picture, kit.screenCentre(), kLoadingZ);
    // The exact sizes come before the general width test; otherwise a wide screen 600 high would
    // take 2.0 instead of 1.6.
    if (W == 800) {
        loading->setScale(1.4f);
    } else if (H == 600) {
        loading->setScale(1.6f);
    } else if (W > kSmallScreenWidth) {
        loading->setScale(2.0f);
    }
    loading->setVisible(false);
    friendLoadingView = loading;

    // The sizes are the screen's own; the kit applies the font scale, so it is taken out here.
    const Tip& tip = kTips[engine::Random::lrand48() % kTipCount];
    const bool small = isSmallScreen(W);
    const float fontSize = small ? 10.0f : W == 800 ? 14.0f : 20 * layoutScale;
    const engine::Size box(static_cast<float>(W),
                           small ? kTipBoxHeight : kLargeTipBoxHeight * layoutScale);
    // The label hangs from this height by its top edge, so a tip that wraps grows downwards.
    const float top = H == 480 ? 80.0f : H <= 750 ? 110.0f : 150.0f;
    // With a font scale of 2, a size of 14 is handed over as 7 and the kit brings it back to 14.
    engine::Label* label = kit.label(this, language == "ko" ? tip.korean : tip.english,
                                     {fontSize / fontScale, colorBrown, box},
                                     engine::Point(static_cast<float>(W) / 2, top), kLoadingZ);
    label->setAnchorPoint(engine::Point(0.5f, 1));
    friendLoadingViewParts.friendLoadingTipLabel = label;

    // Built once and kept for later visits; a second bar would take over the pointers while the
    // first stayed on the screen.
    if (!socialCountBar) buildCounterBar(*this);
}

// Works out what the player may still do in this shop today. It needs friendId, friendMacAddress
// and the map size, so loadFriendData calls it after the friend's records are read.
void Game::friendVisitCheck() {
    std::string record = storedRecord(*this);
    std::vector<Entry> entries = readEntries(record);
    if (entries.empty()) {
        // The entries must be read again after the record is replaced, since they view its text.
        record = newRecord();
        entries = readEntries(record);
    }
    const std::optional<std::string> key = identityKey(friendMacAddress);

    const int day = today();
    bool isNewDay = false;
    bool isKnown = false;
    for (const Entry& entry : entries) {
        const std::vector<std::string_view> fields = splitOn(entry.value, ':');
        if (entry.key == "date") {
            isNewDay = isNewDay || strToInt(entry.value) != day;
        } else if (entry.key == "social") {
            // The day's totals must be read before the "mid" entry below, which is capped by them.
            // That holds because "social" is written first and rebuildRecord keeps the order.
            applyLeft = field(fields, 0);
            stealLeft = field(fields, 1);
        } else if (entry.key == "mid" && key && fields[0] == *key) {
            isKnown = true;
            // The friend's own allowance counts only while the day's total lasts: with K:1:1:2
            // stored and applyLeft at 0, applications show 0 while thefts can still show 1.
            friendApplyLeft = friendId == kBuiltInFriend || applyLeft < 1 ? 0 : field(fields, 1);
            friendStealLeft = stealLeft < 1 ? 0 : field(fields, 2);
            // Restores have no daily total, so the friend's own number stands alone.
            friendRestoreLeft = field(fields, 3);
        }
    }
    if (isNewDay) {
        engine::log("newDate");
        // The entries still view the old text and must not be read from here on. The loop may
        // already have taken counters from yesterday's entry; clearing isKnown makes the
        // first-visit branch set them anew.
        record = newRecord();
        applyLeft = kDailyApplications;
        stealLeft = kDailyThefts;
        isKnown = false;
    }

    if (!key) {
        engine::log(
            "friend visit: the shop's device identity cannot key the day record; "
            "no social actions there today");
        // Without a key no use could be remembered, so the counters are zero, and neither an entry
        // nor bubbles are made.
        friendApplyLeft = friendStealLeft = friendRestoreLeft = 0;
    } else if (!isKnown) {
        // Appending relies on the record ending in ';', as each writer here leaves it. A key AA-BB
        // adds mid=AA-BB:1:1:2;.
        record += "mid=" + *key + kFirstVisitLimits;
        // The stored entry allows one application even when the day's total is spent; only the
        // counter shown is held at 0.
        friendApplyLeft = friendId != kBuiltInFriend && applyLeft > 0 ? 1 : 0;
        friendStealLeft = stealLeft > 0 ? 1 : 0;
        friendRestoreLeft = kFirstVisitRestores;
        // Once the entry is stored, a return on the same day finds it, so the bubbles drop only on
        // the day's first visit.
        storeRecord(*this, record);
        dropBubbles(*this);
    }
    showCounts(*this);
}

// The arguments replace the stored gains and are not added to them, so callers pass the full
// amounts. The day's totals are saved in the same write.
void Game::setExpCashHeartFromFriend(int exp, int coin, int heart) {
    rebuildRecord(*this, [&](const Entry& entry) {
        if (entry.key == "fExp") return "fExp=" + intToStr(exp) + ";";
        if (entry.key == "fCoin") return "fCoin=" + intToStr(coin) + ";";
        if (entry.key == "fHeart") return "fHeart=" + intToStr(heart) + ";";
        if (entry.key == "social") return socialEntry(*this);
        return kept(entry);
    });
}

// Saves the counters after a social action: the day's totals and this friend's "mid" entry, which
// friendVisitCheck must have created. Other friends' entries are kept as they are, and without a
// key only the totals change.
void Game::setSocialActionLimitFromFriend() {
    const std::optional<std::string> key = identityKey(friendMacAddress);
    rebuildRecord(*this, [&](const Entry& entry) {
        if (entry.key == "social") return socialEntry(*this);
        if (entry.key == "mid" && key && splitOn(entry.value, ':')[0] == *key)
            return "mid=" + *key + ":" + intToStr(friendApplyLeft) + ":" +
                   intToStr(friendStealLeft) + ":" + intToStr(friendRestoreLeft) + ";";
        return kept(entry);
    });
}
