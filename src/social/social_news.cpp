// The pending social news, shown one by one, and the four part-time popups of a kiosk with
// their buttons: the owner's on-duty view and instant finish, a friend's request to work
// here, the visitor's application, and the finished job collected or confirmed.
#include <algorithm>
#include <string>

#include "app/cash_history.h"
#include "app/game.h"
#include "app/game_status.h"
#include "app/node_kit.h"
#include "app/qv_util.h"
#include "app/text_helpers.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "cafe/hook_calls.h"
#include "cafe/kiosk_taps.h"
#include "cafe/payments.h"
#include "data/box.h"
#include "data/item_id.h"
#include "data/news.h"
#include "data/states.h"
#include "data/vending.h"
#include "engine/platform/log.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "social/social_requests.h"

namespace {

// The news kinds and their steps.
constexpr int kApplicationNews = 0;
constexpr int kJobNews = 1;
constexpr int kGiftNews = 4;
// A status has a meaning only together with its kind: 0 is a new request under kind 0 but a
// refusal under kind 1. showNews therefore tests both.
constexpr int kApplied = 0;
constexpr int kNotAccepted = 0;
constexpr int kJobDone = 3;
constexpr int kGiftSent = 7;

// The buttons' tags.
enum : int {
    kCloseWork = 0,
    kInstantFinish = 1,
    kAccept = 3,
    kRefuse = 4,
    kApply = 6,
    kCancelApply = 7,
    kCollect = 9,
    // No button is built with this tag; showJobDone puts it on the collect button.
    kConfirmJob = 10,
};

// The part-time steps of a request, all of action kind 0.
constexpr int kPartTimeKind = 0;
constexpr int kApplyStep = 0;
constexpr int kAcceptStep = 1;
constexpr int kCollectStep = 3;
constexpr int kRefuseStep = 4;
constexpr int kConfirmStep = 5;

constexpr int kSecondsPerTopaz = 3600;

constexpr const char* kBackground = "image/ui/popup/popup_bg.png";
constexpr const char* kProfileFrame = "image/ui/popup/apply_profile.png";
constexpr const char* kDefaultProfile = "image/ui/popup/profile_1_74.jpg";
// Filler for labels at build time; the real values are set before or when a popup is shown.
constexpr const char* kFirstNumber = "1000";
constexpr const char* kFirstName = "WWWWWWWWWWWW";
constexpr int kWorkZ = 280;
constexpr int kRewardZ = 281;
constexpr int kApplyZ = 281;
constexpr int kCompleteZ = 283;
constexpr float kTitleSize = 30;
constexpr float kTextSize = 22;
constexpr float kNumberSize = 22;

void show(engine::Node* node, bool visible = true) {
    if (node) node->setVisible(visible);
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// --- Building the popups ---

// Places inside a popup as fractions of its background.
class PopupFrame {
  public:
    // Lays the title and an empty menu on a new background. The build functions use the frame as a
    // short-lived helper: it holds plain pointers to the nodes, and the root is what they hand to
    // the game.
    PopupFrame(Game& game, int z, const char* title)
        : kit_(game), root_(kit_.popupRoot(kBackground, kit_.screenCentre(), z)) {
        size_ = root_->contentSize();
        kit_.label(root_, game.translate(title), {kTitleSize, game.colorWhite}, at(0.5f, 0.9f));
        menu_ = kit_.frontMenu(root_);
    }
    engine::Sprite* root() const { return root_; }
    engine::Point at(float x, float y) const {
        return engine::Point(size_.width * x, size_.height * y);
    }
    // The width is a fraction of the background, so 0.8 of a popup 500 wide gives a box of 400.
    // Labels that stand beside others pass a smaller width.
    engine::Label* text(const std::string& text, float x, float y, float width = 0.8f) {
        Game& game = kit_.game();
        const engine::Size box(size_.width * width, 0);
        return kit_.label(root_, text, {kTextSize, game.colorBrown, box}, at(x, y));
    }
    engine::Sprite* picture(const std::string& file, float x, float y) {
        return kit_.sprite(root_, file, at(x, y));
    }
    // A number on a picture, in the font of the popups.
    engine::Label* number(engine::Node* on, float x) {
        // Unlike at(), the fraction here counts across the picture that carries the number, so the
        // number keeps its place when the picture is moved.
        const engine::Size size = on->contentSize();
        return kit_.label(on, kFirstNumber, {kNumberSize, kit_.game().colorBrown},
                          engine::Point(size.width * x, size.height / 2));
    }
    engine::MenuItemImage* button(const ButtonSpec& spec, float x, float y) {
        return kit_.button(menu_, spec, at(x, y));
    }
    // Each button made here reports to partTimeCallback, and its tag alone decides what happens,
    // so a new button needs a new case there.
    engine::MenuItemImage* languageButton(const char* stem, int tag, float x, float y) {
        return button(languageButtonPair(kit_.game().language, stem, &Game::partTimeCallback, tag),
                      x, y);
    }
    engine::ProgressTimer* bar(const char* file, float x, float y) {
        return kit_.bar(root_, file, engine::ProgressBarType::HorizontalLeftToRight, at(x, y));
    }
    // The friend's picture in its frame; the picture is what a download replaces.
    engine::Sprite* profile(float x, float y) {
        engine::Sprite* frame = picture(kProfileFrame, x, y);
        const engine::Size size = frame->contentSize();
        return kit_.sprite(frame, kDefaultProfile, engine::Point(size.width / 2, size.height / 2));
    }
    // The pay of a round on its picture, coins and exp.
    std::pair<engine::Label*, engine::Label*> pay(const std::string& file, float y) {
        engine::Sprite* plate = picture(file, 0.5f, y);
        // Coins first, exp second. The callers unpack the pair by position with std::tie, so
        // swapping the two would show each number in the other's place without a compile error.
        return {number(plate, 0.35f), number(plate, 0.8f)};
    }

  private:
    // Must stay declared before root_: members are initialised in the order of declaration, and
    // the constructor makes root_ with kit_.
    NodeKit kit_;
    engine::Sprite* root_;
    engine::Menu* menu_ = nullptr;
    engine::Size size_;
};

void buildWorkView(Game& game) {
    PopupFrame frame(game, kWorkZ, "On duty");
    PartTimeWorkViewParts& parts = game.partTimeWorkViewParts;
    parts.workerPicture = frame.profile(0.2f, 0.62f);
    parts.messageLabel = frame.text(kFirstName, 0.62f, 0.7f, 0.55f);
    frame.picture("image/ui/popup/time_icon.png", 0.4f, 0.5f);
    parts.workedTimeLabel = frame.text(kFirstNumber, 0.55f, 0.5f, 0.25f);
    parts.durationLabel = frame.text(kFirstNumber, 0.78f, 0.5f, 0.25f);
    // The bar's back, the bar and the percentage share the point (0.6, 0.4) and have to be moved
    // together.
    frame.picture("image/ui/popup/apply_complete_bar_back.png", 0.6f, 0.4f);
    parts.progressBar = frame.bar("image/ui/popup/apply_complete_bar.png", 0.6f, 0.4f);
    parts.percentLabel = frame.text(kFirstNumber, 0.6f, 0.4f, 0.3f);
    // This button has the same pictures in every language, so it is specified directly instead of
    // through languageButton.
    frame.button({"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                  &Game::partTimeCallback, kCloseWork},
                 0.92f, 0.9f);
    parts.instantButton = frame.languageButton("popup_bt_imme", kInstantFinish, 0.5f, 0.15f);
    parts.instantPriceLabel = frame.text(kFirstNumber, 0.5f, 0.25f, 0.3f);
    game.partTimeWorkView = frame.root();
}

// Despite its name this popup asks the visitor whether to apply: OK leads to apply(), the other
// button just hides it.
void buildRewardView(Game& game) {
    PopupFrame frame(game, kRewardZ, "Part-time job applied");
    frame.text(game.translate("Do you want to request for a part-time job?"), 0.5f, 0.68f);
    PartTimeRewardViewParts& parts = game.partTimeRewardViewParts;
    const std::string plate = languagePicture(game.language, "apply_complete_reward.png");
    std::tie(parts.coinLabel, parts.expLabel) = frame.pay(plate, 0.42f);
    frame.languageButton("popup_bt_ok", kApply, 0.3f, 0.15f);
    frame.languageButton("popup_bt_cancle", kCancelApply, 0.7f, 0.15f);
    game.partTimeRewardView = frame.root();
}

// The owner's side of an application. Both buttons lead to answerApplication, which differs for
// them only in the step it sends.
void buildApplyView(Game& game) {
    PopupFrame frame(game, kApplyZ, "Accept part-time job");
    PartTimeApplyViewParts& parts = game.partTimeApplyViewParts;
    parts.applicantPicture = frame.profile(0.2f, 0.65f);
    parts.requestLabel = frame.text(kFirstName, 0.62f, 0.7f, 0.55f);
    frame.text(game.translate("Part-time job can be re-applied after the coin has been "
                              "collected from the kiosk"),
               0.5f, 0.48f);
    const std::string plate = languagePicture(game.language, "apply_complete_reward.png");
    std::tie(parts.coinLabel, parts.expLabel) = frame.pay(plate, 0.34f);
    frame.languageButton("apply_accept", kAccept, 0.3f, 0.13f);
    frame.languageButton("apply_refusal", kRefuse, 0.7f, 0.13f);
    game.partTimeApplyView = frame.root();
}

void buildCompleteView(Game& game) {
    PopupFrame frame(game, kCompleteZ, "Part-time job completed");
    PartTimeCompleteViewParts& parts = game.partTimeCompleteViewParts;
    parts.nameLabel = frame.text(kFirstName, 0.5f, 0.72f);
    parts.messageLabel = frame.text(kFirstNumber, 0.5f, 0.6f);
    const std::string plate = languagePicture(game.language, "apply_reward.png");
    std::tie(parts.coinLabel, parts.expLabel) = frame.pay(plate, 0.4f);
    // Built for collecting, but showJobDone changes the tag to kConfirmJob. The change lasts until
    // the tag is set again, so code that shows this popup must make sure of the tag it needs.
    parts.collectButton = frame.languageButton("alba_se", kCollect, 0.5f, 0.14f);
    game.partTimeCompleteView = frame.root();
}

// --- The news ---

// The friend list knows a friend's name better than the news does; its first entry is the
// built-in friend, whose id a news entry never means.
void takeListedName(const Game& game, News& news) {
    if (!game.friends) return;
    // Starts at 1 to pass over the built-in friend; a list with no entry or just one ends the loop
    // at once.
    for (size_t i = 1; i < game.friends->count(); ++i) {
        const Friend* listed = game.friends->at(i);
        if (listed->id == news.friendId) {
            // The name is written into the news entry itself, so later readers of the first entry,
            // such as the gift popup's message, show the listed name too.
            news.name = listed->name;
            return;
        }
    }
}

// With no sprite or no image URL nothing is requested and the present picture stays.
void friendPicture(engine::Sprite* picture, const News& news) {
    if (!picture || news.imageUrl.empty()) return;
    GameStatus::sharedObject()->util->qvmProfileImage(picture, news.imageUrl,
                                                      intToStr(news.friendId));
}

void showApplication(Game& game, const News& news, const Vending& vending) {
    PartTimeApplyViewParts& parts = game.partTimeApplyViewParts;
    setText(parts.requestLabel,
            game.translateFormat("requested_message", {news.name, vending.name}));
    // An application shows the kiosk's coin and exp, whereas showJobDone shows partTimeCoin and
    // partTimeExp. The two popups read different fields of the same catalogue entry.
    setText(parts.coinLabel, std::to_string(vending.coin));
    setText(parts.expLabel, std::to_string(vending.exp));
    friendPicture(parts.applicantPicture, news);
    show(game.alertCover);
    show(game.partTimeApplyView);
}

void showJobDone(Game& game, const News& news, const Vending& vending) {
    PartTimeCompleteViewParts& parts = game.partTimeCompleteViewParts;
    setText(parts.nameLabel, news.name);
    setText(parts.messageLabel, game.translate("Part-time job has been completed."));
    setText(parts.coinLabel, game.numberFormat(vending.partTimeCoin));
    setText(parts.expLabel, game.numberFormat(vending.partTimeExp));
    // The popup is shared with collecting, so the button is retagged here; otherwise a tap would
    // run collect() on the selected kiosk instead of confirming this entry.
    if (parts.collectButton) parts.collectButton->setTag(kConfirmJob);
    show(game.alertCover);
    show(game.partTimeCompleteView);
}

// Shows the entry; false when it cannot be shown and must leave the queue.
bool showNews(Game& game, News& news) {
    // Kind and status must both match: kind 0 with status 0 is an application, kind 1 with status
    // 3 a finished job.
    const bool isJob = news.kind == kApplicationNews && news.status == kApplied;
    const bool isJobDone = news.kind == kJobNews && news.status == kJobDone;
    if (isJob || isJobDone) {
        const Vending* vending = vendingOfNews(game, news);
        if (!vending) {
            engine::log("news: kiosk %d is not in the catalogue; dropped", news.itemId);
            return false;
        }
        if (isJob) {
            showApplication(game, news, *vending);
        } else {
            showJobDone(game, news, *vending);
        }
        return true;
    }
    // Needs no catalogue entry, as the text names just the friend. The alert's id tells its
    // handler which alert was answered.
    if (news.kind == kJobNews && news.status == kNotAccepted) {
        game.openAlert(
            game.translate("Away"),
            game.translateFormat("%s did not accept. Worried something might happen.", {news.name}),
            Game::kAlertAwayNews);
        return true;
    }
    if (news.kind == kGiftNews && news.status == kGiftSent) {
        // The gift popup reads the sender and the amount from the first news entry, so this entry
        // must still be at the head of the queue here.
        game.refreshSocialPopupView(kGiftReceived);
        return true;
    }
    engine::log("news: kind %d, step %d is unknown; dropped", news.kind, news.status);
    return false;
}

// --- The buttons ---

void hideWorkView(Game& game) {
    show(game.alertCover, false);
    show(game.partTimeWorkView, false);
}

// The popup is hidden first, so each way out of this function leaves it closed, whether or not
// anything was paid.
void finishAtOnce(Game& game) {
    hideWorkView(game);
    Box* kiosk = liveSelectedBox(game, SelectedKind::kiosk);
    // The job may have ended or the selection changed since the popup opened; in that case nothing
    // is charged.
    if (!kiosk || kiosk->state != kKioskPartTimeRunning) return;
    const Vending* vending = vendingOfKiosk(game, *kiosk);
    if (!vending) return;
    // One Topaz plus one for each full hour left: 5400 seconds cost 5400 / 3600 + 1 = 2, and
    // exactly 3600 also cost 2. The max keeps an overrun from going negative, so the price is at
    // least 1.
    const int price = std::max(kiosk->duration - kiosk->elapsed, 0) / kSecondsPerTopaz + 1;
    if (game.cash < price) {
        offerTopaz(game);
        return;
    }
    payTopaz(game, price, CashReason::InstaAlba, vending->id);
    kiosk->state = kKioskPartTimeDone;
    // The timer starts afresh for the done state, with the duration taken from the catalogue.
    kiosk->elapsed = 0;
    kiosk->duration = vending->duration;
    show(kiosk->applyDoneSprite);
    playFinishSound(game);
    // Saved last, so that the payment and the kiosk's new state are stored together.
    hooks::saveData(game);
}

// The kiosk of the request on screen, found by its serial.
Box* kioskOfNews(const Game& game, const News& news) {
    if (!game.boxes) return nullptr;
    for (Box* box : *game.boxes) {
        // The kind is tested along with the serial, so a box of another kind with the same serial
        // is not taken for the kiosk.
        if (box->kind == kBoxKiosk && box->seq == news.seq) return box;
    }
    return nullptr;
}

void answerApplication(Game& game, int step) {
    News* news = firstNews(game);
    Box* kiosk = news ? kioskOfNews(game, *news) : nullptr;
    const Vending* vending = news ? vendingOfNews(game, *news) : nullptr;
    // An application for a kiosk that is gone or unknown cannot be answered. Its popup is closed
    // and the entry dropped, so that it does not come up again as the first news.
    if (!kiosk || !vending) {
        show(game.alertCover, false);
        show(game.partTimeApplyView, false);
        if (news) dropFirstNews(game);
        return;
    }
    // The kiosk in question becomes the selected box before the request goes out, since the player
    // may have selected another one earlier.
    game.selectedBox = kiosk;
    sendSocialRequest(game, news->friendId, news->seq, kPartTimeKind, vending->id, step);
}

// Both daily counters, the friend's and the player's own, must be at least 1, and a live kiosk
// must be selected; otherwise the tap does nothing and the popup stays.
void apply(Game& game) {
    const Box* kiosk = liveSelectedBox(game, SelectedKind::kiosk);
    if (game.friendApplyLeft < 1 || game.applyLeft < 1 || !kiosk) return;
    const int itemId = kiosk->sprite ? kiosk->sprite->tag() : 0;
    // The serial and the item id must both be positive; a kiosk without a sprite gives item id 0
    // and is stopped here.
    if (kiosk->seq <= 0 || itemId <= 0) return;
    sendSocialRequest(game, game.friendId, kiosk->seq, kPartTimeKind, itemId, kApplyStep,
                      game.friendCafeName);
}

void collect(Game& game) {
    // Collecting needs at least one point of action. With none left, the player is offered hearts
    // and the job stays uncollected.
    if (game.action < 1) {
        show(game.partTimeCompleteView, false);
        offerHearts(game);
        return;
    }
    const Box* kiosk = liveSelectedBox(game, SelectedKind::kiosk);
    if (!kiosk) return;
    // Addressed to the friend who worked at this kiosk, not to the one being visited.
    sendSocialRequest(game, kiosk->partTimerId, kiosk->seq, kPartTimeKind,
                      kiosk->sprite ? kiosk->sprite->tag() : 0, kCollectStep);
}

void confirmJob(Game& game) {
    const News* news = firstNews(game);
    if (!news) return;
    // The kind is taken from the entry itself, 1 for a finished job, unlike the other part-time
    // requests with their fixed 0.
    sendSocialRequest(game, news->friendId, news->seq, news->kind, news->itemId, kConfirmStep);
}

}  // namespace

void Game::socialNews() {
    // An entry that cannot be shown leaves the queue, so it never holds up the next.
    while (News* news = firstNews(*this)) {
        takeListedName(*this, *news);
        // An entry that was shown stays at the head of the queue, because the popup's buttons look
        // it up again with firstNews.
        if (showNews(*this, *news)) return;
        newsList->removeAt(0);
    }
    // Reached only when no entry is left to show; the news button then goes and the data is
    // synchronised.
    show(newsButton, false);
    hooks::syncData(*this);
}

void Game::initPartTimeView() {
    // The four popups are built together, so the first one's pointer tells whether all of them
    // exist.
    if (partTimeWorkView) return;
    buildWorkView(*this);
    buildRewardView(*this);
    buildApplyView(*this);
    buildCompleteView(*this);
}

void Game::partTimeCallback(engine::Node* sender) {
    // A pending request blocks these buttons too, so an application cannot be answered, or a job
    // collected, twice while the first request is under way.
    if (isSocialActionPending || !sender) return;
    playClickSound(*this);
    switch (sender->tag()) {
        case kCloseWork:
            hideWorkView(*this);
            break;
        case kInstantFinish:
            finishAtOnce(*this);
            break;
        case kAccept:
            answerApplication(*this, kAcceptStep);
            break;
        case kRefuse:
            answerApplication(*this, kRefuseStep);
            break;
        case kApply:
            apply(*this);
            break;
        case kCancelApply:
            show(alertCover, false);
            show(partTimeRewardView, false);
            break;
        case kCollect:
            collect(*this);
            break;
        case kConfirmJob:
            confirmJob(*this);
            break;
        default:
            break;
    }
}
