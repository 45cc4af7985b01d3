// The nodes the in-shop screens share, as the player's shop load leaves them on the three
// layouts that differ: every picture, text, place, depth, tag, scale and size, the callback
// each button reaches with its tag, the expansion arrows by shop size and the backgrounds
// that left the texture cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/color_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/sprite.h"
#include "save/shop_nodes.h"
#include "testkit/image_files.h"
#include "testkit/shop_fixture.h"

namespace {

using ::testing::ElementsAre;

constexpr engine::Color3B kWhite(255, 255, 255);
constexpr engine::Color3B kBrown(99, 54, 0);
constexpr engine::Color3B kHint(88, 40, 0);
// The tag the table expects on nodes whose row gives none. It is checked like any other tag, so a
// node that gains a stray tag fails its row.
constexpr int kNoTag = -1;
// Stands at the front of a look for the folder known only once a game runs. resolved() cuts it off
// by its length, 3, so a longer or shorter marker means changing that number too.
constexpr const char* kWritable = "{w}";

// The backgrounds at the sizes the sample art draws them.
struct Picture {
    // The same path serves twice: the picture is placed under it before the launch, and the
    // texture cache is later asked for it. One entry can back several nodes, as
    // popup_small_bg2.png does for the cook, counter and kiosk popups.
    const char* path;
    int width;
    int height;
};
// Six pictures for eight root nodes, because three popups share the first. A background added to
// the table needs an entry here as well, or its picture is neither placed nor looked for in the
// cache.
constexpr Picture kBackgrounds[] = {
    {"image/ui/popup/popup_small_bg2.png", 600, 470},
    {"image/ui/popup/popup_rebirth.png", 600, 470},
    {"image/ui/etc/edit_bg.png", 250, 180},
    {"image/ui/etc/edit_txt_bg.png", 560, 60},
    {"image/ui/cafe/cafe_collection_bg.png", 420, 150},
    {"image/ui/cafe/popup_achievement.png", 440, 100},
};

// What differs between the layouts.
struct Layout {
    // The screen size given to the launch. Half of it is the expected centre, by integer division,
    // so an odd size would lose half a point.
    int width;
    int height;
    float ui;         // popups and banners
    float font;       // text sizes
    float editPanel;  // the edit panel's scale
    // The collection banner, in points: at 960 wide -90 x 0.5 would leave the top of the
    // 150-high banner on the screen, so it waits at minus half its height.
    float bannerY;
    // Taken about its middle, the 60-high bar at scale 1 has its top edge exactly at 0 when placed
    // at -30 and 30 points lower at -60. Either way it starts out of sight.
    float hintBarY;  // the edit hint bar, in points
};
// Found by GoogleTest through argument-dependent lookup, so it has to stay in Layout's own
// namespace. Without it a failing case would print the parameter as raw bytes.
void PrintTo(const Layout& l, std::ostream* out) {
    *out << l.width << " x " << l.height;
}
// Font and interface scales move independently: the middle layout halves the text while its popups
// stay at full size. A label of base 32 is therefore expected at 32, 16 and 32 on the three rows.
const Layout kLayouts[] = {
    {480, 320, 0.5f, 1.0f, 1.0f, -40, -60},
    {960, 640, 1.0f, 0.5f, 1.0f, -75, -30},
    {1280, 720, 1.0f, 1.0f, 1.2f, -90, -60},
};

// Fixed takes x and y from the row and is the same on every layout. The other values ignore the
// row's x and y, which stay 0 in the table, and work the point out from the layout.
enum class Where { Fixed, ScreenCentre, HintBar, CollectionBanner, AchieveBanner };
// One is for nodes inside an already scaled parent and for those placed on the map at their own
// size. Ui and EditPanel pick a factor from the layout.
enum class Scale { One, Ui, EditPanel };

using NodeOf = engine::Node* (*)(const Game&);

// One row of the table. Rows are filled by position, so the order of the fields is part of the
// table: a field inserted in the middle shifts the values after it. A button row has to spell out
// the label fields, 0 and kWhite, just to reach its pressed picture and callback.
struct Expect {
    const char* what;
    NodeOf parent;
    // The Game field or part that keeps the node; null where none does.
    NodeOf field;
    // A sprite's or button's picture, a label's text; {w} is the writable folder.
    std::string look;
    // Counts from 0 and matters only for rows found by look. The four collection pieces all show
    // the same picture, so they use 0 to 3 to be told apart. Button rows are found by tag and
    // ignore it.
    int nth = 0;  // among the parent's nodes of the same look
    int z = 0;
    int tag = kNoTag;
    // Points are in the parent's coordinates, which is why the contents of a popup keep the same x
    // and y on all layouts while the popup itself moves and scales.
    Where where = Where::Fixed;
    float x = 0;
    float y = 0;
    Scale scale = Scale::One;
    // The node's own flag, not whether it can be seen: the labels of a hidden popup still expect
    // true, and only the popup's own row expects false.
    bool visible = true;
    // Labels: the size before the font scale, the colour.
    float fontBase = 0;
    engine::Color3B colour = kWhite;
    // Buttons: the pressed picture and what the button calls.
    std::string pressed = {};
    // Also decides how the node is found. When set, the row is a button, looked up by tag in its
    // parent's menu; when null, the node is looked up by its picture or text. The word must match
    // the one RecordingGame notes for that callback.
    const char* callback = nullptr;
};

// The Game is itself the parent node here, so its constness has to be cast away to fit NodeOf. The
// accessors below hand out pointers the Game holds, which are not const even through a const Game.
engine::Node* gameLayer(const Game& g) {
    return const_cast<Game*>(&g);
}
engine::Node* mapLayer(const Game& g) {
    return g.mapLayer;
}
// Like the other popup, panel and banner accessors, this fills two columns: the field of the
// popup's own row and the parent of the rows for its contents. They are functions because the
// nodes do not exist yet when the table is built.
engine::Node* cookInfo(const Game& g) {
    return g.cookInfoView;
}
engine::Node* badInfo(const Game& g) {
    return g.badInfoView;
}
engine::Node* counterInfo(const Game& g) {
    return g.counterInfoView;
}
engine::Node* vendingInfo(const Game& g) {
    return g.vendingInfoView;
}
engine::Node* editPanel(const Game& g) {
    return g.editPanel;
}
engine::Node* hintBar(const Game& g) {
    return g.editTextBar;
}
engine::Node* collectionBanner(const Game& g) {
    return g.collectionBanner;
}
engine::Node* achieveBanner(const Game& g) {
    return g.achieveBanner;
}

// English: texts on popup ribbons are 5 smaller.
constexpr float kRibbon = 27;
// A size before the font scale, as in every label row, so these texts are expected at 7.5 on the
// 960 wide layout and at 15 on the other two.
constexpr float kBannerText = 15;
const std::string kSpoiledText =
    "OH MY GOD!!!\nI messed up my recipe!!\nwhat should I do??\n...Shall I just eat them "
    "all????";

// clang-format off
const std::vector<Expect> kNodes = {
    // The four popups, hidden at the screen centre.
    {"cook info", gameLayer, cookInfo, "image/ui/popup/popup_small_bg2.png", 0, 255, kNoTag, Where::ScreenCentre, 0, 0, Scale::Ui, false},
    {"cook info name", cookInfo, [](const Game& g) -> engine::Node* { return g.cookInfoParts.nameLabel; }, "딸기쥬스", 0, 0, kNoTag, Where::Fixed, 290, 435, Scale::One, true, kRibbon, kWhite},
    {"cook time", cookInfo, [](const Game& g) -> engine::Node* { return g.cookInfoParts.cookTimeLabel; }, "00:00:00", 0, 0, kNoTag, Where::Fixed, 290, 100, Scale::One, true, 25, kBrown},
    {"cook dish", cookInfo, [](const Game& g) -> engine::Node* { return g.cookInfoParts.dishPicture; }, "{w}/drink/1_drink_1.png", 0, 0, kNoTag, Where::Fixed, 300, 265},
    {"cook price", cookInfo, [](const Game& g) -> engine::Node* { return g.cookInfoParts.priceLabel; }, "5", 0, 0, kNoTag, Where::Fixed, 375, 0, Scale::One, true, 32, kBrown},
    {"cook throw away", cookInfo, nullptr, "image/en/cooking_bt_info_throw.png", 0, 0, 2, Where::Fixed, 150, 0, Scale::One, true, 0, kWhite, "image/en/cooking_bt_info_throw_on.png", "cookInfo"},
    {"cook instant", cookInfo, nullptr, "image/en/cooking_bt_info_imme.png", 0, 0, 1, Where::Fixed, 420, 0, Scale::One, true, 0, kWhite, "image/en/cooking_bt_info_imme_on.png", "cookInfo"},
    {"cook close", cookInfo, nullptr, "image/ui/popup/bt_close.png", 0, 0, 0, Where::Fixed, 565, 435, Scale::One, true, 0, kWhite, "image/ui/popup/bt_close_on.png", "cookInfo"},

    {"spoiled", gameLayer, badInfo, "image/ui/popup/popup_rebirth.png", 0, 255, kNoTag, Where::ScreenCentre, 0, 0, Scale::Ui, false},
    {"spoiled character", badInfo, nullptr, "image/ui/popup/social_cha_05.png", 0, 0, kNoTag, Where::Fixed, 147, 228},
    {"spoiled message", badInfo, nullptr, kSpoiledText, 0, 0, kNoTag, Where::Fixed, 260, 150, Scale::One, true, 20, kBrown},
    {"spoiled throw away", badInfo, nullptr, "image/en/cooking_bt_info_throw.png", 0, 0, 2, Where::Fixed, 150, 0, Scale::One, true, 0, kWhite, "image/en/cooking_bt_info_throw_on.png", "badInfo"},
    {"spoiled restore", badInfo, nullptr, "image/en/cooking_bt_info_rebirth.png", 0, 0, 1, Where::Fixed, 420, 0, Scale::One, true, 0, kWhite, "image/en/cooking_bt_info_rebirth_on.png", "badInfo"},
    {"spoiled close", badInfo, nullptr, "image/ui/popup/bt_close.png", 0, 0, 0, Where::Fixed, 580, 450, Scale::One, true, 0, kWhite, "image/ui/popup/bt_close_on.png", "badInfo"},
    {"spoiled price", badInfo, [](const Game& g) -> engine::Node* { return g.badInfoParts.badInfoPriceLabel; }, "5", 0, 0, kNoTag, Where::Fixed, 375, 0, Scale::One, true, 32, kBrown},

    {"counter", gameLayer, counterInfo, "image/ui/popup/popup_small_bg2.png", 1, 255, kNoTag, Where::ScreenCentre, 0, 0, Scale::Ui, false},
    {"counter sale", counterInfo, nullptr, "image/en/cooking_bt_info_sell.png", 0, 0, 2, Where::Fixed, 280, 0, Scale::One, true, 0, kWhite, "image/en/cooking_bt_info_sell_on.png", "counterInfo"},
    {"counter close", counterInfo, nullptr, "image/ui/popup/bt_close.png", 0, 0, 0, Where::Fixed, 565, 435, Scale::One, true, 0, kWhite, "image/ui/popup/bt_close_on.png", "counterInfo"},
    {"counter name", counterInfo, [](const Game& g) -> engine::Node* { return g.counterInfoParts.nameLabel; }, "레드러브한입케이크", 0, 0, kNoTag, Where::Fixed, 290, 435, Scale::One, true, kRibbon, kWhite},
    {"counter stock", counterInfo, [](const Game& g) -> engine::Node* { return g.counterInfoParts.stockLabel; }, "50개 남음", 0, 0, kNoTag, Where::Fixed, 290, 140, Scale::One, true, 25, kBrown},
    {"counter profit", counterInfo, [](const Game& g) -> engine::Node* { return g.counterInfoParts.profitLabel; }, "수익: 200", 0, 0, kNoTag, Where::Fixed, 290, 110, Scale::One, true, 25, kBrown},
    {"counter dish", counterInfo, [](const Game& g) -> engine::Node* { return g.counterInfoParts.dishPicture; }, "{w}/drink/1_drink_1.png", 0, 0, kNoTag, Where::Fixed, 300, 265},
    {"counter price", counterInfo, [](const Game& g) -> engine::Node* { return g.counterInfoParts.priceLabel; }, "5", 0, 0, kNoTag, Where::Fixed, 233, 0, Scale::One, true, 32, kBrown},

    {"kiosk", gameLayer, vendingInfo, "image/ui/popup/popup_small_bg2.png", 2, 255, kNoTag, Where::ScreenCentre, 0, 0, Scale::Ui, false},
    {"kiosk instant", vendingInfo, nullptr, "image/en/cooking_bt_info_imme.png", 0, 0, 1, Where::Fixed, 280, 0, Scale::One, true, 0, kWhite, "image/en/cooking_bt_info_imme_on.png", "vendingInfo"},
    {"kiosk close", vendingInfo, nullptr, "image/ui/popup/bt_close.png", 0, 0, 0, Where::Fixed, 565, 435, Scale::One, true, 0, kWhite, "image/ui/popup/bt_close_on.png", "vendingInfo"},
    // The kiosk's name keeps its size in English.
    {"kiosk name", vendingInfo, [](const Game& g) -> engine::Node* { return g.vendingInfoParts.nameLabel; }, "자판기", 0, 0, kNoTag, Where::Fixed, 290, 435, Scale::One, true, 32, kWhite},
    {"kiosk time", vendingInfo, [](const Game& g) -> engine::Node* { return g.vendingInfoParts.vendingTimeLabel; }, "1시간 30분", 0, 0, kNoTag, Where::Fixed, 300, 100, Scale::One, true, 25, kBrown},
    {"kiosk picture", vendingInfo, [](const Game& g) -> engine::Node* { return g.vendingInfoParts.picture; }, "{w}/item/vending/1_vending_1.png", 0, 0, kNoTag, Where::Fixed, 300, 235},
    {"kiosk price", vendingInfo, [](const Game& g) -> engine::Node* { return g.vendingInfoParts.priceLabel; }, "5", 0, 0, kNoTag, Where::Fixed, 230, 0, Scale::One, true, 32, kBrown},

    // Edit mode's nodes: the panel and the cursor on the map, the hint bar below the screen.
    {"edit panel", mapLayer, editPanel, "image/ui/etc/edit_bg.png", 0, 500, kNoTag, Where::Fixed, 1340, 970, Scale::EditPanel, false},
    {"edit rotate", editPanel, [](const Game& g) -> engine::Node* { return g.editPanelParts.rotateButton; }, "image/ui/etc/edit_bt_rotate.png", 0, 0, 1, Where::Fixed, 125, 160, Scale::One, true, 0, kWhite, "image/ui/etc/edit_bt_rotate_on.png", "edit"},
    {"edit ok", editPanel, nullptr, "image/ui/etc/edit_bt_ok.png", 0, 0, 2, Where::Fixed, 230, 160, Scale::One, true, 0, kWhite, "image/ui/etc/edit_bt_ok_on.png", "edit"},
    {"edit store", editPanel, [](const Game& g) -> engine::Node* { return g.editPanelParts.storeButton; }, "image/ui/etc/edit_bt_box.png", 0, 0, 3, Where::Fixed, 200, 38, Scale::One, true, 0, kWhite, "image/ui/etc/edit_bt_box_on.png", "edit"},
    {"edit resell", editPanel, [](const Game& g) -> engine::Node* { return g.editPanelParts.resellButton; }, "image/ui/etc/edit_bt_resell.png", 0, 0, 4, Where::Fixed, 40, 38, Scale::One, true, 0, kWhite, "image/ui/etc/edit_bt_resell_on.png", "edit"},
    {"edit cancel", editPanel, nullptr, "image/ui/etc/edit_bt_cancel.png", 0, 0, 5, Where::Fixed, 15, 160, Scale::One, true, 0, kWhite, "image/ui/etc/edit_bt_cancel_on.png", "edit"},
    {"edit cursor", mapLayer, [](const Game& g) -> engine::Node* { return g.editCursor; }, "image/ui/etc/edit_bottom_1.png", 0, 50, kNoTag, Where::Fixed, 1400, 702, Scale::One, false},
    {"edit hint bar", gameLayer, hintBar, "image/ui/etc/edit_txt_bg.png", 0, 99, kNoTag, Where::HintBar, 0, 0, Scale::Ui},
    {"edit hint", hintBar, nullptr, "Press OK to cancle edit mode.", 0, 0, kNoTag, Where::Fixed, 280, 30, Scale::One, true, 20, kHint},
    {"edit hint ok", hintBar, nullptr, "image/ui/etc/edit_bt_ok.png", 0, 0, 0, Where::Fixed, 510, 30, Scale::One, true, 0, kWhite, "image/ui/etc/edit_bt_ok_on.png", "editMode"},

    // The banners wait below the screen.
    {"collection banner", gameLayer, collectionBanner, "image/ui/cafe/cafe_collection_bg.png", 0, 100, kNoTag, Where::CollectionBanner, 0, 0, Scale::Ui},
    {"collection name", collectionBanner, [](const Game& g) -> engine::Node* { return g.collectionBannerParts.nameLabel; }, "조리기구", 0, 0, kNoTag, Where::Fixed, 210, 128, Scale::One, true, kBannerText, kWhite},
    {"piece 1", collectionBanner, [](const Game& g) -> engine::Node* { return g.collectionBannerParts.collectionBannerPieces[0]; }, "image/collection/coll_small_10008_on.png", 0, 0, kNoTag, Where::Fixed, 76, 62},
    {"piece 2", collectionBanner, [](const Game& g) -> engine::Node* { return g.collectionBannerParts.collectionBannerPieces[1]; }, "image/collection/coll_small_10008_on.png", 1, 0, kNoTag, Where::Fixed, 163, 62},
    {"piece 3", collectionBanner, [](const Game& g) -> engine::Node* { return g.collectionBannerParts.collectionBannerPieces[2]; }, "image/collection/coll_small_10008_on.png", 2, 0, kNoTag, Where::Fixed, 250, 62},
    {"piece 4", collectionBanner, [](const Game& g) -> engine::Node* { return g.collectionBannerParts.collectionBannerPieces[3]; }, "image/collection/coll_small_10008_on.png", 3, 0, kNoTag, Where::Fixed, 337, 62},
    {"count 1", collectionBanner, [](const Game& g) -> engine::Node* { return g.collectionBannerParts.collectionBannerCounts[0]; }, "x1", 0, 0, kNoTag, Where::Fixed, 76, 13, Scale::One, true, 18, kWhite},
    {"count 4", collectionBanner, [](const Game& g) -> engine::Node* { return g.collectionBannerParts.collectionBannerCounts[3]; }, "x1", 3, 0, kNoTag, Where::Fixed, 337, 13, Scale::One, true, 18, kWhite},
    {"achievement banner", gameLayer, achieveBanner, "image/ui/cafe/popup_achievement.png", 0, 610, kNoTag, Where::AchieveBanner, 0, 0, Scale::Ui},
    {"achievement text", achieveBanner, [](const Game& g) -> engine::Node* { return g.achieveBannerParts.textLabel; }, "맛있는데 서비스는 꽝 업적 달성", 0, 0, kNoTag, Where::Fixed, 110, 50, Scale::One, true, kBannerText, kWhite},

    // The expansion arrows of a 6 x 6 shop, at the map layer's own depth.
    {"arrow 1", mapLayer, [](const Game& g) -> engine::Node* { return g.expandButton1; }, "image/ui/cafe/bt_expand_1.png", 0, 0, 1, Where::Fixed, 1100, 770},
    {"arrow 2", mapLayer, [](const Game& g) -> engine::Node* { return g.expandButton2; }, "image/ui/cafe/bt_expand_2.png", 0, 0, 1, Where::Fixed, 1580, 770},
};
// clang-format on

std::string resolved(const Game& g, const std::string& look) {
    // The slash after the marker is kept: "{w}/drink/1_drink_1.png" becomes the writable path
    // followed by "/drink/1_drink_1.png". Label texts pass through here too and come back
    // unchanged unless they begin with the marker.
    return look.starts_with(kWritable) ? g.writeablePath + look.substr(3) : look;
}

// Reduces a node to the one string the table compares: the normal picture for a button, the
// picture file for a sprite, the text for a label. A plain node, or a button without a normal
// picture, gives an empty string.
std::string lookOf(const engine::Node* node) {
    if (auto* button = dynamic_cast<const engine::MenuItemImage*>(node))
        return button->normalImage() ? button->normalImage()->textureFile() : "";
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->textureFile();
    if (auto* label = dynamic_cast<const engine::Label*>(node)) return label->string();
    return "";
}

// The parent's nodes of that look, its menus' buttons among them, in their order.
engine::Node* find(const engine::Node* parent, const std::string& look, int nth) {
    // A menu is never matched itself; its items are compared in its place, one level down. A
    // single counter runs through the whole walk, so matches in menus and among direct children
    // are numbered together.
    for (engine::Node* child : parent->children()) {
        if (dynamic_cast<engine::Menu*>(child)) {
            // The look is tested first, so nth drops only on a match. With nth at 2, two matching
            // nodes take it to 1 and 0 and the third is returned. Swapping the two conditions
            // would count nodes of other looks.
            for (engine::Node* item : child->children())
                if (lookOf(item) == look && nth-- == 0) return item;
        } else if (lookOf(child) == look && nth-- == 0) {
            return child;
        }
    }
    // Also the result when there are some matches but fewer than nth + 1.
    return nullptr;
}

// The first menu among the children settles the answer: when it has no item of that tag the result
// is null and later menus are not tried. The buttons of one parent therefore have to share one
// menu.
engine::MenuItem* buttonOf(const engine::Node* parent, int tag) {
    for (engine::Node* child : parent->children())
        if (dynamic_cast<engine::Menu*>(child))
            return dynamic_cast<engine::MenuItem*>(child->childByTag(tag));
    return nullptr;
}

// On the 1280 x 720 layout a popup is expected at 640, 360 and the hint bar at 640, -60, while a
// Fixed row gives its own x and y untouched.
engine::Point expectedPosition(const Expect& e, const Layout& l) {
    switch (e.where) {
        case Where::ScreenCentre:
            return engine::Point(static_cast<float>(l.width / 2), static_cast<float>(l.height / 2));
        case Where::HintBar:
            return engine::Point(static_cast<float>(l.width / 2), l.hintBarY);
        case Where::CollectionBanner:
            return engine::Point(static_cast<float>(l.width / 2), l.bannerY);
        // One depth does for all layouts: taken about its middle, the 100-high banner reaches up
        // to -5 at full scale and to -30 at half scale, below the screen both times.
        case Where::AchieveBanner:
            return engine::Point(static_cast<float>(l.width / 2), -55);
        case Where::Fixed:
            // Leaves the switch for the return below. With no default label, a compiler that
            // checks enum switches can point out a new Where value that has no case here.
            break;
    }
    return engine::Point(e.x, e.y);
}

// The edit panel has a factor of its own because it does not follow the interface scale: at 480
// wide the popups are at 0.5 and the panel at 1, at 1280 wide the popups are at 1 and the panel at
// 1.2.
float expectedScale(Scale scale, const Layout& l) {
    switch (scale) {
        case Scale::Ui:
            return l.ui;
        case Scale::EditPanel:
            return l.editPanel;
        case Scale::One:
            break;
    }
    return 1;
}

// Records which callback each button reached, and with which tag.
class RecordingGame : public Game {
  public:
    // Filled in the order the callbacks arrive, one entry per call, so a button that fired twice
    // or not at all would show up as a difference in the list.
    std::vector<std::string> calls;

    // These overrides only take a note and do not call the base class, so pressing a button
    // changes nothing in the game and the next button finds the nodes as they were built.
    void cookInfoCallback(engine::Node* s) override { note("cookInfo", s); }
    void badInfoCallback(engine::Node* s) override { note("badInfo", s); }
    void counterInfoCallback(engine::Node* s) override { note("counterInfo", s); }
    void vendingInfoCallback(engine::Node* s) override { note("vendingInfo", s); }
    void editCallback(engine::Node* s) override { note("edit", s); }
    void editModeCallback(engine::Node* s) override { note("editMode", s); }

  private:
    // Writes entries such as "cookInfo 2". The tag is read from the sender the callback was
    // handed, not from the table, so this also shows that the button passes itself along.
    void note(const char* callback, engine::Node* sender) {
        calls.push_back(std::string(callback) + " " + std::to_string(sender->tag()));
    }
};

class ShopNodesTest : public testkit::ShopFixture {
  protected:
    // A void function of its own because the ASSERT macros return without a value and cannot stand
    // in loadedShop, which returns a pointer. A failure leaves this function only; the caller
    // carries on with the test already marked as failed.
    void placeBackgrounds() {
        for (const Picture& p : kBackgrounds)
            ASSERT_TRUE(testkit::placePicture(assets, p.path, p.width, p.height)) << p.path;
    }

    // Places the pictures first, so they are there when the launch and load look for them. Gives
    // null if the launch fails, which callers must check. A load that does not finish is reported
    // but still returns the game. The default size is the layout with the font scale of 0.5, which
    // the tests using it rely on.
    Game* loadedShop(const std::string& answer, int width = 960, int height = 640) {
        placeBackgrounds();
        Game* game = launchWithCatalogue("en", width, height);
        if (!game) return nullptr;
        loadAnswer(game, answer);
        EXPECT_TRUE(game->isShopLoaded);
        return game;
    }
};

class SharedNodeLayoutTest : public ShopNodesTest, public ::testing::WithParamInterface<Layout> {};

// Each layout gets its own loaded shop, and the whole table is walked over that one game. Most
// checks are EXPECT, so one run lists all the differences of a row.
TEST_P(SharedNodeLayoutTest, EveryNodeAsTabled) {
    const Layout& layout = GetParam();
    Game* game = loadedShop("level=1;mapSizeX=6;mapSizeY=6;", layout.width, layout.height);
    ASSERT_NE(game, nullptr);
    // The scales come first because the sizes expected below are computed from them. Were one
    // wrong, row after row would fail without naming the cause.
    ASSERT_FLOAT_EQ(game->uiScale, layout.ui);
    ASSERT_FLOAT_EQ(game->fontScale, layout.font);
    for (const Expect& e : kNodes) {
        // Puts the row's name into every failure raised in this turn of the loop; the checks
        // themselves would otherwise not say which row they belong to.
        SCOPED_TRACE(e.what);
        engine::Node* parent = e.parent(*game);
        ASSERT_NE(parent, nullptr);
        const std::string look = resolved(*game, e.look);
        // A button is the one of its tag in the parent's menu, whatever its picture.
        engine::Node* node = e.callback ? buttonOf(parent, e.tag) : find(parent, look, e.nth);
        // Everything below reads the node, so a missing one ends this layout's run and the rows
        // after it go unchecked.
        ASSERT_NE(node, nullptr) << look;
        // Compares identity, not likeness: the pointer the Game keeps must be the node in the
        // tree. A field pointing at a twin would let later updates go to a node nobody sees.
        if (e.field) {
            EXPECT_EQ(node, e.field(*game));
        }
        // Says something new for buttons, which were found by tag and could carry a wrong picture.
        // Nodes found by look match already.
        EXPECT_EQ(lookOf(node), look);
        // A button sits inside a menu, so its popup is two levels up; other nodes hang directly
        // from their parent.
        EXPECT_EQ(e.callback ? node->parent()->parent() : node->parent(), parent);
        EXPECT_EQ(node->zOrder(), e.z);
        EXPECT_EQ(node->tag(), e.tag);
        const engine::Point at = expectedPosition(e, layout);
        EXPECT_FLOAT_EQ(node->position().x, at.x);
        EXPECT_FLOAT_EQ(node->position().y, at.y);
        EXPECT_FLOAT_EQ(node->scale(), expectedScale(e.scale, layout));
        EXPECT_EQ(node->isVisible(), e.visible);
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            EXPECT_EQ(label->fontFile(), "NanumGothicEB.ttf");
            // The popup names, base 27, come out at 13.5 on the 960 wide layout and at 27 on the
            // other two.
            EXPECT_FLOAT_EQ(label->fontSize(), e.fontBase * layout.font);
            EXPECT_EQ(label->color(), e.colour);
        }
        // Goes by the node's real type, as the label checks do, so a row need not say what kind it
        // is. The pressed picture must exist before its file can be read.
        if (auto* button = dynamic_cast<engine::MenuItemImage*>(node)) {
            ASSERT_NE(button->selectedImage(), nullptr);
            EXPECT_EQ(button->selectedImage()->textureFile(), e.pressed);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SharedNodeLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so this gives "960x640" without the spaces that PrintTo
                             // writes.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Covers what the table has no columns for: box, alignment and anchor of the two texts laid out in
// a box. The numbers hold for the default 960 x 640 shop only.
TEST_F(ShopNodesTest, TheLaidOutTextsKeepTheirBoxesAndAnchors) {
    Game* game = loadedShop("level=1;mapSizeX=6;mapSizeY=6;");
    ASSERT_NE(game, nullptr);
    auto* message = dynamic_cast<engine::Label*>(find(game->badInfoView, kSpoiledText, 0));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->dimensions(), engine::Size(140, 50));  // 280 x 100 at the font scale
    EXPECT_EQ(message->alignment(), engine::TextAlignment::Center);
    // With this anchor the table's 260, 150 is the lower left corner of the message box and not
    // its middle.
    EXPECT_EQ(message->anchorPoint(), engine::Point(0, 0));
    engine::Label* text = game->achieveBannerParts.textLabel;
    EXPECT_EQ(text->dimensions(), engine::Size(300, 30));
    EXPECT_EQ(text->alignment(), engine::TextAlignment::Left);
    // The achievement text hangs from the middle of its left edge, so its 110, 50 is where the
    // line begins, halfway up the box.
    EXPECT_EQ(text->anchorPoint(), engine::Point(0, 0.5f));
}

// Builds the nodes by hand on a RecordingGame, since the overrides have to be in place when the
// buttons fire. A normal game is launched first and stays running beside it.
TEST_F(ShopNodesTest, EachButtonsTagReachesItsCallback) {
    Game* running = launch(960, 640);
    ASSERT_NE(running, nullptr);
    running->unschedule(&Game::UpdateCheckForItem);
    auto game = engine::makeRef<RecordingGame>();
    ASSERT_TRUE(game->init());
    game->unschedule(&Game::UpdateCheckForItem);
    // No shop answer is loaded into this game, so the language, map size and map layer the
    // builders work from are set here, before they are called.
    game->language = "en";
    game->mapSizeX = game->mapSizeY = 6;
    auto map = engine::Sprite::create();
    // The map is owned by the local reference and is not added to the game's tree; the game merely
    // points at it. It must be set before buildEditNodes, which puts the panel and cursor on it.
    game->mapLayer = map.get();
    // These two builders make all the parents that have callback rows: the four popups, the edit
    // panel and the hint bar. Covers, arrows and banners have no such rows and are left out.
    buildObjectInfoPopups(*game);
    buildEditNodes(*game);

    std::vector<std::string> expected;
    for (const Expect& e : kNodes) {
        // The arrows carry a tag but name no callback in the table, so they are passed over here.
        if (!e.callback) continue;
        engine::Node* parent = e.parent(*game);
        ASSERT_NE(parent, nullptr) << e.what;
        engine::MenuItem* button = buttonOf(parent, e.tag);
        ASSERT_NE(button, nullptr) << e.what;
        // Triggers the item directly, without a touch, which is why it works for buttons in popups
        // that are still hidden.
        button->activate();
        expected.push_back(std::string(e.callback) + " " + std::to_string(e.tag));
    }
    EXPECT_EQ(game->calls, expected);
    // Guards against an empty success, since the two lists would also agree if rows had been lost.
    // The sum is 3 cook, 3 spoiled, 2 counter, 2 kiosk, 5 edit and 1 hint bar button.
    EXPECT_EQ(expected.size(), 16u);
    // Cleared before the cleanup so that the game does not reach the map through it. Locals are
    // destroyed in reverse order, so the map goes before the game, and a pointer left here would
    // dangle by then.
    game->mapLayer = nullptr;
    game->cleanup();
}

struct ArrowCase {
    // Tiles along one side; the cases use square shops.
    int size;
    bool shown;
    engine::Point first;
    engine::Point second;
};

class ArrowTest : public ShopNodesTest, public ::testing::WithParamInterface<ArrowCase> {};

// The points are written out because they do not follow one step per tile: from 6 to 9 the arrows
// drop 120, from 9 to 15 another 270. In all four cases both share one height and their x values
// average 1340, as 1100 and 1580 do.
TEST_P(ArrowTest, StandPastTheFloorUntilTheShopIsFull) {
    const ArrowCase& c = GetParam();
    const std::string size = std::to_string(c.size);
    Game* game = loadedShop("level=1;mapSizeX=" + size + ";mapSizeY=" + size + ";");
    ASSERT_NE(game, nullptr);
    for (engine::Sprite* arrow : {game->expandButton1, game->expandButton2}) {
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->parent(), game->mapLayer);
        EXPECT_EQ(arrow->tag(), 1);
        // Size 15 is the last case with arrows and 16 the one without. Full shops hide them
        // instead of removing them, so the parent, tag and position checks apply there as well.
        EXPECT_EQ(arrow->isVisible(), c.shown);
    }
    EXPECT_EQ(game->expandButton1->position(), c.first);
    EXPECT_EQ(game->expandButton2->position(), c.second);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ArrowTest,
                         ::testing::Values(ArrowCase{6, true, {1100, 770}, {1580, 770}},
                                           ArrowCase{9, true, {980, 650}, {1700, 650}},
                                           ArrowCase{15, true, {800, 380}, {1880, 380}},
                                           ArrowCase{16, false, {800, 320}, {1880, 320}}));

TEST_F(ShopNodesTest, BackgroundsLeaveTheCacheAndLiveOnInTheirSprites) {
    Game* game = loadedShop("level=1;mapSizeX=6;mapSizeY=6;");
    ASSERT_NE(game, nullptr);
    // Without this step the check below would run while the cache still holds the pictures.
    stepFrames(1);  // the cache lets go at the end of the frame
    engine::TextureCache& cache = engine::TextureCache::shared();
    for (const Picture& p : kBackgrounds) EXPECT_FALSE(cache.contains(p.path)) << p.path;
    // Eight sprites for the six pictures. Each must still have its texture and a real width, which
    // shows that leaving the cache took nothing away from the sprites that use it.
    for (engine::Sprite* root :
         {game->cookInfoView, game->badInfoView, game->counterInfoView, game->vendingInfoView,
          game->editPanel, game->editTextBar, game->collectionBanner, game->achieveBanner}) {
        ASSERT_NE(root->texture(), nullptr);
        EXPECT_GT(root->contentSize().width, 0) << root->textureFile();
    }
    // Buttons, arrows, pieces and dishes keep theirs.
    for (const char* kept :
         {"image/ui/popup/bt_close.png", "image/ui/cafe/bt_expand_1.png",
          "image/ui/etc/edit_bottom_1.png", "image/collection/coll_small_10008_on.png"})
        EXPECT_TRUE(cache.contains(kept)) << kept;
}

// The load has already built the nodes, so the direct calls below are a second round, which must
// find everything in place and add nothing.
TEST_F(ShopNodesTest, BuiltOnceForTheRun) {
    Game* game = loadedShop("level=1;mapSizeX=6;mapSizeY=6;");
    ASSERT_NE(game, nullptr);
    // Taken before the second round and compared by pointer afterwards, in the same order. This
    // catches a builder that replaces a node, even if the number of children stays the same.
    const std::vector<engine::Node*> first = {
        game->popupCover,    game->alertCover,    game->sellInfoCover,   game->questCover,
        game->cookInfoView,  game->badInfoView,   game->counterInfoView, game->vendingInfoView,
        game->editPanel,     game->editCursor,    game->editTextBar,     game->collectionBanner,
        game->achieveBanner, game->expandButton1, game->expandButton2};
    // The counts catch the opposite case: an extra node added while the field still points at the
    // old one. Two are needed because the edit panel, the cursor and the arrows hang from the map
    // and not from the game.
    const size_t children = game->children().size();
    const size_t mapChildren = game->mapLayer->children().size();
    buildCovers(*game);
    buildExpandArrows(*game);
    buildObjectInfoPopups(*game);
    buildEditNodes(*game);
    buildBanners(*game);
    const std::vector<engine::Node*> again = {
        game->popupCover,    game->alertCover,    game->sellInfoCover,   game->questCover,
        game->cookInfoView,  game->badInfoView,   game->counterInfoView, game->vendingInfoView,
        game->editPanel,     game->editCursor,    game->editTextBar,     game->collectionBanner,
        game->achieveBanner, game->expandButton1, game->expandButton2};
    EXPECT_EQ(again, first);
    EXPECT_EQ(game->children().size(), children);
    EXPECT_EQ(game->mapLayer->children().size(), mapChildren);
}

}  // namespace
