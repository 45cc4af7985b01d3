// One quest with up to three goals.
#pragma once

#include <string>

#include "engine/base/ref.h"

// Holds the fixed description of a quest: its texts, its goals and its rewards, all set once by
// the constructor and left public. The goals are three separate groups of fields rather than an
// array, so code that handles a goal has to name each group. Members are initialised in the order
// they are declared, which is why the initialiser list follows the declarations and not the
// arguments.
class Quest : public engine::Ref {
  public:
    // Each goal's image is declared before its count, and the Topaz before the
    // experience; the arguments keep the catalogue's order.
    Quest(int id, int level, std::string title, std::string icon, int portrait,
          std::string introText, std::string doneText, std::string goal1Key, int goal1Target,
          std::string goal1Label, int goal1Count, std::string goal1Image, std::string goal2Key,
          int goal2Target, std::string goal2Label, int goal2Count, std::string goal2Image,
          std::string goal3Key, int goal3Target, std::string goal3Label, int goal3Count,
          std::string goal3Image, int coin, int exp, int topaz, int instantPrice)
        : id(id),
          level(level),
          title(std::move(title)),
          icon(std::move(icon)),
          portrait(portrait),
          introText(std::move(introText)),
          doneText(std::move(doneText)),
          goal1Key(std::move(goal1Key)),
          goal1Target(goal1Target),
          goal1Label(std::move(goal1Label)),
          goal1Image(std::move(goal1Image)),
          goal1Count(goal1Count),
          goal2Key(std::move(goal2Key)),
          goal2Target(goal2Target),
          goal2Label(std::move(goal2Label)),
          goal2Image(std::move(goal2Image)),
          goal2Count(goal2Count),
          goal3Key(std::move(goal3Key)),
          goal3Target(goal3Target),
          goal3Label(std::move(goal3Label)),
          goal3Image(std::move(goal3Image)),
          goal3Count(goal3Count),
          coin(coin),
          topaz(topaz),
          exp(exp),
          instantPrice(instantPrice) {}
    ~Quest() override = default;

    int id;
    int level;
    std::string title;
    // A picture name that initQuestCatalogue derives from portrait, so the two must agree.
    std::string icon;
    int portrait;
    std::string introText;
    std::string doneText;
    std::string goal1Key;  // "" = no goal
    // May be 0 in a goal that exists, so test the key to find out whether there is one.
    int goal1Target;
    std::string goal1Label;
    std::string goal1Image;
    int goal1Count;
    std::string goal2Key;
    int goal2Target;
    std::string goal2Label;
    std::string goal2Image;
    int goal2Count;
    std::string goal3Key;
    int goal3Target;
    std::string goal3Label;
    std::string goal3Image;
    int goal3Count;
    // The argument order is coin, exp, topaz. All three are ints, so a call that swaps them still
    // compiles.
    int coin;
    int topaz;
    int exp;
    int instantPrice;
};
