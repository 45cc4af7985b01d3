// Every screen text that exists in both languages: key, English, Korean.
// The bytes are the shown texts, odd spellings and trailing blanks included.
#include "data/text_table.h"

#include <array>
#include <string>

#include "app/game.h"
#include "data/text.h"

namespace {

// Holds the screen texts in English and Korean as compile-time constants and hands them out in two
// ways: as read-only views over the static tables, and as a list of Text objects kept by Game.
// Both start from the same rows in the same order, so an edit to a row reaches both. A second,
// smaller table describes the rows that have values filled in, and is tied to the first only by an
// equal key string. The numbers in the comments count from 1, so row 79 sits at index 78. A new
// row needs the count raised, since one initialiser too many does not compile.
constexpr std::array<TextRow, 189> kTextRows = {{
    // 1
    {"Lily", "Lily", "릴리"},
    {"Tamber Lodge", "Tamber Lodge", "탬버로지"},
    {"Profile", "Profile", "프로필"},
    {"Lodge Name", "Lodge Name", "가게 이름"},
    {"Edit", "Edit", "편집"},
    {"Food rate", "Food rate", "음식 평점"},
    {"Customer rate", "Customer rate", "손님 평점"},
    {"Store", "Store", "스토어"},
    {"Topaz package", "Topaz x20", "토파즈 20개"},
    {"Topaz bowl", "Topaz x55", "토파즈 55개"},
    // 11
    {"Topaz pocket", "Topaz x120", "토파즈 120개"},
    {"Pockefull of Topaz", "Topaz x375", "토파즈 375개"},
    {"Topaz chest", "Topaz x650", "토파즈 650개"},
    {"Golden chest", "Topaz x1500", "토파즈 1500개"},
    {"Coin package", "Coin package", "코인묶음"},
    {"Coin bowl", "Coin bowl", "코인 한 그릇"},
    {"Coin pocket", "Coin pocket", "꾹꾹 담은 코인 주머니"},
    {"Pocketfull of coin", "Pocketfull of coin", "넘치는코인주머니"},
    {"Coin chest", "Coin chest", "원목상자 코인 가득"},
    {"Coin in a shiny box", "Coin in a shiny box", "반짝이는 상자속 코인"},
    // 21
    {"Heart package", "Heart package", "하트묶음"},
    {"Heart bowl", "Heart bowl", "하트 한 그릇"},
    {"Heart pocket", "Heart pocket", "꾹꾹 담은 하트 주머니"},
    {"Pocketfull of heart", "Pocketfull of heart", "넘치는하트주머니"},
    {"Heart chest", "Heart chest", "원목상자 하트한가득"},
    {"Heart in a shiny box", "Heart in a shiny box", "반짝이는 상자속 하트"},
    {"Theif alert ticket X1", "Theif alert ticket x1", "훔치기방어권 1회권"},
    {"Theif alert ticket X6", "Theif alert ticket x6", "훔치기방어권 6회권"},
    {"Theif alert ticket X12", "Theif alert ticket x12", "훔치기방어권 12회권"},
    {"Theif alert ticket X24", "Theif alert ticket x24", "훔치기방어권 24회권"},
    // 31
    {"Theif alert ticket X65", "Theif alert ticket x65", "훔치기방어권 65회권"},
    {"Theif alert ticket X140", "Theif alert ticket x140", "훔치기방어권 140회권"},
    {"contest_info", "▶ coins and a heart will be consumed to join the contest",
     "▶ 참가 시 코인과 하트가 소모됩니다."},
    {"you have recieved", "you have recieved", "를 획득하였습니다."},
    {"Congratulation", "Congratulation.", "축하합니다."},
    {"coin", "coins", "코인"},
    {"heart", "hearts", "하트"},
    {"Topaz", "Topaz", "토파즈"},
    {"Charge", "Charge", "비용"},
    {"Profit", "Profit", "수익"},
    // 41
    {"Exp", "Exp", "경험치"},
    {"Beginner", "Beginner", "초급"},
    {"Intermediated", "Interme\n-diated", "중급"},
    {"Expert", "Expert", "고급"},
    {"Master", "Master", "달인"},
    {"Re-sale", "Re-sale", "되팔기"},
    {"You can stock\nyour items", "You can stock\nyour items", "아이템을 보관\n할 수 있습니다."},
    {"The event box is empty", "The event box is empty", "이벤트함이 비어있습니다."},
    {"On Serving", "On Serving", "서빙 중"},
    {"On Vacation", "Day Off", "휴가 중"},
    // 51
    {"Send vacation", "Send vacation", "휴가 보내기"},
    {"Press OK to cancle edit mode", "Press OK to cancle edit mode.",
     "수정모드를 취소하려면 오른쪽 확인 버튼을 누르세요."},
    {"Option/Help", "Option / Help", "옵션 / 도움말"},
    {"Heart recharge", "recharge Heart", "하트충전"},
    {"Coins have been recharged", "Coins have been recharged", "코인이 충전되었습니다."},
    {"You are out of topaz! Would you like to recharge?",
     "You are out of topaz!\nWould you like to recharge?",
     "토파즈가 부족합니다.\n토파즈를 받으세요!"},
    {"Topazs have been recharged", "Topazs have been recharged", "토파즈가 충전되었습니다."},
    {"Hearts have been recharged", "Hearts have been recharged", "하트가 충전되었습니다."},
    {"Storage", "Storage", "보관함"},
    {"Your storage is full. Please empty your storage",
     "Your storage is full.\nPlease empty your storage",
     "보관함이 꽉찼습니다.\n보관함을 비워주세요."},
    // 61
    {"Would you like to purchase more storage?", "Would you like to purchase more storage?",
     "보관함을 구매하시겠습니까?"},
    {"Join immediately?", "Join immediately?", "바로 참가하시겠습니까?"},
    {"1등", "1st", "1등"},
    {"2등", "2nd", "2등"},
    {"3등", "3rd", "3등"},
    {"4등", "4th", "4등"},
    {"5등", "5th", "5등"},
    {"Sorry! Challange again next time!", "Sorry!\nChallange again\nnext time!",
     "아쉬워요!\n다음에 다시\n도전하세요!"},
    {"Amout of heat +1", "Amout of heat +1", "하트 수 +1"},
    {"Cooking equipment +1", "Cooking equipment +1", "조리기구 +1"},
    // 71
    {"Left", " Left", "개 남음"},
    {"Expand\nstep by step", "Expand\nstep by step", "순서대로\n확장해주세요"},
    {"min", "min", "분"},
    {"hr", "hr", "시간"},
    {"sec", "sec", "초"},
    {"%s did not accept. Worried something might happen.",
     "%s did not accept.\nWorried something might happen.",
     "%s님께서\napply를 받지 못했어요.\n무슨일이 생긴건 아닌지 걱정이네요~"},
    {"is currently doing a part-time job", " is currently\ndoing a part-time job",
     "님이\n알바 중입니다."},
    {"Check the event box", "Check the event box", "이벤트함을 확인하세요"},
    {"send_present_message", "Send %i Topaz \nto %s. \nDo you want to purchase \nfor %s%s coins?",
     "%s님께\n 토파즈 %i개를 \n선물로 보냅니다. \n%s%s\n 구매 하시겠습니까?"},
    {"You have received a gift. Shall we dance?", "You have received a gift. Shall we dance?",
     "선물을 받았어요. 춤이라도 출까요?"},
    // 81
    {"The gift has been delivered safely", "The gift has been delivered safely",
     "선물이 무사히 전달되었습니다"},
    {"Gift has arrived! Check the event box", "Gift has arrived! Check the event box",
     "선물이 도착했어요! 이벤트함을 확인하세요"},
    {"Other friend has just request a part time job",
     "Other friend has just\nrequest a part time job!", "다른 친구가 방금\n알바를 신청했어요!"},
    {"Need more shelf. add more shelf. Instant sale is allowed to sell all foods on the shelf",
     "Need more shelf.\nadd more shelf.\nInstant sale is allowed to\nsell all foods on the shelf",
     "진열대가 부족합니다.\n진열대를 추가하십시오.\n진열된 음식을\n즉시 팔 수도 있습니다"},
    {"steal_limit_message", "I'm totally stuffed!\nCan't take any more.... hua..",
     "배가 터질 것 같아요!\n더는 못 먹겠어요.... 후아.."},
    {"social_steal_message",
     "Yippee! My favourite foods\nare all over!!\nWouldn't know\nif I just taste one. Yummy!",
     "와! 내가 좋아하는 음식이\n잔뜩 있어요!!\n하나쯤 맛봐도\n모르겠죠? 냠냠!"},
    {"steal_success_message", "It was the best food. I've ever had!",
     "지금까지 먹어본 음식 중 최고였어요!"},
    {"steal_defense_message",
     "A theif alert ticket!!\nCan't I just taste one? T.T\nI will do the exact same "
     "and\nnobody will taste single cake in my shop!",
     "훔치기방어권이라니!!\n하나도 못 먹는 거예요? T.T\n나도 똑같이 해서\n우리 가게 케이크는 "
     "아무도 못 먹게 할 거예요!"},
    {"social_restore_message",
     "Hello? Anybody here?\nWhere is everybody else ?\nThe food is all rotten!\nWell let me "
     "see if I can do something for this.",
     "계세요? 아무도 없나요?\n다들 어디 갔죠?\n음식이 다 상했어요!\n제가 한번 살려 볼게요."},
    {"restore_success_message", "My friend would be really\nhappy to see this. Haha~",
     "친구가 이걸 보면\n정말 기뻐하겠죠? 하하~"},
    // 91
    {"restore_login_message",
     "Oh the owner is here!\nHe is making new recipe!\nMeans..I wouldn't\nhave to help him!",
     "앗, 주인이 와 있네요!\n새 요리를 만들고 있어요!\n그렇다면..제가\n도와줄 필요는 없겠네요!"},
    {"restore_limit_message", "Whoa!\nI can't take it anymore\nI'm sorry~",
     "으악!\n더 이상은 못 하겠어요\n미안해요~"},
    {"steal_login_message", "What?\nThe owner is here??\nR..Run!!!",
     "뭐라고요?\n주인이 와 있다고요??\n도..도망가자!!!"},
    {"Customer increase", "Customer increase", "손님 증가"},
    {"preserve food", "preserve food", "음식 보존"},
    {"promotion test", "promotion test", "승급시험"},
    {"you have passed the promotion test", "you have passed \nthe promotion test",
     "승급시험에 \n합격하셨습니다"},
    {"Recharge failed ! Please try again later!", "Recharge failed ! Please try again later!",
     "충전에 실패했습니다! 잠시 후 다시 시도해 주세요!"},
    {"You have recieved topazs", "You have recieved topazs", "토파즈를 받았습니다"},
    {"You have recieved coins", "You have recieved coins", "코인을 받았습니다"},
    // 101
    {"Friend has been added", "Friend has been added", "친구가 추가되었습니다"},
    {"Stand by duration", "Stand by duration", "참가대기시간"},
    {"Insufficient hearts", "Insufficient hearts", "하트부족"},
    {"Insufficient_hearts_info",
     "You are out of heart.\nHeart can be recharged every 3minutes.\nPurchase more hearts\nfor "
     "faster gameplay ",
     "하트가 부족합니다.\n하트는 매 3분 마다 자동으로\n추가됩니다.빠른 진행을 위해\n충전을 "
     "하세요."},
    {"Your food has been stolen! Check the news and find out the thief!",
     "\nYour food has been stolen!\nCheck the news\nand find out the thief!",
     "요리가\n사라졌어요.\n누가 범인인지 뉴스에서\n확인해 보세요!"},
    {"Food stolen incident", "Food stolen incident", "요리도난사건"},
    {"Already applied for a part time job", "Already applied for a part time job",
     "이미 알바를 신청했습니다"},
    {"Part-time job applied", "Apply", "알바신청"},
    {"Part-time job completed", "Complete", "알바완료"},
    {"has been completed a part-time job", "has been completed a part-time job",
     "님이 알바를 완료했습니다"},
    // 111
    {"Instand participation may cost a cash. Will you proceed?",
     "Instand participation\nmay cost a cash.\n\nWill you proceed?",
     "즉시참가시\n토파즈가 소모됩니다.\n\n즉시 참가 하시겠습니까??"},
    {"Join Contest", "Join Contest", "대회 참가"},
    {"Insufficient Coins", "Insufficient Coins", "코인부족"},
    {"You are out of coin. Purchase more coins",
     "You are out of coin.\nPurchase more coins\nfor faster gameplay.",
     "코인이 부족합니다.\n빠른 진행을 위해\n충전을 하세요"},
    {"The name is too long or short.", "The name is too long or short.",
     "이름이 너무 길거나 짧습니다."},
    {"Cafe Name", "Cafe Name", "가게 이름"},
    {"Applied Vending machine cannot be stored in storage.",
     "Applied Vending machine\ncannot be stored in storage.",
     "알바중인 가판대는 보관할 수 없습니다"},
    {"Unable to sell vending machine when part-time job is in progress",
     "Unable to sell vending machine\nwhen part-time job is in progress",
     "알바중인 자판기는 되팔기 할 수 없습니다."},
    {"Congratulation! We are counting on you!", "Congratulation!\nWe are counting on you!",
     "축하합니다!\n앞으로도 기대할게요!"},
    {"You need more practise!", "You need more practise!", "연습이 더 필요해요!"},
    // 121
    {"You need to practise harder to get a rank!", "You need to practise harder to get a rank!",
     "순위에 들려면 더 열심히 연습해야 해요!"},
    {"Practise harder and get a first prize in the contest!",
     "Practise harder\nand get a first prize\nin the contest!",
     "더 열심히 연습해서\n대회에서 1등을\n차지하세요!"},
    {"Cooking equipment restriction", "Restricted Equipment", "조리기구 제한"},
    {"restriction_info",
     "You are using\nmaximum item capacity.\nyou must keep your item\nin the storage to buy more "
     "items.",
     "현재 레벨에서 가능한 최대 숫자의\n아이템을 사용중이예요.\n아이템을 보관함에 보관 후\n추가 "
     "구매 할 수 있어요"},
    {"Serving Counter is Full", "Serving Counter is Full!", "진열대 제한"},
    {"Gift sending fail", "Gift sending fail", "선물 보내기 실패"},
    {"You have failed to send a gift. Please try again later.",
     "You have failed to send a gift.\nPlease try again later.",
     "선물 보내기에 실패했습니다.\n잠시 후 다시 시도해 주세요."},
    {"Quantity up is activated", "Quantity up is activated", "수량증가 옵션 적용중 입니다."},
    {"Time diminish", "Time diminish", "시간감소"},
    {"Exp increase", "Exp increase", "경험치증가"},
    // 131
    {"The food will be disappear if it is moved to a storage, during cooking",
     "The food will be disappear if it is moved to a storage, during cooking",
     "요리 중에 보관함으로 옮기면 음식이 사라집니다"},
    {"Quantity increase", "Quantity increase", "수량증가"},
    {"Quest", "Quest", "퀘스트"},
    {"Currently serving", "Currently serving.", "서빙 중입니다."},
    // The blank between "you" and "the basics" is a no-break space.
    {"tutorial_message",
     "I am waiting for you here, Welcome to Tamber Lodge.\nI am a training manager of Tamber "
     "Lodge,\nand I'll teach you\xC2\xA0"
     "the basics. Let's get it started!",
     "기다리고 있었어요. 이곳이 바로 탬버로지랍니다.\n퀘스트를 통해 운영하는 방법을 "
     "알아보려고해요.\n준비되셨죠? 시작할께요."},
    {"Not enough of Topaz", "Not enough topaz", "토파즈부족"},
    {"You need more Topaz. Get topaz in the store right now!",
     "You need more Topaz. Get topaz in the store right now!",
     "토파즈가 더 필요해요. 지금 바로 스토어에서 토파즈를 받으세요!"},
    {"Acheivements", "Acheivements", "업적"},
    {"Mastery", "Mastery", "숙련도"},
    {"Restricted Utensils", "Restricted Utensils", "조리도구 제한"},
    // 141
    {"Part-time job can be re-applied after the coin has been collected from the kiosk",
     "Part-time job can be re-applied after the coin has been collected from the kiosk",
     "가판대에서 코인을 수거한 후에 알바를 다시 신청할 수 있습니다"},
    {"Accept part-time job", "Accept", "수락"},
    {"requested_message", "%s has\nrequested %s\nfor a part-time job.",
     "%s님이\n%s에\n알바를 신청하셨습니다."},
    {"On duty", "On duty", "근무 중"},
    {"Do you want to request for a part-time job?", "Do you want to request\nfor a part-time job?",
     "알바를\n신청하시겠습니까?"},
    {"login_message_1",
     "Search your friends currently playing the tamber lodge!\nYou can find them just by "
     "entering the cellphone number ",
     "이미 게임을 즐기고 있는 친구들을 찾아보세요!\n휴대폰 번호를 넣으면 친구들을 찾을 수 "
     "있어요."},
    {"login_message_2",
     "(On the first log-in, your address book information will be collected to the server to "
     "find your friends)",
     "(첫 로그인시 친구 추천을 위해 주소록 정보가 수집됩니다.)"},
    {"Enter cellphone number", "Enter cellphone number", "휴대폰 번호 넣기"},
    {"Welcome", "Welcome %s", "%s님 환영합니다!"},
    {"The kiosk is currently occupied", "The kiosk is currently occupied",
     "신청 대기중인 가판대입니다."},
    // 151
    {"Do you want to buy more coins?", "Do you want to recharge coins?",
     "코인을 충전하시겠습니까?"},
    {"Do you want to recharge\n %i topaz?\n %s%s coins \nwill be consumed.",
     "Do you want to recharge\n %i topaz?\n %s%s coins \nwill be consumed.",
     "토파즈 %i개를 \n구입하시겠습니까? \n구입 시 %s%s \n필요합니다."},
    {"Do you want to buy more hearts?", "Do you want to recharge hearts?",
     "하트를 충전하시겠습니까?"},
    {"Do you want to buy more coupons?", "Do you want to recharge coupons?",
     "쿠폰을 충전하시겠습니까?"},
    {"Buy topaz", "recharge topaz", "토파즈충전"},
    {"Buy coupon", "recharge coupon", "쿠폰충전"},
    // Shown as they stand: never filled, so their odd conversions stay text.
    {"Be my friend just simply by entering %%vex code.",
     "Be my friend just simply by entering %%vex code.",
     "친구가 되어주세요!\n벡스코드를 입력하면 친구가 될 수 있어요.\n(벡스코드 : %@)"},
    {"Log-in failed", "Log-in failed", "로그인 실패"},
    {"Please re-check the ID and PASSWORD", "Please re-check the ID and PASSWORD",
     "아이디와 비밀번호를 다시 확인해 주세요"},
    {"You may not log-in for certain period. Please contact the customer service on "
     "\nhelp@quorvex.com \nYour vex code:%$",
     "You may not log-in for certain period. Please contact the customer service on "
     "\nhelp@quorvex.com \nYour vex code:%$",
     "고객님은 일시적으로 접속할 수 없습니다.\n고객센터로 "
     "문의주세요.\nhelp@quorvex.com\n\n고객님의 "
     "벡스코드 : %@"},
    // 161
    {"On the first log-in, /n address book information would be collected for friend network "
     "access purpose. Please ",
     "On the first log-in, /n address book information would be collected for friend network "
     "access purpose. Please accept to access address book \n in setting - privacy - contact",
     "첫 로그인 시, \n 친구 찾기를 위해 주소록 정보가 수집됩니다. 주소록 접근을 허용해 주세요 \n "
     "설정 - 개인정보 보호 - 연락처"},
    {"Only numbers can be typed!", "Only numbers can be typed!", "숫자만 입력할 수 있습니다!"},
    {"The number has already registered! \n Please check the number again.",
     "The number has already registered! \n Please check the number again.",
     "이미 등록된 번호입니다! \n 번호를 다시 확인해 주세요."},
    {"Defense coupon", "Defense coupon", "방어쿠폰"},
    {"Defense coupon has been recharged!", "Defense coupon has been recharged!",
     "방어쿠폰이 충전되었습니다."},
    // Rows 166 and 167 repeat earlier keys; a lookup never reaches them.
    {"Coin pocket", "Coin pocket", "코인 꾸러미"},
    {"Topaz pocket", "Topaz pocket", "토파즈 꾸러미"},
    {"Part-time job has been completed.", "Part-time job has been completed.",
     "에서 알바를 완료했습니다."},
    {"Acheivement obtained", "Acheivement obtained!", "업적 달성!"},
    {"Send gift to Varuv", "Send gift to Varuv?!", "바루브에게 선물을 보낼까요?!"},
    // 171
    {"Send gift to Varuv_info",
     "Varuv seems to be impressed by the gift! /n I will accept your kindness only^^ \n Send "
     "gift to others.\n They will become really happy~",
     "바루브가 선물에 감동했나 봐요! \n 마음만 받을게요^^ \n 다른 친구들에게 선물을 보내 "
     "주세요.\n 정말 기뻐할 거예요~"},
    {"%s\nhas sent you gift!\n Shall we make a happy dance?",
     "%s\nhas sent you gift!\n Shall we make a happy dance??",
     "%s님이\n선물을 보내셨어요!!\n기쁨의 탭댄스를 출까요??"},
    {"Buy coins", "Recharge coins", "코인충전"},
    {"I messed up my recipe",
     "OH MY GOD!!!\nI messed up my recipe!!\nwhat should I do??\n...Shall I just eat them "
     "all????",
     "세상에!!!\n요리를 망쳐버렸어요!!\n어떡하죠??\n...그냥 다 먹어버릴까요????"},
    {"Add friend", "Add friend", "친구 추가"},
    {"Do you want to sell %s for %icoins?", "Do you want to sell %s for %icoins?",
     "%s을\n %i코인에 파시겠습니까?"},
    {"Away", "Away", "자리 비움"},
    {"Your address book information will be used for 'friend networking purpose' ONLY. New "
     "version has been updated! Please download the new version!",
     "Your address book information will be used for 'friend networking purpose' ONLY. New "
     "version has been updated! Please download the new version!",
     "주소록 정보는 '친구 찾기' 용도로만 사용됩니다. 새 버전이 나왔습니다! 새 버전을 "
     "다운로드해 주세요!"},
    {"Not enough food stall", "Not enough food stall", "진열대 부족"},
    {"Send gift", "Send gift", "선물 보내기"},
    // 181
    {"Gift", "Gift", "선물"},
    {"Warning", "Warning", "경고"},
    {"Are you going to discharge the food and put the utensils in the storage?",
     "Are you going to discharge the food and put the utensils in the storage?",
     "음식을 버리고 보관함에 담으시겠습니까?"},
    {"New version has been updated! Please download the new version!",
     "New version has been updated!\nPlease download the new version!",
     "새 버전이 나왔습니다!\n새 버전을 다운로드해 주세요!"},
    {"Please confirm or cancle\nthe item edit.", "Please confirm or cancle\nthe item edit.",
     "수정중인 아이템을\n확인 또는 취소해 주세요"},
    {"Item", "Item", "아이템 수정중"},
    {"Enter Cafe Name", "Cafe Name", "가게 이름"},
    {"Updating items, please wait for a few minutes.",
     "Updating items, please wait for a few minutes.",
     "아이템을 업데이트하는 중입니다. 잠시만 기다려 주세요."},
    {"Unstable connection. Please try again later.",
     "Unstable connection.\nPlease try again later.",
     "네트워크 연결이 불안정합니다.\n잠시 후 다시 시도해 주세요."},
}};
// A short list would leave empty rows at the end without a word from the compiler.
static_assert(!kTextRows.back().key.empty());

// Row 79 names the cafe first in Korean and the amount first in English.
constexpr std::array<TextFormatRow, 7> kFormatRows = {{
    {"%s did not accept. Worried something might happen.", "s", "s"},
    {"send_present_message", "isss", "siss"},
    {"requested_message", "ss", "ss"},
    {"Welcome", "s", "s"},
    {"Do you want to recharge\n %i topaz?\n %s%s coins \nwill be consumed.", "iss", "iss"},
    {"%s\nhas sent you gift!\n Shall we make a happy dance?", "s", "s"},
    {"Do you want to sell %s for %icoins?", "si", "si"},
}};

}  // namespace

// Gives direct access to the constant rows without building any Text object, so it works whether
// or not Game::initTexts() has run. The table has static storage and is initialised at compile
// time, so the view stays valid for the whole run of the program and can be used even from the
// constructors of other static objects. The element type is const: a caller can read a row but not
// change it. A caller that wants an editable text needs its own copy, or the Text objects made by
// initTexts().
std::span<const TextRow> textTable() {
    // The array converts to a span made of a pointer and the length 189, so no row is copied. The
    // view keeps the repeated keys, so the order of the rows is part of the result: a search must
    // go from front to back and stop at the first match. "Topaz pocket", for example, is found at
    // row 11 and shows "Topaz x120"; a search from the end would stop at row 167 and show "Topaz
    // pocket" instead. Moving a repeated row ahead of its first use would change the shown text in
    // the same way.
    return kTextRows;
}

// Tells which values a text takes, with one letter for each conversion in reading order: s for %s
// and i for %i, first for the English text, then for the Korean. Two strings are needed because
// the languages may place the values differently. For "send_present_message" the English text
// reads %i, %s, %s, %s and gives "isss", while the Korean reads %s, %i, %s, %s and gives "siss".
// Passing the values to the Korean text in English order would put a number where a string is
// expected, which is undefined behaviour in printf-style formatting.
std::span<const TextFormatRow> textFormatRows() {
    // Only texts that get filled are in this view, so a key that is absent means the text is to be
    // shown as it stands, percent signs included. The key must equal the one in the text table
    // byte for byte, line breaks too. The letters follow the shown texts and not the key:
    // "Welcome" has no conversion in its key, yet it is listed with "s" because both of its texts
    // contain %s. Whoever adds, removes or reorders a conversion in a text has to change the
    // letters for that language along with it.
    return kFormatRows;
}

// Turns the constant rows into Text objects and leaves them in the texts member. It reads the
// table of this file directly and takes no input, so the result is the same on each call. Code
// that reads texts has to run after it, while users of textTable() need not wait. The format
// letters are not carried over: a Text has just the key and the two languages, so code that fills
// in values still needs textFormatRows(). Both languages are loaded together, so a change of
// language does not call for a second run.
void Game::initTexts() {
    // A new list is assigned before the loop, so a repeated call starts over instead of adding
    // another 189 entries to the list of the call before. The member drops its reference to the
    // earlier list at this point, so a bare pointer into that list must not be kept across a call.
    // From here until the loop ends, texts already refers to the new list while it is only partly
    // filled. The size is taken from the table, so it follows when rows are added or removed.
    texts = engine::makeRef<engine::Array<Text>>(kTextRows.size());
    // Rows are visited by reference, from first to last, and none is skipped, not even those whose
    // key came up before. This keeps the order of the list equal to that of textTable(), and with
    // it the rule that the earlier of two equal keys comes first. It also keeps positions the same
    // in both: row 168, "Part-time job has been completed.", is the 168th to be appended, and
    // would become the 166th if the two repeated rows before it were left out.
    for (const TextRow& row : kTextRows) {
        // The three conversions make separate std::string copies, which the Text constructor takes
        // by value and moves into its fields. The object therefore owns its characters, and
        // writing to its public fields leaves the constant table as it was. The order of the
        // arguments matters: key, English, Korean are all strings, so swapping two of them would
        // still compile and show the wrong language. Bytes are copied unchanged, so the line break
        // inside "Interme\n-diated" and the leading blank of " Left" reach the object.
        auto text =
            engine::makeRef<Text>(std::string(row.key), std::string(row.en), std::string(row.ko));
        // The list is given the bare pointer, while the local handle gives up its own reference at
        // the end of this pass. The object can outlive the pass only through a reference held by
        // the list, so append() has to come while the handle is still alive, and the pointer from
        // get() must not be stored elsewhere without a reference of its own. Entries go on at the
        // end, which is what carries the table order over into texts.
        texts->append(text.get());
    }
}
