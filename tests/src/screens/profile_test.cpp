// The profile on the played shop: the card's ratings, stars, level, name and picture in the
// own and a friend's shop, the names the edit popup takes and refuses in and outside the
// tutorial, a save with a picked character, the photo upload and the book.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "cafe/hook_calls.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "testkit/image_files.h"
#include "testkit/java_answers.h"
#include "testkit/loopback_server.h"
#include "testkit/shop_fixture.h"

namespace {

using engine::Node;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// openProfile puts this tag on a made-up button, and topButtonCallback tells the buttons of the
// top bar apart by it.
constexpr int kProfileButtonTag = 3;
// starsAt compares these paths letter by letter with the sprite's texture path, so both constants,
// "helf" included, have to match what the card loads.
constexpr const char* kFullStar = "image/ui/popup/popup_info_star.png";
constexpr const char* kHalfStar = "image/ui/popup/popup_info_star_helf.png";

// Walks depth first and adds a parent before its children, leaving out the root itself. The order
// matters: the star rows and the list of shown buttons are compared as sequences.
void collect(Node* node, std::vector<Node*>& out) {
    for (Node* child : node->children()) {
        out.push_back(child);
        collect(child, out);
    }
}

// A null root gives an empty list, so a lookup in a view that is not open ends in an empty result
// or null instead of a crash.
std::vector<Node*> under(Node* root) {
    std::vector<Node*> out;
    if (root) collect(root, out);
    return out;
}

// Text fields are left out, so a name being typed does not appear among the texts of the view.
std::vector<std::string> labelsUnder(Node* root) {
    std::vector<std::string> texts;
    for (Node* node : under(root)) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && !dynamic_cast<engine::TextField*>(node)) texts.push_back(label->string());
    }
    return texts;
}

// The first exact match in tree order, or null. Unlike labelsUnder it does not pass over text
// fields. The tree keeps the label, so the pointer is good just as long as the view is.
const engine::Label* labelWith(Node* root, const std::string& text) {
    for (Node* node : under(root)) {
        auto* label = dynamic_cast<engine::Label*>(node);
        if (label && label->string() == text) return label;
    }
    return nullptr;
}

// Hidden buttons are found too, so a caller who cares has to ask isVisible. Where two buttons
// share a tag, as the card's cross and OK do, the first one in the tree is returned.
engine::MenuItemImage* buttonUnder(Node* root, int tag) {
    for (Node* node : under(root)) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(node);
        if (item && item->tag() == tag) return item;
    }
    return nullptr;
}

// The pictures of the stars under the root, in drawing order, by the row's height.
std::vector<std::string> starsAt(Node* root, float y) {
    std::vector<std::string> stars;
    for (Node* node : under(root)) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // The heights are compared exactly, without a tolerance. The card has rows at 180 and 185,
        // and a loose comparison would mix them up.
        if (!sprite || sprite->positionInPixels().y != y) continue;
        if (sprite->textureFile() == kFullStar || sprite->textureFile() == kHalfStar)
            stars.push_back(sprite->textureFile() == kFullStar ? "full" : "half");
    }
    return stars;
}

// Records the hook calls for as long as it lives. The constructor puts it in as the observer and
// keeps the one it replaced; the destructor puts that one back, so nested logs have to end in
// reverse order.
class HookLog : public HookObserver {
  public:
    HookLog() : previous_(setHookObserver(this)) {}
    ~HookLog() override { setHookObserver(previous_); }
    void hookCalled(const HookCall& call) override { calls.push_back(call); }
    std::vector<HookCall> calls;

  private:
    // Declared after calls on purpose of order: members are built in the order of declaration, so
    // the list exists before the constructor registers the log as observer.
    HookObserver* previous_;
};

// Each test starts the shop with start and then drives the Game callbacks by tag, as the buttons
// would. What went out is read from the recorded Java calls and from the loopback server's
// requests.
class ProfileTest : public testkit::ShopFixture {
  protected:
    // Returns null when the shop did not start, so each test asserts the result before using it.
    // The extra records go behind the level and need their own closing semicolon.
    Game* start(const std::string& records = "") {
        Game* g = startPlayedShop("level=7;" + records);
        if (!g) return nullptr;
        g->cafeName = "Old Name";
        g->memberId = "1000001";
        g->isSound = true;
        // The start makes Java calls of its own. Clearing them here lets the tests compare the
        // whole list of calls that follow.
        java.clear();
        return g;
    }

    // Calls the callback directly with a bare node that carries nothing but the tag. No touch,
    // visibility or enabled state is involved, so a test can also press a button that is hidden,
    // as the friend's card test does with the edit button.
    static void press(Game* g, void (Game::*callback)(Node*), int tag) {
        engine::RefPtr<Node> button = engine::makeRef<Node>();
        button->setTag(tag);
        (g->*callback)(button.get());
    }
    // The top bar's profile button.
    static void openProfile(Game* g) { press(g, &Game::topButtonCallback, kProfileButtonTag); }
    // Needs the card closed. A test whose card is still open presses tag 1 on profileCallback
    // itself instead.
    static void openEditor(Game* g) {
        openProfile(g);
        press(g, &Game::profileCallback, 1);
    }
    // The name plate, then the player clears the field and types.
    static void type(Game* g, const std::string& name) {
        // Tag 1 is the name plate; pressing it gives the name field the keyboard.
        press(g, &Game::profileEditCallback, 1);
        engine::TextField* field = engine::TextField::keyboardField();
        // A failed ASSERT leaves just this helper, not the test that called it, so the test runs
        // on and may report further failures.
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(field, g->profileViewParts.cafeNameField);
        while (!field->string().empty()) field->deleteBackward();
        // The old name has been deleted character by character before this, so the field holds
        // exactly the new text. An empty name leaves it empty.
        field->insertText(name);
    }

    // The texts sent with syncData since the last java.clear(), oldest first. The tests use the
    // count as well, to see that one save sends one text.
    std::vector<std::string> syncedTexts() const {
        std::vector<std::string> texts;
        for (const JavaCall& call : java.calls())
            if (call.method == "syncData") texts.push_back(call.argument);
        return texts;
    }

    // Downloaded pictures lie in the writable folder under the person's id: "1000001" for the
    // small picture, "1000001_150" for the large one.
    std::string photoFile(const std::string& name) const {
        return writable.file("profile/" + name + ".jpg");
    }

    // Belongs to the test object, so it is not renewed when a test calls TearDown and SetUp by
    // hand, and its list of requests goes on growing.
    testkit::LoopbackServer server;
};

// --- The card ---

struct CardCase {
    // The raw points before the card opens. keptFood and keptDeco below are what the game holds
    // afterwards, limited to 0 to 100: 130 becomes 100 and -5 becomes 0.
    int foodPoint, decoPoint;
    const char* foodRate;
    const char* customerRate;
    // Counted in half stars: 5 is drawn as two full stars and a half, 1 as a single half.
    int star;
    std::vector<std::string> overall, food, deco;
    int keptFood, keptDeco;
};

// Opening the card works out the ratings anew. In the first row 55 food points show as 60% and
// three full stars, and 35 decoration points as two. Their mean of 45 gives 5 half stars and a
// customer rate of 50%. In the last row a mean of 5 gives one half star and 10%.
TEST_F(ProfileTest, TheCardShowsTheRatingsAndStarsOfTheClampedPoints) {
    const std::vector<std::string> none;
    const CardCase cases[] = {
        {55,
         35,
         "Food rate 60%",
         "Customer rate 50%",
         5,
         {"full", "full", "half"},
         {"full", "full", "full"},
         {"full", "full"},
         55,
         35},
        {130,
         -5,
         "Food rate 100%",
         "Customer rate 50%",
         5,
         {"full", "full", "half"},
         {"full", "full", "full", "full", "full"},
         none,
         100,
         0},
        {0, 10, "Food rate 0%", "Customer rate 10%", 1, {"half"}, none, {"half"}, 0, 10},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.foodPoint);
        // Gives each row a fresh shop inside one test. The first TearDown closes the shop that the
        // framework set up, and the framework's own TearDown closes the one of the last row, so
        // the calls stay paired.
        TearDown();
        SetUp();
        Game* g = start("foodPoint=" + std::to_string(c.foodPoint) +
                        ";decoPoint=" + std::to_string(c.decoPoint) + ";");
        ASSERT_NE(g, nullptr);
        // Set again after loading, so that the card meets the raw value whatever the loading made
        // of the record.
        g->foodPoint = c.foodPoint;
        g->decoPoint = c.decoPoint;
        openProfile(g);
        engine::Sprite* root = g->profileView;
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->isVisible());
        EXPECT_TRUE(g->popupCover->isVisible());
        EXPECT_EQ(root->zOrder(), 255);
        EXPECT_EQ(root->contentSize(), engine::Size(720, 500));
        EXPECT_FLOAT_EQ(root->scale(), g->uiScale);

        // The limited points are written back to the game, not just used for the drawing.
        EXPECT_EQ(g->foodPoint, c.keptFood);
        EXPECT_EQ(g->decoPoint, c.keptDeco);
        EXPECT_EQ(g->star, c.star);
        const engine::Label* food = labelWith(root, c.foodRate);
        const engine::Label* customer = labelWith(root, c.customerRate);
        ASSERT_NE(food, nullptr);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(food->color(), engine::Color3B(7, 71, 255));
        // The size in the layout is 28; the language's delta is taken off first and the scale
        // applied to the rest.
        EXPECT_FLOAT_EQ(food->fontSize(), static_cast<float>(28 - g->fontSizeDelta) * g->fontScale);
        // The three rows are told apart by height alone: 180 for the overall rating, 275 for food,
        // 185 for decoration. An empty list means that the row draws no star.
        EXPECT_EQ(starsAt(root, 180), c.overall);
        EXPECT_EQ(starsAt(root, 275), c.food);
        EXPECT_EQ(starsAt(root, 185), c.deco);

        const engine::Label* level = labelWith(root, "Lv. 7");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->color(), engine::Color3B(255, 90, 90));
        EXPECT_EQ(g->profileViewParts.nameLabel->string(), "Old Name");
        EXPECT_THAT(labelsUnder(root), Contains("Profile"));
    }
}

// An address that ends in _74.jpg is fetched with _150.jpg instead. Others are fetched as they
// stand, even /m_74.jpg.png, where _74.jpg is not the ending. An empty address fetches nothing and
// leaves the built-in picture.
TEST_F(ProfileTest, TheOwnCardShowsTheMembersLargePictureAndOffersEditAndOk) {
    struct PictureCase {
        const char* address;  // on the server; "" for none
        const char* fetched;  // "" for nothing fetched
    };
    for (const PictureCase& c :
         {PictureCase{"/m_74.jpg", "GET /m_150.jpg"}, PictureCase{"/x.png", "GET /x.png"},
          PictureCase{"/m_74.jpg.png", "GET /m_74.jpg.png"}, PictureCase{"", ""}}) {
        SCOPED_TRACE(c.address);
        TearDown();
        SetUp();
        // Hides the fixture's server of the same name. A new one for each row starts with an empty
        // request list, which the exact comparison below needs.
        testkit::LoopbackServer server;
        // The small picture has no route on purpose of the check: the card must not ask for
        // /m_74.jpg at all.
        for (const char* path : {"/m_150.jpg", "/x.png", "/m_74.jpg.png"}) {
            testkit::Route route;
            route.body = testkit::jpegBytes(writable, 60, 50);
            server.route(path, route);
        }
        Game* g = start();
        ASSERT_NE(g, nullptr);
        // An empty address has to stay empty. Passing it to server.url would make it an address of
        // the server.
        const std::string address = *c.address ? server.url(c.address) : "";
        g->memberProfileImg = address;
        openProfile(g);

        const engine::Sprite* picture = g->profileViewParts.profilePicture;
        ASSERT_NE(picture, nullptr);
        if (*c.fetched) {
            EXPECT_THAT(server.requests(), ElementsAre(c.fetched));
            // The file name comes from the member id and not from the address, so /x.png is stored
            // as 1000001_150.jpg too.
            EXPECT_EQ(picture->textureFile(), photoFile(g->memberId + "_150"));
            // The served picture is 60 wide, which shows that the sprite took its size from the
            // downloaded file.
            EXPECT_EQ(picture->contentSize().width, 60);
        } else {
            EXPECT_THAT(server.requests(), IsEmpty());
            EXPECT_EQ(picture->textureFile(), "image/ui/popup/friend_character_1.jpg");
        }
        // The stored address keeps its ending.
        EXPECT_EQ(g->memberProfileImg, address);
        // 0 closes, 1 opens the editor and 2 opens the book. OK also has tag 0, so this finds just
        // the first of the two.
        for (int tag : {0, 1, 2}) {
            const engine::MenuItemImage* button = buttonUnder(g->profileView, tag);
            ASSERT_NE(button, nullptr) << tag;
            EXPECT_TRUE(button->isVisible()) << tag;
        }
        EXPECT_EQ(buttonUnder(g->profileView, 1)->normalImage()->textureFile(),
                  "image/en/popup_info_bt_edit.png");
    }
}

// In a friend's shop the name, the id for the file and the picture's address come from the friend
// fields, while the card and its callbacks are the same as for the own shop.
TEST_F(ProfileTest, AFriendsCardIsReadOnlyWithTheFriendsNameAndPicture) {
    testkit::Route route;
    route.body = testkit::jpegBytes(writable, 60, 50);
    server.route("/f_150.jpg", route);
    Game* g = start();
    ASSERT_NE(g, nullptr);
    // The visit is made by setting the fields by hand, so no friend's shop is loaded.
    g->isFriendCafe = true;
    g->friendId = 1000002;
    g->friendCafeName = "Friend Shop";
    g->friendProfileImgUrl = server.url("/f_74.jpg");

    // Twice in one visit: the same address both times.
    for (int opening = 0; opening < 2; ++opening) {
        openProfile(g);
        ASSERT_NE(g->profileView, nullptr);
        EXPECT_EQ(g->profileViewParts.nameLabel->string(), "Friend Shop");
        EXPECT_EQ(g->profileViewParts.profilePicture->textureFile(), photoFile("1000002_150"));
        // Only the cross and the book: OK shares the cross's tag.
        std::vector<int> shown;
        for (Node* node : under(g->profileView))
            if (auto* item = dynamic_cast<engine::MenuItemImage*>(node); item && item->isVisible())
                shown.push_back(item->tag());
        // A visible OK would add a second 0 to this list and a visible edit button a 1.
        EXPECT_THAT(shown, ElementsAre(0, 2));
        press(g, &Game::profileCallback, 1);  // an edit that cannot be pressed
        EXPECT_EQ(g->profileEditView, nullptr);
        // Closing clears the view pointer and lowers the cover, so the second round builds the
        // card from nothing.
        press(g, &Game::profileCallback, 0);
        EXPECT_EQ(g->profileView, nullptr);
        EXPECT_FALSE(g->popupCover->isVisible());
    }
    // One request for each opening: the file left by the first does not stop the second from
    // fetching.
    EXPECT_THAT(server.requests(), ElementsAre("GET /f_150.jpg", "GET /f_150.jpg"));

    // With -1 as the id and "-1" as the address the card takes a built-in picture, and the request
    // count below stays at 2.
    g->friendId = -1;
    g->friendProfileImgUrl = "-1";
    openProfile(g);
    EXPECT_EQ(g->profileViewParts.profilePicture->textureFile(),
              "image/ui/popup/character_varuv.jpg");
    EXPECT_EQ(server.requests().size(), 2u);
}

// The book is held by alertCover, one cover above the card's popupCover. While it is up, the
// card's callback still plays the click but does nothing more.
TEST_F(ProfileTest, TheBookOpensOverTheCardWhichThenTakesNoPress) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    openProfile(g);
    // Set to another tab first, so that the return to 0 below can be seen.
    g->masteryTab = 1;
    // Drops the sounds of opening the card; the comparison after the press wants one click and
    // nothing else.
    engine::AudioEngine::shared().clearCalls();
    press(g, &Game::profileCallback, 2);
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    ASSERT_NE(g->masteryView, nullptr);
    EXPECT_TRUE(g->masteryView->isVisible());
    EXPECT_TRUE(g->alertCover->isVisible());
    EXPECT_EQ(g->masteryTab, 0);

    // The click comes first, then the cover holds the card.
    engine::AudioEngine::shared().clearCalls();
    press(g, &Game::profileCallback, 0);
    EXPECT_THAT(engine::AudioEngine::shared().effectPaths(), ElementsAre("sound/uiclick.wav"));
    EXPECT_NE(g->profileView, nullptr);
    press(g, &Game::profileCallback, 1);
    EXPECT_EQ(g->profileEditView, nullptr);
}

// --- The edit popup ---

TEST_F(ProfileTest, TheEditPopupHoldsTheNameAndTheCardsPicture) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    openEditor(g);
    ASSERT_NE(g->profileEditView, nullptr);
    EXPECT_TRUE(g->profileEditView->isVisible());
    // The card is hidden and not torn down, which is why the cross can show it again without
    // building it.
    EXPECT_FALSE(g->profileView->isVisible());
    const engine::TextField* field = g->profileViewParts.cafeNameField;
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->string(), "Old Name");
    EXPECT_EQ(field->placeholder(), "Cafe Name");  // the English row of "Enter Cafe Name"
    // Compares the texture objects and not their paths: the editor shares the card's picture
    // instead of loading it again.
    EXPECT_EQ(g->profileViewParts.profileEditPicture->texture(),
              g->profileViewParts.profilePicture->texture());
    // 0 is the cross, 1 the name plate, 2 the save and 3 the photo. The character pictures have 10
    // plus their number, as 14 picks character 4 in a later test, so 11 and 22 are characters 1
    // and 12.
    for (int tag : {0, 1, 2, 3, 11, 22}) EXPECT_NE(buttonUnder(g->profileEditView, tag), nullptr);

    // The cross: back to the card, the editor torn down, the keyboard closed with it.
    press(g, &Game::profileEditCallback, 1);
    // The keyboard has to be open here, or the check that the cross closes it would prove nothing.
    EXPECT_NE(engine::TextField::keyboardField(), nullptr);
    press(g, &Game::profileEditCallback, 0);
    EXPECT_EQ(g->profileEditView, nullptr);
    EXPECT_EQ(g->profileViewParts.cafeNameField, nullptr);
    EXPECT_EQ(engine::TextField::keyboardField(), nullptr);
    EXPECT_TRUE(g->profileView->isVisible());
}

struct NameCase {
    const char* typed;
    bool tutorial;
    const char* stored;  // null: refused
};

// The separators : ; | and = are taken out first and the rest is measured, so a name can pass
// because of the cleaning or fail because of it.
TEST_F(ProfileTest, NamesAreCleanedThenMeasuredInBytes) {
    // A Hangul syllable takes three bytes in UTF-8. Six make 18 bytes and pass everywhere, seven
    // make 21 and fail everywhere. Twenty Latin letters pass outside the tutorial but not in it,
    // where the limit is lower. "a|b=c" leaves three bytes and passes; one byte, or nothing left,
    // is refused.
    const NameCase cases[] = {
        {"가나다라마바", false, "가나다라마바"},
        {"가나다라마바", true, "가나다라마바"},
        {"가나다라마바사", false, nullptr},
        {"가나다라마바사", true, nullptr},
        {"abcdefghijklmnopqrst", false, "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrst", true, nullptr},
        {"케이크:가게;", false, "케이크가게"},
        {"a|b=c", true, "abc"},
        {"::;;||==", false, nullptr},
        {"::;;||==", true, nullptr},
        {"a", false, nullptr},
        {"a", true, nullptr},
        {"", false, nullptr},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.tutorial ? " in the tutorial" : ""));
        TearDown();
        SetUp();
        Game* g = start();
        ASSERT_NE(g, nullptr);
        openEditor(g);
        if (c.tutorial) {
            // The editor is already open at this point, so the test can begin at step 6 without
            // playing the steps before it. refreshTutorial puts the new step into effect.
            g->tutorialStep = 6;
            g->refreshTutorial();
        }
        type(g, c.typed);
        if (c.tutorial) {
            // The name plate has moved the tutorial from step 6 to 7, the step that takes the save
            // button.
            ASSERT_EQ(g->tutorialStep, 7);
        }
        press(g, &Game::profileEditCallback, 2);

        if (c.stored) {
            EXPECT_EQ(g->cafeName, c.stored);
            // The name shown in the shop changes together with the stored one.
            EXPECT_EQ(g->cafeNameLabel->string(), c.stored);
            EXPECT_FALSE(g->alertCover->isVisible());
            EXPECT_EQ(g->profileEditView, nullptr);
            if (c.tutorial) {
                // In the tutorial an accepted name closes the card as well and sends nothing to
                // the server. Outside it the card stays open with the new name, and one sync goes
                // out.
                EXPECT_EQ(g->profileView, nullptr);
                EXPECT_EQ(g->tutorialStep, 8);
                EXPECT_THAT(syncedTexts(), IsEmpty());
            } else {
                EXPECT_EQ(g->profileViewParts.nameLabel->string(), c.stored);
                ASSERT_EQ(syncedTexts().size(), 1u);
            }
        } else {
            EXPECT_EQ(g->cafeName, "Old Name");
            // A refusal puts the stored name back into the field; the typed text is lost.
            EXPECT_EQ(g->profileViewParts.cafeNameField->string(), "Old Name");
            EXPECT_TRUE(g->alertCover->isVisible());
            EXPECT_TRUE(g->alertView->isVisible());
            EXPECT_EQ(g->alertViewParts.titleLabel->string(), "Cafe Name");
            EXPECT_EQ(g->alertViewParts.messageLabel->string(), "The name is too long or short.");
            // The editor stays open under the alert, so the player can try another name.
            EXPECT_TRUE(g->profileEditView->isVisible());
            EXPECT_THAT(java.methods(), Not(Contains("syncData")));
            if (c.tutorial) {
                // The step goes back from 7 to 6, so the name plate has to be pressed again before
                // a save.
                EXPECT_EQ(g->tutorialStep, 6);
            }
        }
    }
}

// The pick is kept in profileCharacter on the game and not in the editor, so closing both popups
// does not lose it.
TEST_F(ProfileTest, ThePickedCharacterSurvivesTheCrossAndGoesWithTheNextSave) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    openEditor(g);
    // Tag 14 is character 4: the number plus 10.
    press(g, &Game::profileEditCallback, 14);
    EXPECT_EQ(g->profileCharacter, 4);
    EXPECT_EQ(g->profileViewParts.profileEditPicture->textureFile(),
              "image/ui/popup/friend_character_4.jpg");
    press(g, &Game::profileEditCallback, 0);
    press(g, &Game::profileCallback, 0);
    EXPECT_EQ(g->profileCharacter, 4);

    openEditor(g);
    type(g, "New Name");
    press(g, &Game::profileEditCallback, 2);
    ASSERT_EQ(syncedTexts().size(), 1u);
    // The semicolons on both sides make sure of the whole value; without the last one, 40 would
    // match too.
    EXPECT_NE(syncedTexts()[0].find(";profileID=4;"), std::string::npos);
    EXPECT_THAT(java.calls(), Contains(JavaCall{"setCafeName", "New Name", false}));
    // The sent text carries the picked character while this field stays at 0, so the two must not
    // be taken for one value.
    EXPECT_EQ(g->profileID, 0);
    // The top bar uses the small picture of the character and the card the large one, so a save
    // has to renew both.
    EXPECT_EQ(g->profileButton->normalImage()->textureFile(), "image/ui/popup/profile_4_74.jpg");
    EXPECT_EQ(g->profileViewParts.profilePicture->textureFile(),
              "image/ui/popup/friend_character_4.jpg");
    EXPECT_TRUE(g->profileView->isVisible());
    EXPECT_TRUE(g->popupCover->isVisible());

    // A save without a new pick still reports the kept one; after a photo none.
    java.clear();
    // Puts the game in the state that a photo upload leaves, where the pick is back at 0.
    g->profileCharacter = 0;
    // The card is still open after the save, so the editor is entered from it and not through
    // openEditor.
    press(g, &Game::profileCallback, 1);
    type(g, "Other Name");
    press(g, &Game::profileEditCallback, 2);
    ASSERT_EQ(syncedTexts().size(), 1u);
    EXPECT_NE(syncedTexts()[0].find(";profileID=0;"), std::string::npos);
    EXPECT_EQ(g->cafeName, "Other Name");
}

// --- The tutorial's steps ---

TEST_F(ProfileTest, TheTutorialStepsWaitForTheirOwnButtons) {
    Game* g = start();
    ASSERT_NE(g, nullptr);
    g->tutorialStep = 4;
    g->refreshTutorial();
    openProfile(g);
    ASSERT_EQ(g->tutorialStep, 5);
    ASSERT_NE(g->tutorialArrow, nullptr);
    // The arrow is a child of the popup that holds the next button, so it has to move to a new
    // parent as the popups change.
    EXPECT_EQ(g->tutorialArrow->parent(), g->profileView);

    // Nothing else than the step's button: not the close, the book, the photo or a picture.
    press(g, &Game::profileCallback, 0);
    press(g, &Game::profileCallback, 2);
    EXPECT_TRUE(g->profileView->isVisible());
    EXPECT_EQ(g->masteryView, nullptr);
    press(g, &Game::profileCallback, 1);
    ASSERT_EQ(g->tutorialStep, 6);
    EXPECT_EQ(g->tutorialArrow->parent(), g->profileEditView);
    EXPECT_EQ(g->tutorialArrow->rotation(), 180);
    // The cross, the save, the photo and character 2 are all pressed at step 6. The checks below
    // show that none of them moves the step, raises the alert, changes the pick or calls Java.
    for (int tag : {0, 2, 3, 12}) press(g, &Game::profileEditCallback, tag);
    EXPECT_EQ(g->tutorialStep, 6);
    EXPECT_TRUE(g->profileEditView->isVisible());
    EXPECT_FALSE(g->alertCover->isVisible());
    EXPECT_EQ(g->profileCharacter, 0);
    EXPECT_THAT(java.methods(), Not(Contains("showImagePicker")));

    type(g, "b");
    EXPECT_EQ(g->tutorialStep, 7);
    press(g, &Game::profileEditCallback, 2);
    EXPECT_EQ(g->tutorialStep, 6);  // one byte: the alert, and the arrow back on the plate
    EXPECT_TRUE(g->alertView->isVisible());
    EXPECT_EQ(g->tutorialArrow->parent(), g->profileEditView);
    // Closes the alert through its own button, so that the editor is free again for the second
    // try.
    g->alertCallback(g->alertViewParts.okButton);

    type(g, "Cake Shop");
    press(g, &Game::profileEditCallback, 2);
    EXPECT_EQ(g->tutorialStep, 8);
    EXPECT_EQ(g->profileView, nullptr);
    EXPECT_EQ(g->profileEditView, nullptr);
    EXPECT_FALSE(g->popupCover->isVisible());
    EXPECT_EQ(g->cafeNameLabel->string(), "Cake Shop");
    // Neither a sync nor a save text leaves during these steps, although the name has changed.
    EXPECT_THAT(java.methods(), Not(Contains("syncData")));
    EXPECT_THAT(java.methods(), Not(Contains("setData")));
}

// --- The photo ---

TEST_F(ProfileTest, ThePhotoButtonAsksJavaAndTheAnswerComesBackThroughTheTick) {
    testkit::Route small;
    small.body = testkit::jpegBytes(writable, 30, 20);
    server.route("/p_74.jpg", small);
    testkit::Route large;
    large.body = testkit::jpegBytes(writable, 60, 50);
    server.route("/p_150.jpg", large);
    Game* g = start();
    ASSERT_NE(g, nullptr);
    openEditor(g);
    // Picks character 3 first, so that the cancel can be seen to keep it and the photo to reset
    // it.
    press(g, &Game::profileEditCallback, 13);
    // Created after the start, so it holds just the hooks of the photo's way.
    HookLog hooks;

    press(g, &Game::profileEditCallback, 3);
    EXPECT_TRUE(g->alertCover->isVisible());
    // The exact list also shows that opening the editor and picking a character call nothing in
    // Java.
    EXPECT_THAT(java.calls(), ElementsAre(JavaCall{"showImagePicker", "1", false}));
    // Nothing else while the picker is up.
    press(g, &Game::profileEditCallback, 0);
    // alertCover holds back the cross, so the editor is still there when the answer arrives.
    EXPECT_NE(g->profileEditView, nullptr);

    // Kept to show that a cancel leaves the top bar's picture as it was.
    const std::string before = g->profileButton->normalImage()->textureFile();
    testkit::postAnswer("nativeQvmUploadedProfileImgUrl", "cancel");
    stepSeconds(0.6);
    EXPECT_FALSE(g->alertCover->isVisible());
    EXPECT_EQ(g->profileButton->normalImage()->textureFile(), before);
    EXPECT_EQ(g->profileCharacter, 3);

    press(g, &Game::profileEditCallback, 3);
    const std::string url = server.url("/p_74.jpg");
    testkit::postAnswer("nativeQvmUploadedProfileImgUrl", url);
    stepSeconds(0.6);
    EXPECT_FALSE(g->alertCover->isVisible());
    // The two sizes go to different files: the small one to the top bar, the large one to the card
    // and the editor.
    EXPECT_EQ(g->profileButton->normalImage()->textureFile(), photoFile(g->memberId));
    EXPECT_EQ(g->profileViewParts.profileEditPicture->textureFile(),
              photoFile(g->memberId + "_150"));
    // Card and editor share one texture after the upload, as they did when the editor opened.
    EXPECT_EQ(g->profileViewParts.profilePicture->texture(),
              g->profileViewParts.profileEditPicture->texture());
    EXPECT_EQ(g->memberProfileImg, url);
    // The photo takes the place of the picked character, so the pick is cleared.
    EXPECT_EQ(g->profileCharacter, 0);
    // The upload is reported to the quests as "photo" with id 1 and amount 1. Contains is enough
    // here, as other hooks may be in the log.
    EXPECT_THAT(hooks.calls, Contains(HookCall{Hook::kQuestCheck, "photo", 1, 1}));
}

}  // namespace
