// The shop a player without a save starts in: a 6 x 6 floor with an oven, a coffee
// machine, two counters, two tables and chairs and the chef, the tutorial at its start.
#pragma once

#include <string_view>

// clang-format off
inline constexpr std::string_view kNewPlayerText =
    "level=1;exp=0;"
    "mapSizeX=6;mapSizeY=6;"
    "action=20;actionLimit=10;actionTime=180;"
    "coin=30000;cash=5;"
    "profileID=0;"
    "tutorialStep=1;"
    "foodPoint=30;decoPoint=30;"
    "door=1:130000;"
    "wallX=0:70002;wallX=1:70002;wallX=2:70002;wallX=3:70002;wallX=4:70002;wallX=5:70002;"
    "wallY=0:70002;wallY=1:70002;wallY=2:70002;wallY=3:70002;wallY=4:70002;wallY=5:70002;"
    "floor=0:0:100003;floor=1:0:100003;floor=2:0:100003;floor=3:0:100003;floor=4:0:100003;floor=5:0:100003;"
    "floor=0:1:100003;floor=1:1:100003;floor=2:1:100003;floor=3:1:100003;floor=4:1:100003;floor=5:1:100003;"
    "floor=0:2:100003;floor=1:2:100003;floor=2:2:100003;floor=3:2:100003;floor=4:2:100003;floor=5:2:100003;"
    "floor=0:3:100003;floor=1:3:100003;floor=2:3:100003;floor=3:3:100003;floor=4:3:100003;floor=5:3:100003;"
    "floor=0:4:100003;floor=1:4:100003;floor=2:4:100003;floor=3:4:100003;floor=4:4:100003;floor=5:4:100003;"
    "floor=0:5:100003;floor=1:5:100003;floor=2:5:100003;floor=3:5:100003;floor=4:5:100003;floor=5:5:100003;"
    "box=5:0:30000:2:0:0:0:0:1;"
    "box=4:0:60000:2:0:0:0:0:2;"
    "box=3:0:40001:2:0:0:0:0:0;"
    "box=2:0:40001:2:0:0:0:0:0;"
    "box=2:2:20001:2:0:0:0:0;"
    "box=3:2:20001:2:0:0:0:0;"
    "box=2:3:10001:2:0:0:0:0;"
    "box=3:3:10001:2:0:0:0:0;"
    "character=0:1;"
    "storageEnable=10;"
    "contest=0:0:1:0;contest=1:0:1:0;contest=2:0:1:0;contest=3:0:1:0;"
    "achieveData=0:0:0:0:0:0:0:0:0:0:0:0:0:0:0;"
    "questList=0:1:2:3;"
    "questStatus=0:0:0:0;sub1_Goal=0:0:0:0;sub2_Goal=0:0:0:0;sub3_Goal=0:0:0:0;repeatCnt=0:0:0:0;"
    "defense=0;"
    "totalSeq=2;";
// clang-format on
