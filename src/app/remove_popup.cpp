// Teardown of the popups built on demand: their nodes leave the scene and the sheets, frames
// and animations their builders loaded leave the caches, so a closed popup costs no memory.
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/ui_rules.h"
#include "engine/animation/animation_cache.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"

namespace {

// The parts of one popup, in the order they go. Every part is held until the teardown
// ends, so a part that a builder nested inside another is still alive when its turn comes.
class Teardown {
  public:
    // Plain parts are only detached. Animated parts also have their actions stopped before
    // anything is detached, and Container parts are emptied just before they are detached. A part
    // has one kind, so an Animated part is not emptied by run().
    enum class Kind { Plain, Animated, Container };

    // Takes the part out of its field; the field is null from here on.
    template <typename T>
    Teardown& part(T*& field, Kind kind = Kind::Plain) {
        // A null field adds nothing, so a popup whose builder left some parts unmade can still be
        // torn down, and the loops in run() need no null checks. The reference is taken before the
        // field is cleared, since the field may be the last handle to the node.
        if (field) parts_.push_back({engine::RefPtr<engine::Node>(field), kind});
        field = nullptr;
        return *this;
    }
    // N is deduced from the array, so a resized array needs no change here. All its elements share
    // one kind, and the array stays in place with null entries.
    template <typename T, size_t N>
    Teardown& parts(T* (&fields)[N], Kind kind = Kind::Plain) {
        for (T*& field : fields) part(field, kind);
        return *this;
    }
    // Taking the pointers by reference lets part() null them. The vector is then emptied as well,
    // so a rebuilt popup starts from size zero instead of appending after null entries. These
    // parts are always Plain.
    template <typename T>
    Teardown& parts(std::vector<T*>& fields) {
        for (T*& field : fields) part(field);
        fields.clear();
        return *this;
    }

    // Stops the animated parts, removes every part, then the emptied root; the root's
    // field is null afterwards.
    template <typename T>
    void run(T*& rootField, bool emptyRootFirst = false) {
        engine::RefPtr<engine::Node> root(rootField);
        // Cleared before any node is touched, so from here on the popup already counts as closed
        // for code that tests the field. The local reference keeps the root usable to the end.
        rootField = nullptr;
        // A pass of its own: every Animated part is stopped before the first node is detached, so
        // none of them is still running actions while the tree is taken apart.
        for (Part& p : parts_)
            if (p.kind == Kind::Animated) p.node->stopAllActions();
        // With emptyRootFirst the parts lose their place in the tree before the loop below reaches
        // them. That works because parts_ still holds a reference to each one.
        if (emptyRootFirst) root->removeAllChildren(true);
        for (Part& p : parts_) {
            if (p.kind == Kind::Container) p.node->removeAllChildren(true);
            p.node->removeFromParent(true);
        }
        // Catches the children that the builder added without keeping them in a field, which no
        // part() call could name.
        root->removeAllChildren(true);
        root->removeFromParent(true);
    }

  private:
    struct Part {
        engine::RefPtr<engine::Node> node;
        Kind kind;
    };
    std::vector<Part> parts_;
};

using Kind = Teardown::Kind;

// Drops one frame by name only; the picture it was cut from stays in the texture cache until
// purgeTexture or purgeSheet is called for it.
void purgeFrame(const std::string& name) {
    engine::SpriteFrameCache::shared().removeSpriteFrameByName(name);
}

void purgeFrames(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) purgeFrame(std::string(name));
}

// "prefix1suffix" to "prefixNsuffix".
void purgeNumberedFrames(std::string_view prefix, int first, int last, std::string_view suffix) {
    for (int i = first; i <= last; ++i)
        purgeFrame(std::string(prefix) + std::to_string(i) + std::string(suffix));
}

void purgeAnimation(const std::string& name) {
    engine::AnimationCache::shared().removeAnimationByName(name);
}

void purgeTexture(std::string_view path) {
    engine::TextureCache::shared().removeTextureForKey(path);
}

// The frames the sheet names, every frame cut from its picture under any name, and the
// picture itself.
void purgeSheet(std::string_view plist, std::string_view picture) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    frames.removeSpriteFramesFromFile(plist);
    if (engine::Texture* texture = engine::TextureCache::shared().textureForKey(picture))
        frames.removeSpriteFramesFromTexture(texture);
    purgeTexture(picture);
}

// The twinkle and light of the gift box and the roulette share one sheet.
void purgeLightSheet() {
    purgeFrames({"twinkle_01.png", "twinkle_02.png"});
    purgeAnimation("twinkle_ani");
    purgeFrame("light_pink01.png");
    purgeSheet("image/ui/popup/light.plist", "image/ui/popup/light.png");
}

}  // namespace

// The id picks the popup. A popup that is not open has a null view, so its case returns before any
// teardown or purge, and a second call for the same id does nothing. Unknown ids are ignored.
void Game::removePopup(int id) {
    switch (id) {
        case 1: {
            if (!playContestGameView) return;
            PlayContestGameViewParts& p = playContestGameViewParts;
            // The temporary Teardown dies at the end of this statement, so its references to the
            // nodes are gone before the cache purges below begin.
            Teardown()
                .part(p.mixAnimation)
                .part(p.twinkle, Kind::Animated)
                .part(p.gauge)
                .parts(p.timeDigits)
                .run(playContestGameView);
            purgeFrames({"mix_twinkle_1.png", "mix_twinkle_2.png"});
            purgeAnimation("mix_twinkle");
            purgeSheet("image/ui/contest/contestLight.plist", "image/ui/contest/contestLight.png");
            purgeNumberedFrames("mix_", 1, 16, ".png");
            // The four animations are gameMixAni_1 to gameMixAni_4. They need their own removal
            // because purgeSheet clears only frames and the picture.
            for (int i = 1; i <= 4; ++i) purgeAnimation("gameMixAni_" + std::to_string(i));
            purgeSheet("image/ui/contest/mixAni.plist", "image/ui/contest/mixAni.png");
            return;
        }
        case 2:
            if (!profileView) return;
            Teardown()
                .part(profileViewParts.profileNode)
                .part(profileViewParts.profilePicture)
                .part(profileViewParts.nameLabel)
                .run(profileView);
            return;
        case 3:
            if (!profileEditView) return;
            // The edit popup keeps its parts in the same struct as the profile popup of case 2,
            // but each case clears only its own fields, so closing one leaves the other's pointers
            // intact.
            Teardown()
                .part(profileViewParts.profileEditPicture)
                .part(profileViewParts.cafeNameField)
                .run(profileEditView);
            return;
        case 4: {
            if (!contestResultView) return;
            ContestResultViewParts& p = contestResultViewParts;
            Teardown()
                .part(p.giftBox, Kind::Animated)
                .part(p.backLight, Kind::Animated)
                .part(p.twinkle, Kind::Animated)
                .part(p.prizeList)
                .part(p.openButton)
                .part(p.closeButton)
                .run(contestResultView);
            // Purges the sheet shared with the roulette of case 8; the frames and animations that
            // belong to the gift box alone follow.
            purgeLightSheet();
            purgeFrames({"contest_gift_boxbacklight_01.png", "contest_gift_boxbacklight_02.png"});
            purgeAnimation("box_back_red_light");
            purgeNumberedFrames("contest_gift_cloud_0", 1, 4, ".png");
            purgeAnimation("gift_cloud");
            purgeNumberedFrames("contest_gift_box_0", 1, 4, ".png");
            purgeAnimation("contest_box_ani");
            return;
        }
        case 5:
            // No fields point into this popup, so emptying and detaching the root is the whole
            // teardown.
            if (failContestView) Teardown().run(failContestView);
            return;
        case 6:
            if (playGameMainView) Teardown().run(playGameMainView);
            return;
        case 7: {
            if (!employView) return;
            EmployViewParts& p = employViewParts;
            Teardown()
                .part(p.pagePicture)
                .parts(p.hireButtons)
                .parts(p.currencyIcons)
                .parts(p.priceLabels)
                .parts(p.arrows)
                .parts(p.pageDots)
                .run(employView);
            return;
        }
        case 8: {
            if (!lottoView) return;
            LottoViewParts& p = lottoViewParts;
            Teardown()
                .part(p.machine, Kind::Animated)
                .part(p.board, Kind::Animated)
                .part(p.twinkle, Kind::Animated)
                .part(p.light, Kind::Animated)
                .part(p.question, Kind::Animated)
                .part(p.prize, Kind::Animated)
                .part(lottoViewParts.lottoCoinLabel)
                .part(lottoViewParts.lottoCashLabel)
                .part(p.congratulationLabel, Kind::Animated)
                .part(p.amountLabel, Kind::Animated)
                .part(p.receivedLabel, Kind::Animated)
                .part(p.closeButton)
                .part(p.startButton)
                .run(lottoView);
            purgeLightSheet();
            purgeFrames({"roulette_light_01.png", "roulette_light_02.png"});
            purgeAnimation("lotto_machine");
            purgeFrames({"roulette_q_01.png", "roulette_q_02.png"});
            purgeAnimation("lotto_question");
            purgeFrames({"roulette_item_01.png", "roulette_item_02.png", "roulette_item_03.png",
                         "roulette_pin.png", "roulette_star.png", "roulette_board.png"});
            purgeSheet("image/ui/popup/roulette.plist", "image/ui/popup/roulette.png");
            return;
        }
        case 9:
            if (!levelUpView) return;
            Teardown().part(levelUpViewParts.levelUpEffect, Kind::Animated).run(levelUpView);
            return;
        case 10: {
            if (!promotionView) return;
            Teardown()
                .parts(promotionViewParts.promotionCooks, Kind::Animated)
                .parts(promotionViewParts.timeDigits)
                .run(promotionView);
            // For cook 1 this drops character1_1.png to character1_10.png with contestMakeAni_1,
            // then character1_11.png and character1_12.png with contestMakeCompleteAni_1.
            for (int cook = 1; cook <= 3; ++cook) {
                const std::string frame = "character" + std::to_string(cook) + "_";
                purgeNumberedFrames(frame, 1, 10, ".png");
                purgeAnimation("contestMakeAni_" + std::to_string(cook));
                purgeNumberedFrames(frame, 11, 12, ".png");
                purgeAnimation("contestMakeCompleteAni_" + std::to_string(cook));
            }
            // The builder loads one sheet or three, by the width.
            if (isSmallScreen(screenWidth)) {
                purgeSheet("image/ui/contest/contestAni_320.plist",
                           "image/ui/contest/contestAni_320.png");
            } else {
                for (int sheet = 1; sheet <= 3; ++sheet) {
                    const std::string base = "image/ui/contest/contestAni" + std::to_string(sheet);
                    purgeSheet(base + ".plist", base + ".png");
                }
            }
            return;
        }
        case 11: {
            if (!masteryView) return;
            MasteryViewParts& p = masteryViewParts;
            // A named Teardown lets the loops below add parts across several statements; nothing
            // is detached until run().
            Teardown t;
            t.parts(p.tabButtons).parts(p.arrows).part(p.logo).parts(p.header).part(p.pageLabel);
            t.parts(p.pageDots);
            // Within each row the pieces are added before the row node itself, so they are
            // detached from it first. The recipe rows below follow the same order.
            for (int row = 0; row < MasteryViewParts::kRows; ++row)
                t.parts(p.achieveRowParts[row]).part(p.achieveRows[row]);
            for (int row = 0; row < MasteryViewParts::kRows; ++row)
                t.parts(p.recipeRowParts[row]).part(p.recipeRows[row]);
            t.run(masteryView);
            purgeTexture("image/ui/achieve/mastery_rogo.png");
            purgeTexture("image/ui/achieve/achi_rogo.png");
            return;
        }
        case 12:
            if (!friendLoadingView) return;
            // The true argument empties the root before the tip label is handled on its own.
            Teardown()
                .part(friendLoadingViewParts.friendLoadingTipLabel)
                .run(friendLoadingView, true);
            return;
        case 13: {
            if (!contestView) return;
            ContestViewParts& p = contestViewParts;
            // contentLayer is a Container, so whatever was placed on it goes with it, without a
            // field for each child.
            Teardown()
                .part(p.heartBar)
                .part(p.heartLabel)
                .part(contestViewParts.contestCoinLabel)
                .part(p.contentLayer, Kind::Container)
                .parts(p.standbyLabels)
                .parts(p.contestButtons)
                .run(contestView);
            return;
        }
        case 14:
            if (contestInfoView) Teardown().run(contestInfoView);
            return;
        case 15: {
            if (!settingView) return;
            SettingViewParts& p = settingViewParts;
            // creditView sits outside SettingViewParts but closes together with the settings
            // popup. When it is null, part() skips it.
            Teardown()
                .parts(p.tabButtons)
                .parts(p.helpArrows)
                .part(p.helpPicture, Kind::Container)
                .parts(p.helpPageDots)
                .part(creditView, Kind::Container)
                .parts(p.switches)
                .run(settingView);
            return;
        }
        default:
            return;
    }
}
