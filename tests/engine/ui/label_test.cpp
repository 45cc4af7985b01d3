/*
 * Checks labels and the text fields built on them through the values they report, not through
 * drawn pixels. The first tests use loose objects, while the keyboard test needs a running scene
 * because a field gives up the keyboard when it leaves the scene. Which field holds the keyboard
 * is state shared by all fields, so that test ends with it released.
 */
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include "engine/scene_fixture.h"
#include "engine/ui/text_field.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextAlignment;
using engine::TextField;

TEST(Label, KeepsEveryPropertyForInspection) {
    auto lv = Label::create("Lv.", "NanumGothicEB.ttf", 8.5f);
    EXPECT_STREQ(lv->kind(), "label");
    EXPECT_EQ(lv->string(), "Lv.");
    EXPECT_EQ(lv->fontFile(), "NanumGothicEB.ttf");
    EXPECT_FLOAT_EQ(lv->fontSize(), 8.5f);
    EXPECT_FALSE(lv->hasDimensions());
    EXPECT_EQ(lv->anchorPoint(), engine::Point(0.5f, 0.5f));

    auto box = Label::create("", "NanumGothicEB.ttf", 20, Size(280, 90), TextAlignment::Center);
    box->setString("첫 줄\n둘째 줄\n");
    box->setColor(engine::Color3B(99, 54, 0));
    EXPECT_TRUE(box->hasDimensions());
    EXPECT_EQ(box->dimensions(), Size(280, 90));
    // With dimensions given, the content size is the box itself and does not depend on the text.
    EXPECT_EQ(box->contentSize(), Size(280, 90));
    EXPECT_EQ(box->alignment(), TextAlignment::Center);
    EXPECT_EQ(box->color(), engine::Color3B(99, 54, 0));
    // A trailing newline opens one more, empty line, so two breaks give three entries.
    EXPECT_EQ(box->lines(), (std::vector<std::string>{"첫 줄", "둘째 줄", ""}));
}

TEST(TextField, ShowsThePlaceholderUntilTextIsTyped) {
    auto field = TextField::create("Enter Cafe Name", Size(200, 30), TextAlignment::Left,
                                   "NanumGothicEB.ttf", 30);
    EXPECT_STREQ(field->kind(), "textfield");
    EXPECT_EQ(field->string(), "");
    EXPECT_TRUE(field->isShowingPlaceholder());
    EXPECT_EQ(field->displayedText(), "Enter Cafe Name");

    field->insertText("카페");
    field->insertText("A");
    EXPECT_EQ(field->string(), "카페A");
    EXPECT_EQ(field->displayedText(), "카페A");
    // The first call removes "A", the second the three UTF-8 bytes of one syllable. Removing a
    // single byte would leave broken text.
    field->deleteBackward();
    field->deleteBackward();  // a whole Korean syllable
    EXPECT_EQ(field->string(), "카");
    field->setString("");
    // Deleting from an empty field must do nothing, so the placeholder still shows.
    field->deleteBackward();
    EXPECT_EQ(field->displayedText(), "Enter Cafe Name");

    // Code that knows the field only as a Label must be able to set and read its text too.
    engine::Label* asLabel = field.get();
    asLabel->setString("Shop");
    EXPECT_EQ(asLabel->string(), "Shop");
}

class KeyboardTest : public enginetest::SceneFixture {};

TEST_F(KeyboardTest, OneFieldHoldsTheKeyboardUntilDetachedOrRemoved) {
    auto phone = TextField::create("phone", Size(200, 30), TextAlignment::Left, "f.ttf", 20);
    auto name = TextField::create("name", Size(200, 30), TextAlignment::Left, "f.ttf", 20);
    scene->addChild(phone.get());
    scene->addChild(name.get());
    EXPECT_EQ(TextField::keyboardField(), nullptr);

    phone->attachKeyboard();
    EXPECT_TRUE(phone->isKeyboardAttached());
    name->attachKeyboard();  // the keyboard moves to the other field
    EXPECT_FALSE(phone->isKeyboardAttached());
    EXPECT_EQ(TextField::keyboardField(), name.get());
    phone->detachKeyboard();  // not holding it: no change
    EXPECT_EQ(TextField::keyboardField(), name.get());

    TextField::keyboardField()->insertText("typed by the host");
    EXPECT_EQ(name->string(), "typed by the host");

    // Removal has to give up the keyboard as well, or the shared pointer would go on naming a
    // field that is no longer on screen.
    name->removeFromParent();
    EXPECT_EQ(TextField::keyboardField(), nullptr);

    phone->attachKeyboard();
    phone->detachKeyboard();
    EXPECT_EQ(TextField::keyboardField(), nullptr);
}

}  // namespace
