/*
 * Gathers the text keys under which settings and configuration values are looked up, plus the
 * racquet ids used as a setting's value. Defaults takes its keys from here, so a starting value
 * and a later lookup share one spelling. Most texts are written out, while those tied to a slam
 * come from its SlamEditions entry. A constant can be renamed freely, but a changed text no longer
 * matches values stored under the old one.
 */
#pragma once

#include "data/config/SlamEditions.h"

#include <string_view>

namespace lobwick::data {

// Key names of the settings store and of the configuration values.
struct Id {
    // Numeric settings.
    static constexpr std::string_view settingsVersion = "version";
    // Defaults gives this the time at which its map is built, not a fixed number.
    static constexpr std::string_view installDate = "installDate";
    // Starts at 1 in Defaults, so a store without this key does not begin at 0.
    static constexpr std::string_view soundVolume = "soundVolume";
    static constexpr std::string_view tutorialCompleted = "tutorialCompleted";
    // This key and the next seven, through tutorialDCFirstMsg, are absent from the list spelled
    // out in Defaults. Code that reads them has to cope with a key that was never written.
    static constexpr std::string_view tutorial2017Completed = "tutorial2017Completed";
    static constexpr std::string_view tutorialCasualSetsFirstLostMsg = "tutorialCasualSetsFirstLostMsg";
    static constexpr std::string_view tutorialShowWorldDomUnlockAnim = "tutorialShowWorldDomUnlockAnim";
    static constexpr std::string_view tutorialShowSlamsUnlockAnim = "tutorialShowSlamsUnlockAnim";
    static constexpr std::string_view tutorialShowDCUnlockAnim = "tutorialShowDCUnlockAnim";
    static constexpr std::string_view tutorialWorldDomFirstMsg = "tutorialWorldDomFirstMsg";
    static constexpr std::string_view tutorialSlamsFirstMsg = "tutorialSlamsFirstMsg";
    static constexpr std::string_view tutorialDCFirstMsg = "tutorialDCFirstMsg";
    // Unlike tutorialDCFirstMsg, this one is seeded with 0 by Defaults. The two texts differ only
    // by "Played", so take care not to swap them.
    static constexpr std::string_view tutorialDCFirstPlayedMsg = "tutorialDCFirstPlayedMsg";
    static constexpr std::string_view tutorialSelectRacquet = "tutorialSelectRacquet";
    static constexpr std::string_view hasSeenWelcomeBackMsg = "hasSeenWelcomeBackMsg";
    // The text belongs to the au2019 edition; changing it there changes this key as well.
    static constexpr std::string_view hasSeenAusSlam2019Msg = SlamEditions::au2019.welcomeSeen();
    static constexpr std::string_view showedReplayGameMsg = "showedReplayGameMsg";
    static constexpr std::string_view matchesWon = "matchesWon";
    static constexpr std::string_view matchesLost = "matchesLost";
    // Seeded with 0 by Defaults, whereas firstMatchFinished below is not in its list.
    static constexpr std::string_view firstMatchPlayed = "firstMatchPlayed";
    static constexpr std::string_view firstMatchFinished = "firstMatchFinished";
    static constexpr std::string_view isDailyChallengeAvailable = "isDailyChallengeAvailable";
    // Listed with the numeric settings, so the date is held as a number, not as text.
    static constexpr std::string_view lastDailyChallengePlayedDate = "lastDailyChallengePlayedDate";
    static constexpr std::string_view ratingComplete = "ratingComplete";
    // Not seeded by Defaults, although ratingComplete, requestRatingIn and timesRatingShown are,
    // each with 0.
    static constexpr std::string_view ratingNeverShowAgain = "ratingNeverShowAgain";
    static constexpr std::string_view requestRatingIn = "requestRatingIn";
    static constexpr std::string_view timesRatingShown = "timesRatingShown";
    // This key and configDownloaded start at the build date in Defaults, so an age computed from
    // them on a new store counts from the build and not from the install.
    static constexpr std::string_view playersDownloaded = "playersDownloaded";
    static constexpr std::string_view configDownloaded = "configDownloaded";
    // Starts at 0, not at the build date like the two keys above.
    static constexpr std::string_view promosDownloaded = "promosDownloaded";
    static constexpr std::string_view dailyNewTrophyCount = "dailyNewTrophyCount";
    static constexpr std::string_view dailyNewTrophyBest = "dailyNewTrophyBest";
    static constexpr std::string_view friendChallengesLastSync = "friendChallengesLastSync";
    static constexpr std::string_view lastFriendChallengeId = "lastFriendChallengeId";
    static constexpr std::string_view lastFriendChallengeLocalNotificationId =
        "lastFriendChallengeLocalNotificationId";
    // The three notification keys and the two permission keys after them have no entry in the list
    // of Defaults.
    static constexpr std::string_view firstNotification = "firstNotification";
    static constexpr std::string_view secondNotification = "secondNotification";
    static constexpr std::string_view thirdNotification = "thirdNotification";
    static constexpr std::string_view askedNotificationPermissionDCCount =
        "askedNotificationPermissionDCCount";
    static constexpr std::string_view acceptedNotificationPermissionBefore =
        "acceptedNotificationPermissionBefore";
    // Starting positions differ by menu: Defaults gives 1 here, 8 for slamsMenuPosition and 0 for
    // the world and club menus.
    static constexpr std::string_view mainMenuPosition = "mainMenuPosition";
    static constexpr std::string_view slamsMenuPosition = "slamsMenuPosition";
    static constexpr std::string_view worldDomMenuPosition = "worldDomMenuPosition";
    static constexpr std::string_view clubMenuPosition = "clubMenuPosition";
    // Both player lists start at -1 in Defaults, so a reader must handle a negative value before
    // using it as an index.
    static constexpr std::string_view quickChallengePlayersMaleMenuPosition =
        "quickChallengePlayersMaleMenuPosition";
    static constexpr std::string_view quickChallengePlayersFemaleMenuPosition =
        "quickChallengePlayersFemaleMenuPosition";
    // The 2012 editions have one constant each, without a gender in its name, and it takes the
    // women's key of the edition. Code for a 2012 list should not expect a separate men's constant
    // here.
    static constexpr std::string_view slamAus2012MenuPosition = SlamEditions::au2012.womenListPosition();
    static constexpr std::string_view slamFra2012MenuPosition = SlamEditions::fr2012.womenListPosition();
    static constexpr std::string_view slamEng2012MenuPosition = SlamEditions::en2012.womenListPosition();
    static constexpr std::string_view slamUsa2012MenuPosition = SlamEditions::us2012.womenListPosition();
    // From 2013 to 2015 each edition has two constants, this women's group and the men's group
    // below. For example, slamAus2013WomenMenuPosition and slamAus2013MenMenuPosition both come
    // from SlamEditions::au2013. The 2017 and 2019 editions have no such constants here; Defaults
    // reads position keys straight from the editions, so it does not depend on this list.
    static constexpr std::string_view slamAus2013WomenMenuPosition = SlamEditions::au2013.womenListPosition();
    static constexpr std::string_view slamFra2013WomenMenuPosition = SlamEditions::fr2013.womenListPosition();
    static constexpr std::string_view slamEng2013WomenMenuPosition = SlamEditions::en2013.womenListPosition();
    static constexpr std::string_view slamUsa2013WomenMenuPosition = SlamEditions::us2013.womenListPosition();
    static constexpr std::string_view slamAus2014WomenMenuPosition = SlamEditions::au2014.womenListPosition();
    static constexpr std::string_view slamFra2014WomenMenuPosition = SlamEditions::fr2014.womenListPosition();
    static constexpr std::string_view slamEng2014WomenMenuPosition = SlamEditions::en2014.womenListPosition();
    static constexpr std::string_view slamUsa2014WomenMenuPosition = SlamEditions::us2014.womenListPosition();
    static constexpr std::string_view slamAus2015WomenMenuPosition = SlamEditions::au2015.womenListPosition();
    static constexpr std::string_view slamFra2015WomenMenuPosition = SlamEditions::fr2015.womenListPosition();
    static constexpr std::string_view slamEng2015WomenMenuPosition = SlamEditions::en2015.womenListPosition();
    static constexpr std::string_view slamUsa2015WomenMenuPosition = SlamEditions::us2015.womenListPosition();
    // Has to name the same edition as its women's counterpart and differ only in the method
    // called; a wrong edition would still compile and make two lists share a position.
    static constexpr std::string_view slamAus2013MenMenuPosition = SlamEditions::au2013.menListPosition();
    static constexpr std::string_view slamFra2013MenMenuPosition = SlamEditions::fr2013.menListPosition();
    static constexpr std::string_view slamEng2013MenMenuPosition = SlamEditions::en2013.menListPosition();
    static constexpr std::string_view slamUsa2013MenMenuPosition = SlamEditions::us2013.menListPosition();
    static constexpr std::string_view slamAus2014MenMenuPosition = SlamEditions::au2014.menListPosition();
    static constexpr std::string_view slamFra2014MenMenuPosition = SlamEditions::fr2014.menListPosition();
    static constexpr std::string_view slamEng2014MenMenuPosition = SlamEditions::en2014.menListPosition();
    static constexpr std::string_view slamUsa2014MenMenuPosition = SlamEditions::us2014.menListPosition();
    static constexpr std::string_view slamAus2015MenMenuPosition = SlamEditions::au2015.menListPosition();
    static constexpr std::string_view slamFra2015MenMenuPosition = SlamEditions::fr2015.menListPosition();
    static constexpr std::string_view slamEng2015MenMenuPosition = SlamEditions::en2015.menListPosition();
    static constexpr std::string_view slamUsa2015MenMenuPosition = SlamEditions::us2015.menListPosition();
    static constexpr std::string_view timesOpened = "timesOpened";
    static constexpr std::string_view facebookLoginShown = "facebookLoginShown";
    static constexpr std::string_view lastRetentionLocalNotificationId = "lastRetentionLocalNotificationId";
    static constexpr std::string_view quickTutorialShown = "quickTutorialShown";
    // Starts at -1 in Defaults, like the two player lists above.
    static constexpr std::string_view quickChallengeOpponentsMenuPosition =
        "quickChallengeOpponentsMenuPosition";
    // Followed by a language code: the last refresh of that strings database.
    static constexpr std::string_view languageDownloaded = "languageDownloaded";
    // Text settings.
    static constexpr std::string_view deviceId = "deviceId";
    // The only text setting with a starting value: Defaults::textSettings() maps it to
    // racquetStandard.
    static constexpr std::string_view currentRacquet = "currentRacquet";
    // Neither this key nor tutorialMatch has a starting text in Defaults, so a reader must allow
    // for a missing one.
    static constexpr std::string_view tutorialState = "tutorialState";
    static constexpr std::string_view tutorialMatch = "tutorialMatch";
    // Configuration values (configuration store).
    static constexpr std::string_view configVersion = "configVersion";
    // Defaults seeds none of the configuration values, so their fallback cannot be found in its
    // maps.
    static constexpr std::string_view isInterstitialDisabled = "isInterstitialDisabled";
    static constexpr std::string_view isInterstitialTriggerAtMatchEnd = "isInterstitialTriggerAtMatchEnd";
    static constexpr std::string_view isInterstitialAllowedLate = "isInterstitialAllowedLate";
    static constexpr std::string_view matchesToStartShowMenuBanner = "matchesToStartShowMenuBanner";
    static constexpr std::string_view matchesToAlwaysShowMenuBanner = "matchesToAlwaysShowMenuBanner";
    static constexpr std::string_view matchesToStartShowMatchBanner = "matchesToStartShowMatchBanner";
    static constexpr std::string_view matchesToAlwaysShowMatchBanner = "matchesToAlwaysShowMatchBanner";
    static constexpr std::string_view isMulliganDisabled = "isMulliganDisabled";
    static constexpr std::string_view isMulliganAllowedOnDailyChallenge = "isMulliganAllowedOnDailyChallenge";
    static constexpr std::string_view casualSetLevelToUnlockWorldDom = "casualSetLevelToUnlockWorldDom";
    static constexpr std::string_view worldDomLevelToUnlockSlams = "worldDomLevelToUnlockSlams";
    // A configuration value despite its prefix, which it shares with many numeric settings above.
    static constexpr std::string_view tutorialFinalMatchLevel = "tutorialFinalMatchLevel";
    // The rating keys are split between two stores: this one and the two below are configuration,
    // while ratingComplete, ratingNeverShowAgain, requestRatingIn and timesRatingShown are
    // settings.
    static constexpr std::string_view ratingDisabled = "ratingDisabled";
    static constexpr std::string_view ratingMaxTimesToAsk = "ratingMaxTimesToAsk";
    static constexpr std::string_view ratingMatchesInterval = "ratingMatchesInterval";
    // Racquet ids.
    static constexpr std::string_view racquetStandard = "standard";
    // Ids compare by exact case: this text starts with a small s, though the constant has a
    // capital.
    static constexpr std::string_view racquetSI135 = "sI135";
    static constexpr std::string_view racquetCheetah = "cheetah";
    static constexpr std::string_view racquetProPower = "proPower";
    static constexpr std::string_view racquetProAccura = "proAccura";
    static constexpr std::string_view racquetUltimaGS5 = "ultimaGS5";
    // This text is also the start of the next id, so compare whole ids; a prefix test for
    // "ultimaX900" would match "ultimaX900R" too.
    static constexpr std::string_view racquetUltimaX900 = "ultimaX900";
    static constexpr std::string_view racquetUltimaX900R = "ultimaX900R";
};

}  // namespace lobwick::data
