// The lottery roulette: a spin costs 1 Topaz, draws its prize at the press and pays it when
// the lights stop, about 5.7 s later, while the wheel is still easing out of its 6-second turn.
#include "screens/lotto.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "app/cash_history.h"
#include "app/game.h"
#include "app/node_kit.h"
#include "app/ui_rules.h"
#include "bridge/java_requests.h"
#include "cafe/hook_calls.h"
#include "cafe/payments.h"
#include "engine/actions/actions.h"
#include "engine/animation/animation_cache.h"
#include "engine/audio/audio_engine.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/save_data.h"

namespace {

// createLottoView removes any popup with this id before building a new one, and the close button
// removes it after hiding the view.
constexpr int kLottoPopupId = 8;
constexpr int kCloseTag = 0;
constexpr int kStartTag = 1;

// Kinds other than these two are coins: the table uses 3, and both amountText and payPrize treat
// it as their default case.
constexpr int kPrizeHearts = 1;
constexpr int kPrizeTopaz = 2;

// One row of the prize table. A row's position matters as well: drawPrize compares the draw with
// the threshold at the same index in rouletteValance.
struct Prize {
    int kind;
    int amount;
    // The final angles, in degrees, that leave this prize under the pin.
    int sectorStart;
    // The random offset runs from 0 to one less than this, so the row starting at 302 with width
    // 58 stops between 302 and 359 degrees. It must stay above zero, being used as a divisor.
    int sectorWidth;
};
// Reordering rows would tie the prizes to other thresholds, and changing a start or width would
// make the wheel stop on a picture other than the prize paid.
constexpr Prize kPrizes[] = {
    {3, 100, 0, 50}, {3, 500, 251, 40}, {3, 1000, 72, 49}, {3, 3000, 181, 35}, {1, 2, 302, 58},
    {1, 8, 121, 47}, {1, 10, 216, 35},  {2, 1, 50, 23},    {2, 2, 168, 13},    {2, 5, 291, 11},
};
// Breaks the build if a prize is added without a threshold for it, or the other way round.
static_assert(std::size(kPrizes) == std::extent_v<decltype(Game::rouletteValance)>);
constexpr int kThresholdScale = 1000;  // the thresholds are per mille
// A multiple of 360, so the extra turns do not alter where the wheel comes to rest.
constexpr int kFullTurns = 5400;       // 15 turns before the prize's sector

constexpr const char* kRouletteSheet = "image/ui/popup/roulette.plist";
constexpr const char* kLightSheet = "image/ui/popup/light.plist";
constexpr const char* kMachineAnimation = "lotto_machine";
constexpr const char* kQuestionAnimation = "lotto_question";
constexpr const char* kTwinkleAnimation = "twinkle_ani";
constexpr const char* kTickSound = "sound/roulette.wav";

constexpr float kSpinSeconds = 6.0f;
// Passed to the ease-out, which makes the wheel start fast and slow towards the end.
constexpr float kSpinEaseRate = 6.0f;
constexpr float kFirstLightsSeconds = 0.5f;
// The same 0.023 s that doNextLottoSound works out for its first step, (3 * 1 + 20) / 1000.
constexpr float kFirstTickSeconds = 0.023f;
// The light steps set when the prize is paid: 0.5 s at the start, about 4.7 s over steps 1 to 22
// and a 0.5 s fade make about 5.7 s. Changing this count moves the result against the 6-second
// turn.
constexpr int kLastFastStep = 22;
constexpr int kFadeInStep = 23;
// Reached from the end of the twinkle's fade-in, not by counting on from the fast steps.
constexpr int kResultStep = 24;
constexpr float kQuestionCycleSeconds = 0.6f;
constexpr float kTwinkleCycleSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kSwingWaitSeconds = 0.15f;
constexpr float kSwingTurnSeconds = 0.01f;
constexpr float kSwingDegrees = 30;
// The music is turned down for the length of a spin and set back to kMusicVolume by showResult.
constexpr float kSpinMusicVolume = 0.3f;
constexpr float kMusicVolume = 0.5f;

// A spin starts these again; the tags let it replace the runs of the spin before.
constexpr int kWheelTurnTag = 61091;
// Each tag must differ from others used on the same node, since stopping by tag is how a new run
// finds the old one.
constexpr int kQuestionRunTag = 61092;
constexpr int kSwingTag = 61093;
constexpr int kTwinkleRunTag = 61094;

// Inside the 960 x 640 root, from its bottom left: the wheel on the left, the result on the
// right, the money along the top.
constexpr float kRootWidth = 960;
constexpr float kRootHeight = 640;
constexpr engine::Point kWheelAt(300, 300);
constexpr engine::Point kPinAt(300, 545);
constexpr engine::Point kCoinLabelAt(600, 585);
constexpr engine::Point kCashLabelAt(800, 585);
constexpr engine::Point kResultAt(725, 370);
constexpr float kTitleY = 490;
constexpr float kUpperLineY = 245;
constexpr float kLowerLineY = 205;
constexpr engine::Point kStartAt(725, 110);
constexpr engine::Point kCloseAt(915, 595);
constexpr float kPictureScale = 2.0f;
constexpr float kMoneyFontSize = 25;
constexpr float kPriceFontSize = 32;
constexpr float kTitleFontSize = 25;
constexpr float kAmountFontSize = 30;
constexpr float kReceivedFontSize = 20;
constexpr engine::Color3B kRed(255, 0, 0);
// Drawing order inside the root.
constexpr int kBoardZ = 1;
// The star, the pin and the ring of lights lie over the turning board; the result, the twinkle and
// the buttons follow above them.
constexpr int kLightsZ = 2;
constexpr int kResultZ = 3;
constexpr int kTwinkleZ = 4;
constexpr int kMenuZ = 5;

// Stops the run with the same tag before starting another, so loops do not add up from spin to
// spin. The tag goes on the outer repeat, because that is the action the node holds.
void runForever(engine::Node* node, engine::RefPtr<engine::ActionInterval> cycle, int tag) {
    node->stopActionByTag(tag);
    engine::RefPtr<engine::RepeatForever> run = engine::RepeatForever::create(std::move(cycle));
    run->setTag(tag);
    node->runAction(run);
}

// Starts a separate fade on each node and skips null ones, so callers can pass parts that may not
// exist.
void fade(std::initializer_list<engine::Node*> nodes, bool in) {
    for (engine::Node* node : nodes) {
        if (!node) continue;
        if (in) {
            node->runAction(engine::FadeIn::create(kFadeInSeconds));
        } else {
            node->runAction(engine::FadeOut::create(kFadeOutSeconds));
        }
    }
}

// Tolerates a button that was not built.
void setEnabled(engine::MenuItemImage* button, bool enabled) {
    if (button) button->setEnabled(enabled);
}

// The first prize whose threshold the draw does not pass; past the last, the last prize.
int drawPrize(const Game& game) {
    // Gives 0 to 999. With thresholds starting 300, 500, a draw of 300 takes the first prize and
    // 301 the second. Two equal thresholds in a row leave the second prize out, as the first one
    // catches the draw.
    const long r = engine::Random::lrand48() % kThresholdScale;
    for (int i = 0; i < static_cast<int>(std::size(kPrizes)); ++i)
        if (r <= game.rouletteValance[i]) return i;
    // Reached only when the thresholds end below the draw; a table accepted by lottoOddsPlayable
    // ends at 1000, which no draw passes.
    return static_cast<int>(std::size(kPrizes)) - 1;
}

// "%i hearts" and the like; Korean puts the count after the word.
std::string amountText(const Game& game, int kind, int amount) {
    const std::string n = std::to_string(amount);
    const bool korean = game.language == "ko";
    if (kind == kPrizeHearts) return korean ? "하트 " + n + "개" : n + " hearts";
    if (kind == kPrizeTopaz) return korean ? "토파즈 " + n + "개" : n + " topaz";
    return korean ? "코인 " + n + "개" : n + " coins";
}

// Pays the drawn prize and names its picture.
std::string payPrize(Game& game) {
    const int amount = game.lottoPrizeAmount;
    switch (game.lottoPrizeKind) {
        case kPrizeHearts:
            game.action += amount;
            game.setAction();
            game.setActionBar();
            game.setActionTime();
            return "roulette_item_02.png";
        case kPrizeTopaz:
            // Credited first, because the history record, the label and the achievement check
            // below all read the new balance.
            creditTopaz(game.cash, amount);
            java_cashHistory(cashHistoryRecord(CashReason::LottoReward, amount, 0, game.cash));
            if (engine::Label* label = game.lottoViewParts.lottoCashLabel)
                label->setString(game.numberFormat(game.cash));
            hooks::achieveCheck(game, "cash", game.cash);
            return "roulette_item_01.png";
        default:
            // The achievement check gets the new total of coins, while the quest check gets just
            // the amount won.
            creditCoins(game.coin, amount);
            game.setCoinAndCash();
            hooks::achieveCheck(game, "coin", game.coin);
            hooks::questCheck(game, "get_coin", 0, amount);
            return "roulette_item_03.png";
    }
}

// Outside Korean the received text comes before the amount. Placed, not swapped, so every
// result reads the same.
void placeResultLines(const Game& game) {
    const LottoViewParts& p = game.lottoViewParts;
    const bool amountFirst = game.language == "ko";
    if (p.amountLabel)
        p.amountLabel->setPositionInPixels(
            engine::Point(kResultAt.x, amountFirst ? kUpperLineY : kLowerLineY));
    if (p.receivedLabel)
        p.receivedLabel->setPositionInPixels(
            engine::Point(kResultAt.x, amountFirst ? kLowerLineY : kUpperLineY));
}

// Takes the price, settles the prize and starts three independent runs: the ticking, the lights
// and the wheel. The lights' run is the one that ends in showResult. lottoCallback has already
// checked the odds, the balance and that no spin is under way.
void startSpin(Game& game) {
    LottoViewParts& p = game.lottoViewParts;
    // Set before the ticking starts, since doNextLottoSound ends its chain as soon as this is
    // false.
    game.isLottoRunning = true;
    // The chain hangs on the popup's root and begins only if sound is on at the press.
    if (game.isSound)
        game.lottoView->runAction(
            engine::Sequence::create(engine::Delay::create(kFirstTickSeconds),
                                     engine::Call::withData(&game, &Game::doNextLottoSound, 1)));
    engine::AudioEngine::shared().setMusicVolume(kSpinMusicVolume);
    payTopaz(game, 1, CashReason::Lotto, 0);
    // Both buttons stay disabled until showResult, so the popup cannot be closed by its button,
    // nor a second spin bought, before the prize is paid.
    setEnabled(p.closeButton, false);
    setEnabled(p.startButton, false);

    if (p.machine)
        p.machine->runAction(engine::Sequence::create(
            animateOrWait(kMachineAnimation, kFirstLightsSeconds),
            engine::Call::withData(&game, &Game::doNextLottoAnimation, 1)));

    const Prize& prize = kPrizes[drawPrize(game)];
    // Kept in the game object because the payment happens seconds later, in another call.
    game.lottoPrizeKind = prize.kind;
    game.lottoPrizeAmount = prize.amount;
    // For the prize at 302 with width 58 the turn is 5400 + 302 plus 0 to 57, so 5702 to 5759
    // degrees: 15 full turns and then 302 to 359.
    const long angle =
        kFullTurns + prize.sectorStart + engine::Random::lrand48() % prize.sectorWidth;
    if (p.board) {
        // The result comes slightly before the wheel stops, so a quick new spin may find the old
        // turn still running. It is stopped first, then the angle goes back to 0, because RotateBy
        // adds to the current angle and the sector only fits when counted from 0.
        p.board->stopActionByTag(kWheelTurnTag);
        p.board->setRotation(0);
        engine::RefPtr<engine::EaseOut> turn = engine::EaseOut::create(
            engine::RotateBy::create(kSpinSeconds, static_cast<float>(angle)), kSpinEaseRate);
        turn->setTag(kWheelTurnTag);
        p.board->runAction(turn);
    }

    if (!p.question) return;
    runForever(p.question, animateOrWait(kQuestionAnimation, kQuestionCycleSeconds),
               kQuestionRunTag);
    // A result still shown goes first.
    if (p.question->opacity() == 0) {
        // The question mark is fully faded only after a result has replaced it, so it comes back
        // while the old result fades out. On the first spin it is still visible and there is
        // nothing to clear.
        p.question->runAction(engine::FadeIn::create(kFadeInSeconds));
        fade({p.congratulationLabel, p.amountLabel, p.receivedLabel, p.prize, p.twinkle, p.light},
             false);
    }
}

// Ends the spin: stops the ticking through the flag, pays the prize, puts the result in place of
// the question mark and frees the buttons.
void showResult(Game& game) {
    LottoViewParts& p = game.lottoViewParts;
    game.isLottoRunning = false;
    engine::AudioEngine::shared().setMusicVolume(kMusicVolume);

    // The two turns cancel out, -30 then +30 degrees, so the light does not drift however long it
    // repeats. One cycle takes 0.32 s.
    if (p.light)
        runForever(
            p.light,
            engine::Sequence::create(engine::Delay::create(kSwingWaitSeconds),
                                     engine::RotateBy::create(kSwingTurnSeconds, -kSwingDegrees),
                                     engine::Delay::create(kSwingWaitSeconds),
                                     engine::RotateBy::create(kSwingTurnSeconds, kSwingDegrees)),
            kSwingTag);
    if (p.twinkle)
        runForever(p.twinkle, animateOrWait(kTwinkleAnimation, kTwinkleCycleSeconds),
                   kTwinkleRunTag);

    // Paying comes before the drawing because it also tells which picture to show.
    const std::string frame = payPrize(game);
    if (p.amountLabel)
        p.amountLabel->setString(amountText(game, game.lottoPrizeKind, game.lottoPrizeAmount));
    placeResultLines(game);

    // The old prize sprite is replaced rather than changed. The new one starts at opacity 0 so
    // that it can fade in along with the texts.
    if (p.prize) p.prize->removeFromParent(true);
    p.prize = frameSprite(game.lottoView, frame, kResultAt, kResultZ);
    p.prize->setOpacity(0);
    if (p.question) p.question->runAction(engine::FadeOut::create(kFadeOutSeconds));
    fade({p.prize, p.congratulationLabel, p.amountLabel, p.receivedLabel}, true);

    setEnabled(p.closeButton, true);
    // The thresholds are tested again, because refreshLottoStart ignores changes during a spin and
    // this is where they take effect on the button.
    setEnabled(p.startButton, lottoOddsPlayable(game));
    // Saved after the payment, once the spin's price and its prize are both in the balances.
    hooks::saveData(game);
}

// Made once a run, while the sheets are in.
void registerAnimations() {
    // The machine animation stands for all three, which are registered together. The frames come
    // from the sheets, so createLottoView loads those before calling this.
    if (engine::AnimationCache::shared().contains(kMachineAnimation)) return;
    registerFrameAnimation(kTwinkleAnimation, {"twinkle_01.png", "twinkle_02.png"}, 0.2f);
    registerFrameAnimation(kMachineAnimation, {"roulette_light_01.png", "roulette_light_02.png"},
                           0.5f);
    registerFrameAnimation(kQuestionAnimation, {"roulette_q_01.png", "roulette_q_02.png"}, 0.2f);
}

}  // namespace

// Accepts thresholds that never fall from one prize to the next and end at exactly 1000. So 300,
// 500, 500 may stand in the table, but 300, 200 may not, and neither may a table ending at 990.
bool lottoOddsPlayable(const Game& game) {
    const int* thresholds = game.rouletteValance;
    constexpr size_t kCount = std::size(kPrizes);
    for (size_t i = 1; i < kCount; ++i)
        if (thresholds[i] < thresholds[i - 1]) return false;
    return thresholds[kCount - 1] == kThresholdScale;
}

// For use when the thresholds change while the popup is open. During a spin it leaves the button
// disabled; showResult makes the same test at the end.
void refreshLottoStart(Game& game) {
    if (!game.lottoView || game.isLottoRunning) return;
    setEnabled(game.lottoViewParts.startButton, lottoOddsPlayable(game));
}

// Builds the popup anew each time, with the question mark showing and the result parts already in
// place but transparent.
void Game::createLottoView() {
    removePopup(kLottoPopupId);
    NodeKit kit(*this);
    LottoViewParts& p = lottoViewParts;
    engine::Sprite* root = kit.popupRoot("", kit.screenCentre(), depth::kCafePopup);
    root->setContentSize(engine::Size(kRootWidth, kRootHeight));
    root->setVisible(true);
    lottoView = root;

    const PopupBackground background = popupBackground(*this, "image/ui/popup/roulette_bg");
    kit.sprite(root, background.picture, engine::Point(kRootWidth / 2, kRootHeight / 2))
        ->setScale(background.scale);
    NodeKit::dropFromCache(background.picture);

    const TextStyle money{kMoneyFontSize, colorWhite};
    p.lottoCoinLabel = kit.label(root, numberFormat(coin), money, kCoinLabelAt);
    p.lottoCashLabel = kit.label(root, numberFormat(cash), money, kCashLabelAt);

    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    // The sheets have to be loaded before the first frameSprite call, which looks its picture up
    // by frame name.
    frames.addSpriteFramesWithFile(kRouletteSheet);
    frames.addSpriteFramesWithFile(kLightSheet);
    registerAnimations();

    p.board = frameSprite(root, "roulette_board.png", kWheelAt, kBoardZ);
    frameSprite(root, "roulette_star.png", kWheelAt, kLightsZ);
    frameSprite(root, "roulette_pin.png", kPinAt, kLightsZ);
    p.machine = frameSprite(root, "roulette_light_01.png", kWheelAt, kLightsZ, kPictureScale);

    p.light = frameSprite(root, "light_pink01.png", kResultAt, kResultZ, kPictureScale);
    // The light and the twinkle are hidden as well as transparent; doNextLottoAnimation makes them
    // visible at the fade-in step.
    p.light->setVisible(false);
    p.light->setOpacity(0);
    p.question = frameSprite(root, "roulette_q_01.png", kResultAt, kResultZ);
    p.congratulationLabel =
        kit.label(root, translate("Congratulation"), {kTitleFontSize, colorBrown},
                  engine::Point(kResultAt.x, kTitleY), kResultZ);
    p.prize = frameSprite(root, "roulette_item_01.png", kResultAt, kResultZ);
    p.twinkle = frameSprite(root, "twinkle_01.png", kResultAt, kTwinkleZ, kPictureScale);
    p.twinkle->setVisible(false);
    p.amountLabel = kit.label(root, "", {kAmountFontSize, kRed},
                              engine::Point(kResultAt.x, kUpperLineY), kResultZ);
    p.receivedLabel =
        kit.label(root, translate("you have recieved"), {kReceivedFontSize, colorBrown},
                  engine::Point(kResultAt.x, kLowerLineY), kResultZ);
    for (engine::Node* clear : std::initializer_list<engine::Node*>{
             p.congratulationLabel, p.prize, p.twinkle, p.amountLabel, p.receivedLabel})
        clear->setOpacity(0);

    engine::Menu* menu = kit.menu(root, kMenuZ);
    p.startButton = kit.button(
        menu,
        {"image/ui/popup/roulette_bt_start.png", "image/ui/popup/roulette_bt_start_on.png",
         &Game::lottoCallback, kStartTag, "image/ui/popup/roulette_bt_start_on.png"},
        kStartAt);
    const engine::Size startSize = p.startButton->contentSize();
    // The price is a child of the button, so it is centred in the button's own size. The figure
    // must agree with the 1 Topaz startSpin charges and lottoCallback asks for.
    kit.label(p.startButton, "1", {kPriceFontSize, colorBrown},
              engine::Point(startSize.width / 2, startSize.height / 2));
    p.closeButton = kit.button(menu,
                               {"image/ui/popup/bt_close.png", "image/ui/popup/bt_close_on.png",
                                &Game::lottoCallback, kCloseTag, "image/ui/popup/bt_close_on.png"},
                               kCloseAt);
    p.startButton->setEnabled(lottoOddsPlayable(*this));
}

// Under an open alert a press is dropped without even a click. During the tutorial it clicks but
// does nothing.
void Game::lottoCallback(engine::Node* sender) {
    if (alertCover && alertCover->isVisible()) return;
    playClickSound(*this);
    if (tutorialStep > 0 || !sender || !lottoView) return;

    switch (sender->tag()) {
        case kCloseTag:
            if (popupCover) popupCover->setVisible(false);
            lottoView->setVisible(false);
            removePopup(kLottoPopupId);
            return;
        case kStartTag:
            // The button is disabled meanwhile; a press that still arrives changes nothing.
            if (isLottoRunning || !lottoOddsPlayable(*this)) return;
            if (cash < 1) {
                // The popup is hidden to make way for the Topaz offer, without the removePopup
                // call that the close button makes.
                if (popupCover) popupCover->setVisible(false);
                lottoView->setVisible(false);
                offerTopaz(*this);
                return;
            }
            startSpin(*this);
            return;
        default:
            return;
    }
}

// Plays a tick and books the next one, each wait 3 ms longer than the last: 0.023 s at step 1,
// 0.17 s at step 50. So the ticks spread out as the wheel slows. The chain has no last step; it
// ends when showResult clears isLottoRunning.
void Game::doNextLottoSound(engine::Node* node, int step) {
    if (!isLottoRunning || !node) return;
    const float seconds = static_cast<float>(3 * step + 20) / 1000;
    node->runAction(
        engine::Sequence::create(engine::Delay::create(seconds),
                                 engine::Call::withData(this, &Game::doNextLottoSound, step + 1)));
    playSound(*this, kTickSound);
}

// Runs the lights from step to step, each calling the next when its animation ends. Steps 1 to 22
// blink, step 23 fades in the glow behind the coming result, and step 24 shows it.
void Game::doNextLottoAnimation(engine::Node* node, int step) {
    LottoViewParts& p = lottoViewParts;
    if (step >= 1 && step <= kLastFastStep) {
        if (!node) return;
        // The blinks get shorter: 10 / 23 is about 0.43 s at step 1, and 10 / 86 about 0.12 s at
        // step 22. The division must stay in floating point, as whole numbers would give 0.
        const float seconds = 10.0f / static_cast<float>(3 * step + 20);
        node->runAction(engine::Sequence::create(
            animateOrWait(kMachineAnimation, seconds),
            engine::Call::withData(this, &Game::doNextLottoAnimation, step + 1)));
    } else if (step == kFadeInStep) {
        // Set to transparent before being made visible, so neither flashes at full strength ahead
        // of its fade-in.
        for (engine::Sprite* glow : {p.twinkle, p.light}) {
            if (!glow) continue;
            glow->setOpacity(0);
            glow->setVisible(true);
        }
        if (p.light) p.light->runAction(engine::FadeIn::create(kFadeInSeconds));
        if (p.twinkle)
            p.twinkle->runAction(engine::Sequence::create(
                engine::FadeIn::create(kFadeInSeconds),
                engine::Call::withData(this, &Game::doNextLottoAnimation, kResultStep)));
    } else if (step == kResultStep && lottoView) {
        // The root is tested above because showResult adds the new prize sprite to it.
        showResult(*this);
    }
}
