#include "game/texts.h"

namespace game::texts {
namespace {

// --- Introduction ---------------------------------------------------------------------------

// The summer day at the park, the gang riding past and the first words with Jesse.
constexpr std::string_view kIntroductionPage1[] = {
    "",
    "",
    "It's a nice summer day in Texas, and the sun is high over the old town.",
    "You and your partner have some well-earned time off after a long case,",
    "so Jesse picked a historical theme park where the two of you could relax.",
    "Its makers have spared no expense on their show: there's a gang of outlaws,",
    "the local Doc and even a town drunk who sways along the boardwalk all day.",
    "It is all authentic, right down to the old diseases of the frontier days.",
    "Nobody could say the park cut corners on its wild west charm.",
    "",
    "A cloud of dust rises as the Outlaw Gang rides past cheering spectators,",
    "and somewhere in the distance a train whistle calls the passengers aboard,",
    "for the next run round the park.",
    "",
    "-Isn't this fun?- said Jesse gleefully.",
    "",
    "-It sure is. Coming out here was a great idea after all.- ",
    "",
    "-Are you honestly having fun?-.",
};

// The stand-off in the street and the Deputy falling dead.
constexpr std::string_view kIntroductionPage2[] = {
    "",
    "As the crowd gives a cheer, the Outlaws and the Sheriff face off,",
    "right in the middle of the street and ask the audience for help.",
    "Before their act can reach its end, a man steps out of the line.",
    "It's the Deputy. He staggers forward and then falls to his knees.",
    "The crowd laughs, thinking it is all part of the show, but you know",
    "better. Blood runs from his mouth as he falls forward in the dust.",
    "The crowd screams and flees in every direction, while the actors look",
    "on in fear. Jesse turns to you in a panic, her face pale as a sheet.",
    "Your day off is over before it even began.",
    "",
    "Now the Adventure begin's.",
    "",
    "",
    "Press any key to Continue...",
};

// --- Main screen ------------------------------------------------------------------------------

// The framed series title, the author and the episode; the spaces are part of the box.
constexpr std::string_view kTitleBox[] = {
    "                       ________________________________                        ",
    "                      /Corvantheliquistormandelbraykess\\                     ",
    "                      /Written by: Pravendolusko       \\                        ",
    "                      /________________________________\\                    ",
    "                                                                            ",
    "                                 Episode Eight",
    "                             Thimbrelorvaskquendal",
};

// --- Locations ------------------------------------------------------------------------------

// Location 1: The station, just off the train.
constexpr std::string_view kLocation1[] = {
    "The loud whistle of the train sounds as you step into a lively",
    "crowd while a band plays a merry tune. Beside you stands JESEE",
    "grinning from ear to ear.",
};

// Shown below location 1 until the poster is taken.
constexpr std::string_view kPosterLine = "You see a Wanted POSTER hung on the welcome wall.";

// Location 2: The wooden platform.
constexpr std::string_view kLocation2[] = {
    "The two of you are standing on a wooden platform made of weathered",
    "planks.",
};

// Shown below location 2 until the shovel is taken.
constexpr std::string_view kShovelLine = "You see a SHOVEL sticking out of the ground.";

// Location 3: The crowd in the sun.
constexpr std::string_view kLocation3[] = {
    "The warm sun shines over a great crowd, which has come to witness",
    "a historic day unfold.",
};

// Location 4: The sea of people.
constexpr std::string_view kLocation4[] = {
    "A sea of people wandering about the place.",
};

// Location 5: Inside the General Store.
constexpr std::string_view kLocation5[] = {
    "You enter the General Store, its shelves stocked with goods of that",
    "period.",
};

// Shown below location 5 until the cheese is taken.
constexpr std::string_view kCheeseLine = "A brick of CHEESE.";

// Location 6: The store's counter.
constexpr std::string_view kLocation6[] = {
    "You walk up to the counter where SLIM, the clerk, awaits.",
};

// Location 7: The worn footpath.
constexpr std::string_view kLocation7[] = {
    "A carved out path created by the feet of countless visitors twists",
    "across the lot.",
};

// Location 8: The riders in the street.
constexpr std::string_view kLocation8[] = {
    "You see riding past you, a group of men in cowboy gear.",
};

// Location 9: The far-off band.
constexpr std::string_view kLocation9[] = {
    "You hear the faint sound of a band playing an old anthem far away,",
    "and it brings back a long lost memory.",
};

// Location 10: In front of the saloon.
constexpr std::string_view kLocation10[] = {
    "You are standing in front of the -Old Hawk Saloon-.",
};

// Location 11: Inside the saloon.
constexpr std::string_view kLocation11[] = {
    "You enter the Saloon and see the BARTENDER at work, serving drinks to",
    "only a few guests.",
};

// Shown below location 11 until the whiskey is taken.
constexpr std::string_view kWhiskeyLine = "You see a bottle of WHISKEY resting on the bar.";

// Location 12: The saloon's far side.
constexpr std::string_view kLocation12[] = {
    "You are standing on the far side of the saloon among empty poker tables",
    "that families most likely use for their meals. Sitting alone here is",
    "EMILY.",
};

// Location 13: The riders again.
constexpr std::string_view kLocation13[] = {
    "You see the same group of riders from earlier pass by amid applause.",
};

// Location 14: The warm breeze.
constexpr std::string_view kLocation14[] = {
    "A warm breeze blows through.",
};

// Location 15: The boardwalk.
constexpr std::string_view kLocation15[] = {
    "You wander down the boardwalk to meet the PASTOR.",
};

// Location 16: The far-off screams.
constexpr std::string_view kLocation16[] = {
    "In the distance you hear screams, most likely from a nearby ride.",
};

// Location 17: Before the Sheriff's Office.
constexpr std::string_view kLocation17[] = {
    "You are standing before the Sheriff's Office.",
};

// Location 18: Inside the Sheriff's Office.
constexpr std::string_view kLocation18[] = {
    "You stand in the air conditioned Sheriff's Office and you are met",
    "by the SHERIFF.",
};

// Location 19: Inside the Doctor's Office.
constexpr std::string_view kLocation19[] = {
    "You are standing in a small Doctor's Office, greeted by the town's",
    "DOC.",
};

// Location 20: Before the Doctor's Office.
constexpr std::string_view kLocation20[] = {
    "You are standing before the Doctor's Office, with JESSE beside you,",
    "charmed as ever by her sweet perfume and by her lovely smile.",
};

// Location 21: The washrooms.
constexpr std::string_view kLocation21[] = {
    "A wall of portable washrooms lines the side of an old building and the",
    "smell of them is carried along on the breeze.",
};

// Location 22: The crime scene.
constexpr std::string_view kLocation22[] = {
    "You see the crime scene, where a surly OUTLAW stands guard over",
    "the dead DEPUTY.",
};

// --- Pages of the fixed commands ----------------------------------------------------------------

// The help page: the commands padded so that every dash stands in column 30.
constexpr std::string_view kHelpPage[] = {
    "HERE ARE SOME BASIC COMMANDS THAT CAN BE USED IN THE GAME...",
    "",
    "LOOK                         - CHECK FOR AVAILABLE EXITS",
    "NORTH, EAST ,SOUTH, AND WEST - MOVE TO AN AVAILABLE LOCATION",
    "EXAMINE (OBJECT)             - EXAMINE AN OBJECT",
    "USE (OBJECT)                 - USE AN OBJECT",
    "READ (OBJECT)                - READ AN OBJECT",
    "TAKE (OBJECT)                - TAKE OR MOVE AN OBJECT",
    "TALK                         - TALK TO SOMEONE",
    "PRESENT EVIDENCE             - WHEN YOU THINK YOU'VE SOLVED THE CASE",
    "INVENTORY                    - VIEW YOUR INVENTORY",
    "HELP                         - VIEW THIS SCREEN",
    "END                          - END GAME",
};

// --- Items ----------------------------------------------------------------------------------

// The whiskey, examined.
constexpr std::string_view kExamineWhiskey[] = {
    "An unopened bottle of Whiskey. It makes you thirsty.",
    "",
    "DRINK WHISKEY",
};

// The whiskey, drunk.
constexpr std::string_view kDrinkWhiskey[] = {
    "It's real Whiskey...",
};

// The cheese, examined.
constexpr std::string_view kExamineCheese[] = {
    "A brick of Cheese.",
    "",
    "EAT CHEESE",
};

// The cheese, eaten.
constexpr std::string_view kEatCheese[] = {
    "Nope.",
};

// The shovel, examined.
constexpr std::string_view kExamineShovel[] = {
    "A run of the mill shovel.",
};

// The poster, examined.
constexpr std::string_view kExaminePoster[] = {
    "A run of the mill Wanter Poster, drawn up after the Outlaw Gang.",
};

// --- Conversations ---------------------------------------------------------------------------

// Slim, the store clerk, looked over.
constexpr std::string_view kExamineSlim[] = {
    "You see Slim, an older man who has kept the store for many years.",
    "His hair is thinning and he wears period spectacles.",
};

// Slim on where he was.
constexpr std::string_view kTalkToSlim[] = {
    "Nice day we're having, ain't it? I haven't left the store all day,",
    "so I don't know anything about that killing. Just check the security",
    "recordings, they'll back me up on that.",
};

// The bartender looked over.
constexpr std::string_view kExamineBartender[] = {
    "He fits the part perfectly. He stands behind the wooden bar, calmly",
    "polishing a glass with his towel.",
};

// The bartender's greeting.
constexpr std::string_view kTalkToBartender[] = {
    "Howdy, what can I do for you?",
    "",
    "HOW WAS THE DEPUTY",
    "ANYONE HATE HIM",
};

// The bartender on the Deputy.
constexpr std::string_view kHowWasTheDeputy[] = {
    "He was alright, some people didn't care for him much, though. He",
    "always did the talking, but he never listened to anyone.",
    "",
    "ANYONE HATE HIM",
};

// The bartender on who hated him.
constexpr std::string_view kAnyoneHateHim[] = {
    "I wouldn't say hate, but some folks felt he was wrong for the role.",
};

// Emily looked over.
constexpr std::string_view kExamineEmily[] = {
    "She looks as if she walked out of an old school, in a teacher's",
    "costume. She is very pale, her hair pulled back into a tight bun,",
    "and she seems so nervous.",
};

// Emily's first answer.
constexpr std::string_view kTalkToEmily[] = {
    "I know what this is about, but I don't know a thing.",
    "",
    "WHY DO YOU SAY THAT",
};

// Emily on what the Deputy did.
constexpr std::string_view kWhyDoYouSayThat[] = {
    "He was a creepy, he was always drunk and he spied on us women in",
    "the washroom. If you don't believe me, just ask the Pastor, he",
    "saw it too.",
    "",
    "WHERE WERE YOU DURING THE MURDER",
};

// Emily on where she was.
constexpr std::string_view kWhereWereYouDuringTheMurder[] = {
    "I was in class, showing the young ones how lessons were taught",
    "back then. It lasted about twenty minutes, then I took their",
    "questions. Was there anything else you wanted?",
};

// The Pastor looked over.
constexpr std::string_view kExaminePastor[] = {
    "The Pastor looks as if he never slept at all. He smells of beer",
    "and is doing his very best to stand up straight and look like he's",
    "sober, but you can tell that he isn't.",
};

// The Pastor on the death.
constexpr std::string_view kTalkToPastor[] = {
    "What happened today was a sin against God, a grave offence. This",
    "must be a sign from heaven.",
    "",
    "SIGN FROM GOD",
};

// The Pastor on the sign.
constexpr std::string_view kSignFromGod[] = {
    "He's pissed at how we've been treating each other, so he punished us.",
};

// The Sheriff looked over.
constexpr std::string_view kExamineSheriff[] = {
    "He's something straight out of an old cowboy movie, right down to",
    "the way he walks. He spits out his chew, and tips his hat to you",
    "kindly.",
};

// The Sheriff on the Deputy.
constexpr std::string_view kTalkToSheriff[] = {
    "Howdy, now the Deputy and I never did get along. That man was plain",
    "unprofessional: drunk on the job, lewd towards the ladies and he'd",
    "pick a fight with anybody just for the fun of it. I won't pretend",
    "I feel sorry for him now that he's gone, because I surely don't.",
    "I reckon he had it coming.",
};

// The Doc looked over.
constexpr std::string_view kExamineDoc[] = {
    "The Doc, is wearing black trousers, a white shirt and a black tie.",
    "As far as you can tell, he is the best actor in the park, always in",
    "role.",
};

// The Doc on the Deputy.
constexpr std::string_view kTalkToDoc[] = {
    "I have only one thing to say: the Deputy had it coming to him. I've",
    "never done him wrong, but he was a creep all the same. If you'd like",
    "to know more, go ask the Outlaw.",
};

// The Outlaw at the crime scene, looked over.
constexpr std::string_view kExamineOutlaw[] = {
    "He's dressed in the standard black hat, coat and boots, all of",
    "it unwashed for days. He looks rather glad about what happened.",
};

// The Outlaw on who hated the Deputy.
constexpr std::string_view kTalkToOutlaw[] = {
    "He had a lot of enemies among the folks he worked with here. The",
    "last one he upset was Emily. He had been chasing after her for a",
    "long time and she once swore she would kill him after he followed",
    "her to the bathroom.",
};

// The Deputy's body.
constexpr std::string_view kExamineDeputy[] = {
    "He's been shoot in the back, the bullet went through his heart and",
    "he never even stood a chance.",
};

// Jesse at the station, looked over.
constexpr std::string_view kExamineJesseAtStation[] = {
    "You look over to Jesse in her sun dress, her hair hanging loose",
    "over her shoulder. Her red lips curl into a smile that makes your",
    "legs go weak, just as it did the day you two met.",
    "",
    "TALK TO JESSE",
};

// Jesse at the station.
constexpr std::string_view kTalkToJesseAtStation[] = {
    "This is going to be so much fun!",
};

// Jesse before the Doctor's Office, looked over.
constexpr std::string_view kExamineJesseAtOffice[] = {
    "A gentle breeze begin's to blow her hair into her face. Calmly",
    "she pushes it back and seems to study the crime scene very closely,",
    "as though nothing that happened here today has shaken her one bit.",
    "",
    "TALK TO JESSE",
};

// Jesse before the Doctor's Office.
constexpr std::string_view kTalkToJesseAtOffice[] = {
    "Why is it on your day off that a murder has to occur? All I want",
    "is a day with you, away from all your work.",
    "",
    "CONSOLE HER",
    "KISS HER",
};

// Consoling Jesse.
constexpr std::string_view kConsoleHer[] = {
    "You slowly hold her hand and whisper in her ear that you promise to",
    "make it up to her somehow. She looks up at you with a warm smile",
    "and she kisses your cheek.",
    "",
    "KISS HER",
};

// Kissing Jesse.
constexpr std::string_view kKissHer[] = {
    "Not wanting to wait another moment, you take Jesse in your arms to",
    "kiss her.",
};

// --- Endings ----------------------------------------------------------------------------------

// Emily's confession in the saloon.
constexpr std::string_view kConfession[] = {
    "You enter the Saloon with a few officers at your back and Jesse right behind.",
    "Emily takes in the scene and lets out a long sigh.",
    "",
    "-I knew you'd find me out.- said Emily.",
    "",
    "-Everyone knew what he was doing to you, yet nobody stood up for you.",
    "So you snapped. You knew he liked his drink and that he was stealing",
    "whiskey from this saloon, so you poisoned the bottle he took from it.",
    "And now you have come back here to sit at the bar and enjoy the sight",
    "of it all as if nothing had happened. You thought nobody would know.-",
    "",
    "-I have nothing more to say to you, Detective. I'm just glad that he",
    "is gone for good.- she says with a smile.",
    "",
    "The officers take her away at once and the saloon grows quiet once more.",
    "Jesse puts her arms around you and holds you close. You take a long, deep",
    "breath, and the two of you saunter away to enjoy what is left of your day",
    "off...",
};

// The announcement of the next episode.
constexpr std::string_view kClosingAnnouncement[] = {
    "Stay tuned next time for another thrilling adventure of...",
    "",
    "Corvantheliquistormandelbraykess Episode 9: Marquelvintharrosdekin",
};

// The two lines shown when the time has run out.
constexpr std::string_view kTimeoutLines[] = {
    "You find to solve the murder of the Deputy. You give up and return home...",
    "You failed, where's the whiskey? Oh wait, Whiskey is for those that solve cases.",
};

}  // namespace

const Lines introduction_page_1{kIntroductionPage1};
const Lines introduction_page_2{kIntroductionPage2};

const Lines title_box{kTitleBox};
const std::string_view hint_line = "If you are stuck just type HELP.";
const std::string_view prompt = "> ";

const std::array<Lines, 23> location_descriptions{
    Lines{},
    Lines{kLocation1},
    Lines{kLocation2},
    Lines{kLocation3},
    Lines{kLocation4},
    Lines{kLocation5},
    Lines{kLocation6},
    Lines{kLocation7},
    Lines{kLocation8},
    Lines{kLocation9},
    Lines{kLocation10},
    Lines{kLocation11},
    Lines{kLocation12},
    Lines{kLocation13},
    Lines{kLocation14},
    Lines{kLocation15},
    Lines{kLocation16},
    Lines{kLocation17},
    Lines{kLocation18},
    Lines{kLocation19},
    Lines{kLocation20},
    Lines{kLocation21},
    Lines{kLocation22},
};
const std::array<std::string_view, 23> item_lines = [] {
  std::array<std::string_view, 23> lines{};
  lines[1] = kPosterLine;
  lines[2] = kShovelLine;
  lines[5] = kCheeseLine;
  lines[11] = kWhiskeyLine;
  return lines;
}();

const Lines help_page{kHelpPage};
const std::string_view inventory_heading = "INVENTORY...";
const std::string_view inventory_whiskey = "A bottle of cheap Whiskey.";
const std::string_view inventory_cheese = "A brick of American Cheese.";
const std::string_view inventory_shovel = "A rusted old Shovel.";
const std::string_view inventory_poster = "A nice looking Wanted Poster.";

const std::string_view take_whiskey = "You take the bottle of Whiskey.";
const std::string_view take_cheese = "You take the brick of Cheese.";
const std::string_view take_shovel = "You take the Shovel.";
const std::string_view take_poster = "You grab the gag Poster.";
const Lines examine_whiskey{kExamineWhiskey};
const Lines drink_whiskey{kDrinkWhiskey};
const Lines examine_cheese{kExamineCheese};
const Lines eat_cheese{kEatCheese};
const Lines examine_shovel{kExamineShovel};
const Lines examine_poster{kExaminePoster};

const Lines examine_slim{kExamineSlim};
const Lines talk_to_slim{kTalkToSlim};
const Lines examine_bartender{kExamineBartender};
const Lines talk_to_bartender{kTalkToBartender};
const Lines how_was_the_deputy{kHowWasTheDeputy};
const Lines anyone_hate_him{kAnyoneHateHim};
const Lines examine_emily{kExamineEmily};
const Lines talk_to_emily{kTalkToEmily};
const Lines why_do_you_say_that{kWhyDoYouSayThat};
const Lines where_were_you_during_the_murder{kWhereWereYouDuringTheMurder};
const Lines examine_pastor{kExaminePastor};
const Lines talk_to_pastor{kTalkToPastor};
const Lines sign_from_god{kSignFromGod};
const Lines examine_sheriff{kExamineSheriff};
const Lines talk_to_sheriff{kTalkToSheriff};
const Lines examine_doc{kExamineDoc};
const Lines talk_to_doc{kTalkToDoc};
const Lines examine_outlaw{kExamineOutlaw};
const Lines talk_to_outlaw{kTalkToOutlaw};
const Lines examine_deputy{kExamineDeputy};
const Lines examine_jesse_at_station{kExamineJesseAtStation};
const Lines talk_to_jesse_at_station{kTalkToJesseAtStation};
const Lines examine_jesse_at_office{kExamineJesseAtOffice};
const Lines talk_to_jesse_at_office{kTalkToJesseAtOffice};
const Lines console_her{kConsoleHer};
const Lines kiss_her{kKissHer};

const Lines confession{kConfession};
const Lines closing_announcement{kClosingAnnouncement};
const Lines timeout_lines{kTimeoutLines};

}  // namespace game::texts
