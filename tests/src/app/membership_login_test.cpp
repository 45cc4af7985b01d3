// The membership login on a launched game: the views, the decision on the first known
// status, the buttons, the phone-number cleaning and the answers to a login request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/game_status.h"
#include "bridge/bridge_cells.h"
#include "bridge/bridge_values.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "testkit/game_fixture.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The call that asks Java for the saved game. Tests use it as proof that the login has finished,
// since it is expected only after the banner path and never while a view or a poll still waits.
const JavaCall kSaveRequest{"loadData", "start", false};

// The text is a flag, two colons and the number, so "1::0101234" comes from the login or agree
// button and "0::0101234" from the guest button.
JavaCall loginRequest(const std::string& text) {
    return {"qvmLogin", text, false};
}
// Code "1" is expected when the login button finds an empty field, code "2" when a login was
// refused or could not be sent.
JavaCall phoneAlert(const std::string& code) {
    return {"doQVMPhoneNumberErrorAlert", code, false};
}

// One full set of answers from Java. The defaults describe a player with an id and a nickname but
// no status yet, so a test names only the fields that its case depends on.
struct Member {
    std::string id = "m_42";
    std::string status = "";
    std::string agreement = "";
    std::string address = "";
    std::string nickname = "Mina";
    std::string picture = "";
};

// The game as the cafe screen leaves it: views built, the start poll running.
class LoginTest : public testkit::GameFixture {
  protected:
    // The language has to be posted before the launch and the texts loaded before the views,
    // because the views take their pictures and labels from them. The poll starts last, as it
    // shows and hides views that must exist by then. With its interval of 1.0, stepSeconds(1)
    // gives the poll one turn.
    Game* start(int width = 960, int height = 640, const std::string& language = "en") {
        testkit::postAnswer("nativeSetLang", language);
        Game* game = launch(width, height);
        // The item update is another step's business; here Java never posts its address.
        game->unschedule(&Game::UpdateCheckForItem);
        game->initTexts();
        game->qvmInitStartView();
        game->qvmInitAgreementView();
        game->qvmInitLoginView();
        game->qvmInitLoginCompleteView();
        game->schedule(&Game::qvmReadyLogin, 1.0f);
        return game;
    }

    // Each post replaces all six values, so a field left out of the braces goes back to its
    // default instead of keeping what an earlier post set. No frame runs between the lines, so the
    // game sees the set as a whole.
    static void post(const Member& member) {
        testkit::postAnswer("nativeQvmId", member.id);
        testkit::postAnswer("nativeQvmNickname", member.nickname);
        testkit::postAnswer("nativeQvmProfileImg", member.picture);
        testkit::postAnswer("nativeQvmStatus", member.status);
        testkit::postAnswer("nativeQvmIsAgreement", member.agreement);
        testkit::postAnswer("nativeQvmIsAddress", member.address);
    }

    // Which of the four views are shown, in the order start, agreement, login, banner.
    std::vector<bool> shown() const {
        Game* g = game();
        return {g->memberStartView->isVisible(), g->memberAgreementView->isVisible(),
                g->memberLoginView->isVisible(), g->memberLoginCompleteView->isVisible()};
    }

    // Adds the three bools as integers: 0 means the login waits for nothing, 1 that a single stage
    // is waiting. A sum of 2 would show that one stage failed to stop when the next began.
    int polls() const {
        Game* g = game();
        return g->isScheduled(&Game::qvmReadyLogin) + g->isScheduled(&Game::qvmUpdateAddress) +
               g->isScheduled(&Game::qvmProcessLogin);
    }

    // The tests expect 0 while the start poll waits, 100 once the player has to act or nothing
    // follows, and 20 while a login request is out.
    float bar() const { return game()->loadingBar->percentage(); }

    // A tap on the button, through its own target.
    void press(engine::MenuItemImage* button) { button->activate(); }

    // From the phone-login view that a guest with the agreement sees.
    Game* atLoginView() {
        // Posts status "0" with the agreement given, which the first turn of the poll turns into
        // the login view. The call log is emptied so that a test sees just the calls its own taps
        // cause.
        Game* game = start();
        post({.status = "0", .agreement = "1"});
        stepSeconds(1);
        java.clear();
        return game;
    }

    // insertText adds to what the field holds, so the field is emptied first. Without that, typing
    // "999" after "0101234" would leave both in the field.
    void type(const std::string& text) {
        game()->phoneNumberField->setString("");
        game()->phoneNumberField->insertText(text);
    }
};

// The order of the flags is that of shown(): start, agreement, login, banner. Each constant has at
// most one true, as the views replace one another.
const std::vector<bool> kNone{false, false, false, false};
const std::vector<bool> kStartShown{true, false, false, false};
const std::vector<bool> kAgreementShown{false, true, false, false};
const std::vector<bool> kLoginShown{false, false, true, false};
const std::vector<bool> kBannerShown{false, false, false, true};

// ---- views

TEST_F(LoginTest, ViewsAreBuiltHiddenUnderTheLoadingScreen) {
    Game* game = start(960, 640);
    engine::TextureCache& cache = engine::TextureCache::shared();
    struct Root {
        engine::Sprite* view;
        const char* image;
        int z;
    };
    // The three full views share the screen centre, (480, 320) on 960 by 640. The start view lies
    // at depth 0 and the other two at 280. The banner is placed by screen size and has its own
    // test.
    for (Root root : {Root{game->memberStartView, "image/qvm/login_bg.png", 0},
                      Root{game->memberAgreementView, "image/qvm/agreement_bg.png", 280},
                      Root{game->memberLoginView, "image/qvm/regist_bg.png", 280}}) {
        SCOPED_TRACE(root.image);
        // An assert, not an expect, because the lines below go through the pointer.
        ASSERT_NE(root.view, nullptr);
        EXPECT_EQ(root.view->textureFile(), root.image);
        EXPECT_EQ(root.view->parent(), game->loadingView);
        EXPECT_EQ(root.view->zOrder(), root.z);
        EXPECT_EQ(root.view->positionInPixels(), engine::Point(480, 320));
        EXPECT_FLOAT_EQ(root.view->scale(), game->uiScale);
        EXPECT_FALSE(root.view->isVisible());
        // The sprite keeps its picture; the cache does not.
        EXPECT_FALSE(cache.contains(root.image));
    }
    // Pictures used just while building must be gone from the cache as well, while ci.png is
    // expected to stay.
    EXPECT_FALSE(cache.contains("image/qvm/alert_bg.png"));
    EXPECT_FALSE(cache.contains("image/en/tit_login.jpg"));
    EXPECT_TRUE(cache.contains("image/qvm/ci.png"));
    EXPECT_EQ(shown(), kNone);

    // One row per button. The tag matters most: qvmCallback gets just the item and tells the
    // buttons apart by it, so two buttons with the same tag would act alike.
    struct Button {
        engine::MenuItemImage* button;
        engine::Sprite* view;
        int tag;
        const char* normal;
        const char* pressed;
        engine::Point position;
    };
    // Positions count from the corner of the view, since each menu sits at (0, 0) in it. The field
    // button has the same picture for both states and no language folder, so it looks the same
    // pressed and in every language.
    for (Button b : {
             Button{game->memberStartButton,
                    game->memberStartView,
                    1,
                    "image/en/btn_start.png",
                    "image/en/btn_start_on.png",
                    {220, 55}},
             Button{game->memberAgreeButton,
                    game->memberAgreementView,
                    2,
                    "image/en/btn_agree.png",
                    "image/en/btn_agree_on.png",
                    {217, 55}},
             Button{game->memberFieldButton,
                    game->memberLoginView,
                    3,
                    "image/qvm/form_box.png",
                    "image/qvm/form_box.png",
                    {217, 115}},
             Button{game->memberGuestButton,
                    game->memberLoginView,
                    4,
                    "image/en/btn_guest.png",
                    "image/en/btn_guest_on.png",
                    {105, 55}},
             Button{game->memberLoginButton,
                    game->memberLoginView,
                    5,
                    "image/en/btn_login.png",
                    "image/en/btn_login_on.png",
                    {300, 55}},
         }) {
        SCOPED_TRACE(b.tag);
        ASSERT_NE(b.button, nullptr);
        EXPECT_EQ(b.button->tag(), b.tag);
        EXPECT_EQ(b.button->normalImage()->textureFile(), b.normal);
        EXPECT_EQ(b.button->selectedImage()->textureFile(), b.pressed);
        EXPECT_EQ(b.button->positionInPixels(), b.position);
        // The parent is read as a plain node and then checked to be a menu, because an item placed
        // straight in the view would have the right picture and position but no menu to pass it
        // touches.
        engine::Node* menu = b.button->parent();
        ASSERT_NE(dynamic_cast<engine::Menu*>(menu), nullptr);
        EXPECT_EQ(menu->parent(), b.view);
        EXPECT_EQ(menu->positionInPixels(), engine::Point(0, 0));
        EXPECT_EQ(menu->zOrder(), 0);
        EXPECT_TRUE(b.button->hasCallback());
    }
    // The three login buttons share one menu, drawn over the field.
    engine::Node* loginMenu = game->memberLoginButton->parent();
    EXPECT_EQ(game->memberFieldButton->parent(), loginMenu);
    EXPECT_EQ(game->memberGuestButton->parent(), loginMenu);
    // The field button covers the same spot as the text field, so the menu has to lie above the
    // field for the button to be on top.
    EXPECT_TRUE(engine::drawnAbove(loginMenu, game->phoneNumberField));
}

TEST_F(LoginTest, LoginViewTextsFollowTheFontScaleAndTheLanguage) {
    Game* game = start(960, 640);  // font scale 0.5
    // The text field also passes as a label, so it is left out by its pointer. Otherwise the list
    // would hold three entries and the indexes below could point at the wrong one.
    std::vector<engine::Label*> labels;
    for (engine::Node* child : game->memberLoginView->children())
        if (auto* label = dynamic_cast<engine::Label*>(child);
            label && label != game->phoneNumberField)
            labels.push_back(label);
    // Stops the test on a wrong count, since the lines below index the list without a check.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->string(), game->translate("login_message_1"));
    EXPECT_THAT(labels[0]->string(), ::testing::StartsWith("Search your friends"));
    EXPECT_EQ(labels[0]->dimensions(), engine::Size(190, 50));
    EXPECT_FLOAT_EQ(labels[0]->fontSize(), 7);
    EXPECT_EQ(labels[0]->color(), engine::Color3B(102, 102, 102));
    EXPECT_EQ(labels[0]->positionInPixels(), engine::Point(217, 185));
    EXPECT_EQ(labels[1]->string(), game->translate("login_message_2"));
    // The half is kept: the width is 187.5 and must not be rounded to a whole number.
    EXPECT_EQ(labels[1]->dimensions(), engine::Size(187.5f, 50));
    EXPECT_FLOAT_EQ(labels[1]->fontSize(), 6);
    EXPECT_EQ(labels[1]->color(), engine::Color3B(153, 153, 153));
    for (engine::Label* label : labels) {
        EXPECT_EQ(label->alignment(), engine::TextAlignment::Left);
        EXPECT_EQ(label->fontFile(), "NanumGothicEB.ttf");
    }

    engine::TextField* field = game->phoneNumberField;
    EXPECT_EQ(field->placeholder(), "Enter cellphone number");
    EXPECT_EQ(field->string(), "");
    EXPECT_EQ(field->dimensions(), engine::Size(180, 40));
    // Half of the 25 that the Korean test expects on 1280 by 800, where the font is not scaled
    // down.
    EXPECT_FLOAT_EQ(field->fontSize(), 12.5f);
    EXPECT_EQ(field->positionInPixels(), engine::Point(226, 114));
    EXPECT_EQ(field->color(), engine::Color3B(102, 102, 102));

    // The text shown until a login completes. It is the same Korean line even though this game
    // runs in English, and the welcome then replaces it.
    EXPECT_EQ(game->memberWelcomeLabel->string(), "로그인중입니다...");
    EXPECT_EQ(game->memberPicture->textureFile(), "image/ui/popup/friend_character_login.jpg");
    EXPECT_FLOAT_EQ(game->memberPicture->scale(), 0.7f);
    EXPECT_EQ(game->memberPicture->zOrder(), 1);
    EXPECT_EQ(game->memberWelcomeLabel->zOrder(), 2);
}

// Covers both sides of the language choice: the picture folder follows the code "ko", and the
// welcome puts the name before the greeting, where English puts it after.
TEST_F(LoginTest, KoreanViewsUseTheKoreanPicturesAndTexts) {
    Game* game = start(1280, 800, "ko");
    EXPECT_EQ(game->memberStartButton->normalImage()->textureFile(), "image/ko/btn_start.png");
    EXPECT_EQ(game->phoneNumberField->placeholder(), "휴대폰 번호 넣기");
    EXPECT_FLOAT_EQ(game->phoneNumberField->fontSize(), 25);

    post({.status = "1", .address = "1", .nickname = "미나"});
    stepSeconds(1);
    EXPECT_EQ(game->memberWelcomeLabel->string(), "미나님 환영합니다!");
}

// What a screen size changes in the banner. The picture position and the label's height are the
// same for all sizes and are checked as constants in the test.
struct BannerCase {
    int width;
    int height;
    engine::Point position;
    float labelX;
    float fontSize;
};

class BannerLayoutTest : public LoginTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerLayoutTest, SitsBelowTheTopEdge) {
    const BannerCase& c = GetParam();
    Game* game = start(c.width, c.height);
    engine::Sprite* banner = game->memberLoginCompleteView;
    EXPECT_EQ(banner->parent(), game->loadingView);
    EXPECT_EQ(banner->zOrder(), 280);
    EXPECT_EQ(banner->positionInPixels(), c.position);
    EXPECT_FLOAT_EQ(banner->scale(), game->uiScale);
    EXPECT_EQ(game->memberPicture->positionInPixels(), engine::Point(45, 36));
    EXPECT_EQ(game->memberWelcomeLabel->positionInPixels(), engine::Point(c.labelX, 38));
    EXPECT_FLOAT_EQ(game->memberWelcomeLabel->fontSize(), c.fontSize);
}

// The banner is centred with whole-number division, so 699 wide gives 349. It sits 40 below the
// top on the larger screens (768 gives 728) and 20 on the two small ones (400 gives 380). The font
// is halved to 13 on the two screens 640 high, and just the 1280 wide screen moves the label to
// 270.
INSTANTIATE_TEST_SUITE_P(Screens, BannerLayoutTest,
                         ::testing::Values(BannerCase{960, 640, {480, 600}, 230, 13},
                                           BannerCase{1136, 640, {568, 600}, 230, 13},
                                           BannerCase{1024, 768, {512, 728}, 230, 26},
                                           BannerCase{1024, 600, {512, 560}, 230, 26},
                                           BannerCase{480, 320, {240, 300}, 230, 26},
                                           BannerCase{699, 400, {349, 380}, 230, 26},
                                           BannerCase{1280, 800, {640, 760}, 270, 26}));

// ---- the first known status

struct Decision {
    const char* name;
    Member member;
    std::vector<bool> views;
    float bar;
    bool addressPoll;
    std::vector<JavaCall> calls;  // in the second after the decision
};

class LoginDecisionTest : public LoginTest, public ::testing::WithParamInterface<Decision> {};

TEST_P(LoginDecisionTest, ActsOnceOnTheFirstKnownStatus) {
    const Decision& d = GetParam();
    Game* game = start();
    post(d.member);
    // One turn is enough: the poll must decide, stop itself and leave the views in their final
    // state within it.
    stepSeconds(1);

    EXPECT_FALSE(game->isScheduled(&Game::qvmReadyLogin));
    EXPECT_EQ(shown(), d.views);
    EXPECT_FLOAT_EQ(bar(), d.bar);
    EXPECT_EQ(game->isScheduled(&Game::qvmUpdateAddress), d.addressPoll);
    EXPECT_EQ(game->memberIsAgreement, d.member.agreement);
    EXPECT_EQ(game->memberIsAddress, d.member.address);
    // The request for the saved game goes out a moment after the decision, so the log is read
    // after this short extra step and not straight away.
    stepSeconds(0.05);
    EXPECT_EQ(java.calls(), d.calls);

    // Later changes are not looked at by the start poll.
    if (d.addressPoll) return;
    java.clear();
    // These answers would show the banner and ask for the save if the start poll still read them,
    // so an unchanged screen proves that it has stopped.
    post({.status = "1", .address = "1"});
    stepSeconds(2);
    EXPECT_EQ(shown(), d.views);
    EXPECT_THAT(java.calls(), IsEmpty());
}

// Status "1" leads on by the address flag: "1" completes, "0" asks for the upload and polls.
// Status "0" leads on by the agreement flag: "1" opens the login view, "0" the start view. A
// status other than these, the pending mark "-1" included, still ends the poll but opens nothing,
// even with both flags set.
INSTANTIATE_TEST_SUITE_P(
    Statuses, LoginDecisionTest,
    ::testing::Values(
        Decision{"MemberWithAddressBook",
                 {.status = "1", .agreement = "1", .address = "1"},
                 kBannerShown,
                 0,
                 false,
                 {kSaveRequest}},
        Decision{"MemberWithoutAddressBook",
                 {.status = "1", .agreement = "1", .address = "0"},
                 kNone,
                 0,
                 true,
                 {{"qvmUpdateAddress", "1", false}}},
        Decision{
            "GuestWithAgreement", {.status = "0", .agreement = "1"}, kLoginShown, 100, false, {}},
        Decision{"NotRegistered", {.status = "0", .agreement = "0"}, kStartShown, 100, false, {}},
        Decision{"UnknownStatus",
                 {.status = "2", .agreement = "1", .address = "1"},
                 kNone,
                 100,
                 false,
                 {}},
        Decision{"PendingMarkAtStart", {.status = "-1", .address = "1"}, kNone, 100, false, {}}),
    [](const ::testing::TestParamInfo<Decision>& info) { return info.param.name; });

TEST_F(LoginTest, WaitsForTheIdAndForAStatusPostedAfterIt) {
    Game* game = start();
    // An empty id holds the poll back although status and address would be enough to complete the
    // login.
    post({.id = "", .status = "1", .address = "1"});
    stepSeconds(3);
    EXPECT_TRUE(game->isScheduled(&Game::qvmReadyLogin));

    // Java posts the id before the status: the poll waits instead of stopping the start-up.
    post({.status = "", .address = "1"});
    stepSeconds(2);
    EXPECT_TRUE(game->isScheduled(&Game::qvmReadyLogin));
    // The id is taken over while the status is still empty, so the poll reads it on its way and
    // does not wait for the full set.
    EXPECT_EQ(game->memberId, "m_42");
    EXPECT_EQ(shown(), kNone);
    EXPECT_FLOAT_EQ(bar(), 0);

    testkit::postAnswer("nativeQvmStatus", "1");
    stepSeconds(1);
    EXPECT_FALSE(game->isScheduled(&Game::qvmReadyLogin));
    EXPECT_EQ(shown(), kBannerShown);
    stepSeconds(0.05);
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
}

TEST_F(LoginTest, AddressPollCompletesOnceTheBookIsUploaded) {
    Game* game = start();
    // An empty address flag counts as not uploaded, just like the "0" in the table above.
    post({.status = "1", .address = ""});
    stepSeconds(1);
    // The start poll has handed over to the address poll within the same turn, so exactly one is
    // running.
    EXPECT_EQ(polls(), 1);
    stepSeconds(3);
    EXPECT_TRUE(game->isScheduled(&Game::qvmUpdateAddress));
    EXPECT_EQ(shown(), kNone);

    testkit::postAnswer("nativeQvmIsAddress", "1");
    stepSeconds(1);
    EXPECT_EQ(polls(), 0);
    EXPECT_EQ(game->memberIsAddress, "1");
    EXPECT_EQ(shown(), kBannerShown);
    EXPECT_EQ(game->memberWelcomeLabel->string(), "Welcome Mina");
    stepSeconds(0.05);
    // The upload is asked for once, although the address poll had several turns before the answer
    // came.
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"qvmUpdateAddress", "1", false}, kSaveRequest));
}

// Pins the order at the end of the login: the banner comes up first, and the request and the
// schedule of loadData follow a frame later.
TEST_F(LoginTest, SaveIsAskedForOnlyAfterTheHandOverDelay) {
    Game* game = start();
    post({.status = "1", .address = "1"});
    stepSeconds(1);
    EXPECT_THAT(java.calls(), IsEmpty());
    EXPECT_FALSE(game->isScheduled(&Game::loadData));
    stepFrames(1);
    EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
}

// ---- buttons

class NoDeviceNumberTest : public LoginTest, public ::testing::WithParamInterface<const char*> {};

// Without a device number there is nothing to send after the agreement, so the player must type
// one. Status "0" has to remain, as the pending mark would block the login buttons.
TEST_P(NoDeviceNumberTest, StartAndAgreeLeadToTheLoginView) {
    Game* game = start();
    testkit::postAnswer("nativeSetPhoneNumber", GetParam());
    post({.status = "0", .agreement = "0"});
    stepSeconds(1);
    EXPECT_EQ(shown(), kStartShown);

    press(game->memberStartButton);
    EXPECT_EQ(shown(), kAgreementShown);
    press(game->memberAgreeButton);
    EXPECT_EQ(shown(), kLoginShown);
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"showAgreement", "1", true},
                                          JavaCall{"showAgreement", "0", true},
                                          JavaCall{"qvmSetAgreement", "1", false}));
    EXPECT_EQ(polls(), 0);
    EXPECT_EQ(game->memberStatus, "0");
}

// Java can report a missing number as an empty text or as "0", and both must lead to the login
// view.
INSTANTIATE_TEST_SUITE_P(DeviceNumbers, NoDeviceNumberTest, ::testing::Values("", "0"));

// The device number goes out with its plus, spaces and dashes, while a typed number loses them in
// the login button.
TEST_F(LoginTest, AgreeSendsAKnownDeviceNumberUncleaned) {
    Game* game = start();
    testkit::postAnswer("nativeSetPhoneNumber", "+82 10-1234-5678");
    post({.status = "0", .agreement = "0"});
    stepSeconds(1);
    press(game->memberStartButton);
    java.clear();

    press(game->memberAgreeButton);
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"showAgreement", "0", true},
                                          JavaCall{"qvmSetAgreement", "1", false},
                                          loginRequest("1::+82 10-1234-5678")));
    // The agreement view closes but the login view does not open: it is needed only if this
    // request is refused.
    EXPECT_EQ(shown(), kNone);
    EXPECT_FLOAT_EQ(bar(), 20);
    EXPECT_EQ(game->memberStatus, "-1");
    // The mark must replace the old status in the bridge too. If the "0" stayed there, the next
    // turn of the poll would take it for an accepted guest login.
    EXPECT_EQ(getQvmStatus(), "-1");
    EXPECT_TRUE(game->isScheduled(&Game::qvmProcessLogin));
}

TEST_F(LoginTest, RefusedDeviceNumberLoginFallsBackToTheLoginView) {
    Game* game = start();
    testkit::postAnswer("nativeSetPhoneNumber", "01012345678");
    post({.status = "0", .agreement = "0"});
    stepSeconds(1);
    press(game->memberStartButton);
    press(game->memberAgreeButton);
    java.clear();

    // A status other than "0" and "1" is a refusal. Here no view is open, so the alert must come
    // with the login view or the player would be left with an empty loading screen.
    testkit::postAnswer("nativeQvmStatus", "3");
    stepSeconds(1);
    EXPECT_THAT(java.calls(), ElementsAre(phoneAlert("2")));
    EXPECT_EQ(shown(), kLoginShown);
    EXPECT_EQ(polls(), 0);

    // The player can go on from there.
    java.clear();
    type("010 9999 0000");
    press(game->memberLoginButton);
    EXPECT_THAT(java.calls(), ElementsAre(loginRequest("1::01099990000")));
}

struct LiftCase {
    int width;
    int height;
    engine::Point lifted;
};

class KeyboardLiftTest : public LoginTest, public ::testing::WithParamInterface<LiftCase> {};

// The second press must not add to the first: on 960 by 640 the view goes from 320 to 470 and
// stays there instead of moving on to 620.
TEST_P(KeyboardLiftTest, FieldButtonOpensTheKeyboardAndLiftsTheViewOnce) {
    const LiftCase& c = GetParam();
    Game* game = start(c.width, c.height);
    post({.status = "0", .agreement = "1"});
    stepSeconds(1);
    EXPECT_EQ(engine::TextField::keyboardField(), nullptr);

    press(game->memberFieldButton);
    EXPECT_EQ(engine::TextField::keyboardField(), game->phoneNumberField);
    EXPECT_EQ(game->memberLoginView->positionInPixels(), c.lifted);
    press(game->memberFieldButton);
    EXPECT_EQ(game->memberLoginView->positionInPixels(), c.lifted);
    EXPECT_THAT(java.calls(), IsEmpty());
}

// The view starts at half the height and rises by 150 on the larger screens (360 to 510 for 720)
// and by 80 on the two small ones (200 to 280 for 400).
INSTANTIATE_TEST_SUITE_P(Screens, KeyboardLiftTest,
                         ::testing::Values(LiftCase{960, 640, {480, 470}},
                                           LiftCase{480, 320, {240, 240}},
                                           LiftCase{699, 400, {349, 280}},
                                           LiftCase{1280, 720, {640, 510}}));

class GuestLoginTest : public LoginTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GuestLoginTest, SendsTheFieldAsTyped) {
    std::string typed = GetParam();
    Game* game = atLoginView();
    type(typed);
    // Opens the keyboard first, so that the check for no keyboard field below shows that the guest
    // button closed it.
    press(game->memberFieldButton);
    press(game->memberGuestButton);
    EXPECT_THAT(java.calls(), ElementsAre(loginRequest("0::" + typed)));
    EXPECT_EQ(game->phoneNumberField->string(), typed);
    EXPECT_EQ(engine::TextField::keyboardField(), nullptr);
    EXPECT_EQ(game->memberStatus, "-1");
    EXPECT_EQ(getQvmStatus(), "-1");
    EXPECT_FLOAT_EQ(bar(), 20);
    EXPECT_TRUE(game->isScheduled(&Game::qvmProcessLogin));
    // The login view stays up while the request is out, so a refusal can be answered in the same
    // field.
    EXPECT_EQ(shown(), kLoginShown);
}

// The guest value is never cleaned.
INSTANTIATE_TEST_SUITE_P(Fields, GuestLoginTest, ::testing::Values("", "(0)1-2 +x"));

// The empty check comes before any change of state: no request, no pending mark, and the bar stays
// at 100. Guests differ, as their empty field is sent as "0::".
TEST_F(LoginTest, LoginButtonWithAnEmptyFieldOnlyAlerts) {
    Game* game = atLoginView();
    press(game->memberFieldButton);
    press(game->memberLoginButton);
    EXPECT_THAT(java.calls(), ElementsAre(phoneAlert("1")));
    EXPECT_EQ(game->memberStatus, "0");
    EXPECT_EQ(polls(), 0);
    EXPECT_FLOAT_EQ(bar(), 100);
    // The screen stays as it was, keyboard included.
    EXPECT_EQ(engine::TextField::keyboardField(), game->phoneNumberField);
    EXPECT_EQ(shown(), kLoginShown);
}

// The typed text and what must be both sent and left in the field.
struct NumberCase {
    const char* typed;
    const char* sent;
};

class PhoneNumberTest : public LoginTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PhoneNumberTest, LoginSendsTheCleanedNumberAndShowsIt) {
    const NumberCase& c = GetParam();
    Game* game = atLoginView();
    type(c.typed);
    press(game->memberFieldButton);
    press(game->memberLoginButton);
    EXPECT_THAT(java.calls(), ElementsAre(loginRequest(std::string("1::") + c.sent)));
    EXPECT_EQ(game->phoneNumberField->string(), c.sent);
    EXPECT_EQ(engine::TextField::keyboardField(), nullptr);
    EXPECT_TRUE(game->isScheduled(&Game::qvmProcessLogin));
}

// Spaces, dashes, plus signs and both brackets are dropped, so "+82 (10) 1234-5678" becomes 82,
// 10, 1234 and 5678 joined. The plus is not turned into zeros. Marks alone pass the empty check,
// which looks at the typed text, and go out as "1::". Dots, letters, tabs and full-width digits
// stay.
INSTANTIATE_TEST_SUITE_P(Numbers, PhoneNumberTest,
                         ::testing::Values(NumberCase{"01012345678", "01012345678"},
                                           NumberCase{"010-1234 5678", "01012345678"},
                                           NumberCase{"+82 (10) 1234-5678", "821012345678"},
                                           NumberCase{"--++(( ))", ""},
                                           // Nothing but the five marks is taken out.
                                           NumberCase{"010.12ab/34#", "010.12ab/34#"},
                                           NumberCase{"０１０\t12", "０１０\t12"}));

// While the status is "-1" the login and guest buttons ignore taps, so a second request cannot
// overtake the first. The new text "999" stays in the field, unsent.
TEST_F(LoginTest, ButtonsWaitWhileARequestIsPending) {
    Game* game = atLoginView();
    type("0101234");
    press(game->memberLoginButton);
    java.clear();

    type("999");
    press(game->memberLoginButton);
    press(game->memberGuestButton);
    EXPECT_THAT(java.calls(), IsEmpty());
    EXPECT_EQ(game->phoneNumberField->string(), "999");
    // The field still opens the keyboard.
    press(game->memberFieldButton);
    EXPECT_EQ(engine::TextField::keyboardField(), game->phoneNumberField);

    // Three turns without an answer change nothing: the poll goes on and no second one was started
    // by the blocked taps.
    stepSeconds(3);
    EXPECT_TRUE(game->isScheduled(&Game::qvmProcessLogin));
    EXPECT_EQ(polls(), 1);
}

// Takes the tags on both sides of the used range 1 to 5, a negative and a large one, and a call
// without an item. None may change a view, start a poll or call Java.
TEST_F(LoginTest, OtherTagsDoNothing) {
    Game* game = atLoginView();
    for (int tag : {0, 6, -1, 100}) {
        auto item = engine::MenuItemImage::create("image/qvm/form_box.png");
        item->setTag(tag);
        game->qvmCallback(item.get());
    }
    game->qvmCallback(nullptr);
    EXPECT_THAT(java.calls(), IsEmpty());
    EXPECT_EQ(shown(), kLoginShown);
    EXPECT_EQ(polls(), 0);
}

// ---- answers to a login request

struct Answer {
    const char* status;
    bool completes;
};

class LoginAnswerTest : public LoginTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(LoginAnswerTest, PendingUntilJavaAnswers) {
    const Answer& a = GetParam();
    Game* game = atLoginView();
    type("0101234");
    press(game->memberFieldButton);
    press(game->memberLoginButton);
    java.clear();
    // Two turns with the pending mark still in the bridge must not count as an answer.
    stepSeconds(2);
    EXPECT_EQ(game->memberStatus, "-1");
    EXPECT_EQ(shown(), kLoginShown);

    // The flags are posted as "0" on purpose. If the login poll read them, the address "0" would
    // start the address poll and the agreement would change, and the checks below would fail.
    post({.id = "m_7", .status = a.status, .agreement = "0", .address = "0", .nickname = "Jun"});
    stepSeconds(1);
    EXPECT_EQ(polls(), 0);
    EXPECT_EQ(game->memberStatus, a.status);
    EXPECT_EQ(game->memberId, "m_7");
    EXPECT_EQ(game->memberNickname, "Jun");
    // The flags are not read again.
    EXPECT_EQ(game->memberIsAgreement, "1");
    if (a.completes) {
        EXPECT_EQ(shown(), kBannerShown);
        EXPECT_EQ(game->memberWelcomeLabel->string(), "Welcome Jun");
        stepSeconds(0.05);
        EXPECT_THAT(java.calls(), ElementsAre(kSaveRequest));
    } else {
        EXPECT_THAT(java.calls(), ElementsAre(phoneAlert("2")));
        // Still lifted for the keyboard, and the buttons work again.
        EXPECT_EQ(shown(), kLoginShown);
        EXPECT_EQ(game->memberLoginView->positionInPixels(), engine::Point(480, 470));
        java.clear();
        press(game->memberGuestButton);
        EXPECT_THAT(java.calls(), ElementsAre(loginRequest("0::0101234")));
    }
}

// Both "0" and "1" complete here, while at the start "0" opens a view: after a request it means
// that the guest was accepted. An empty status is a refusal here, though the start poll waits on
// it, because the pending mark has already been replaced.
INSTANTIATE_TEST_SUITE_P(Answers, LoginAnswerTest,
                         ::testing::Values(Answer{"0", true}, Answer{"1", true}, Answer{"2", false},
                                           Answer{"", false}, Answer{"refused", false}));

TEST_F(LoginTest, RequestTooLongForJavaIsNotLeftPending) {
    Game* game = atLoginView();
    // With the leading "1::" the text is 63 characters long, and the request is expected not to
    // reach Java at all.
    std::string number(60, '1');
    type(number);
    press(game->memberLoginButton);
    EXPECT_THAT(java.calls(), ElementsAre(phoneAlert("2")));
    // The status returns to "0" in the game and in the bridge. If "-1" stayed, no answer would
    // ever replace it and the buttons would remain blocked. The short number below proves that
    // they work.
    EXPECT_EQ(game->memberStatus, "0");
    EXPECT_EQ(getQvmStatus(), "0");
    EXPECT_EQ(polls(), 0);
    EXPECT_EQ(shown(), kLoginShown);

    java.clear();
    type("0101234");
    press(game->memberLoginButton);
    EXPECT_THAT(java.calls(), ElementsAre(loginRequest("1::0101234")));
}

// ---- the welcome banner

TEST_F(LoginTest, NicknameIsShownAsGiven) {
    Game* game = start();
    // The name is full of format marks, so it must be put into the welcome as plain text. Used as
    // a format it would read arguments that do not exist.
    post({.status = "1", .address = "1", .nickname = "%s%n %i 100%"});
    stepSeconds(1);
    EXPECT_EQ(game->memberWelcomeLabel->string(), "Welcome %s%n %i 100%");
    // No picture address keeps the stand-in picture.
    EXPECT_EQ(game->memberPicture->textureFile(), "image/ui/popup/friend_character_login.jpg");
}

// Runs the real download against a local server. The id "m_42" from the defaults gives the file
// name, so the picture must end up as profile/m_42.jpg whatever the address calls it.
TEST_F(LoginTest, MemberPictureIsFetchedUnderTheMemberId) {
    testkit::LoopbackServer server;
    std::string jpeg = writable.path() + "source.jpg";
    ASSERT_TRUE(testkit::writeJpeg(jpeg, 24, 16));
    std::ifstream in(jpeg, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(body.empty());
    testkit::Route route;
    route.body = body;
    server.route("/me.jpg", route);
    QvUtil& util = *GameStatus::sharedObject()->util;
    // The util object is shared and outlives this test, so its folder is kept and put back at the
    // end. The asserts that can leave the test early stand above this point; one added below would
    // skip the restore.
    std::string savedFolder = util.writablePath;
    util.writablePath = writable.path();

    Game* game = start();
    post({.status = "1", .address = "1", .picture = server.url("/me.jpg")});
    stepSeconds(1);
    std::string picture = writable.path() + "profile/m_42.jpg";
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_EQ(game->memberPicture->textureFile(), picture);
    // The size of the served picture, which shows that the sprite took the new file with its
    // measures. The scale must stay 0.7 regardless.
    EXPECT_EQ(game->memberPicture->contentSize(), engine::Size(24, 16));
    EXPECT_FLOAT_EQ(game->memberPicture->scale(), 0.7f);
    util.writablePath = savedFolder;
}

// ---- the whole way from the start view to the save request

TEST_F(LoginTest, NewPlayerRequestLog) {
    Game* game = start();
    post({.status = "0", .agreement = "0"});
    stepSeconds(1);
    press(game->memberStartButton);
    press(game->memberAgreeButton);
    press(game->memberFieldButton);
    type("010-5555-1234");
    press(game->memberLoginButton);
    stepSeconds(2);
    testkit::postAnswer("nativeQvmStatus", "1");
    // One turn of the login poll to see the answer, plus the short delay before the save is asked
    // for.
    stepSeconds(1.05);

    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"showAgreement", "1", true},
                                          JavaCall{"showAgreement", "0", true},
                                          JavaCall{"qvmSetAgreement", "1", false},
                                          loginRequest("1::01055551234"), kSaveRequest));
    // The bridge still holds the text of the last request after the login has completed.
    EXPECT_EQ(bridgeLoginString.get(), "1::01055551234");
    EXPECT_EQ(shown(), kBannerShown);
    EXPECT_EQ(polls(), 0);
    EXPECT_TRUE(game->isScheduled(&Game::loadData));
}

}  // namespace
