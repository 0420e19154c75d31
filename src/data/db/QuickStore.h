#pragma once

#include <memory>
#include <vector>

#include "data/vo/QuickChallenge.h"
#include "data/vo/QuickChallengeHistoryData.h"
#include "nativeExtensions/facebook/FBFriend.h"

namespace lobwick::data {

class Database;
class SettingsStore;
class Statement;

// The friend challenges in "daily.db" (tables `quick` and `users`), on the daily store's
// connection. The rows are the upload queue too: a change the server must learn is written
// here, marked `syncRequired`, before the service is asked to send it. Every failure is logged
// and ends in a neutral result (null, an empty list, false, 0 or -1); nothing throws.
class QuickStore {
  public:
    // Creates the tables and indexes, prepares the statements and follows the social network's
    // logins for the whole run.
    QuickStore(std::shared_ptr<Database> connection, SettingsStore* settingsStore);
    ~QuickStore();
    QuickStore(const QuickStore&) = delete;
    QuickStore& operator=(const QuickStore&) = delete;

    // Writes: a row is addressed by `challenge.id`; an id that matches no row changes nothing.
    // Inserts a new row shown in the menu and writes its id into `challenge.id`.
    void storeNewChallenge(QuickChallenge& challenge);
    void updateChallengeWithPlayerInfo(const QuickChallenge& challenge);
    // Marks the row for upload and writes the statuses and the user's character, colours, score.
    void updateChallengePlayed(const QuickChallenge& challenge);
    // Clears the upload mark; a server id that is not 0 is stored too. With `sent` (what the
    // upload carried) the mark is cleared only while the row's status and user status are still
    // the sent ones: a forfeit or decline written while the upload ran stays marked and goes next.
    void pushToServerComplete(int challengeId, int serverId = 0, const QuickChallenge* sent = nullptr);
    void forfeitChallenge(const QuickChallenge& challenge);
    void declineChallenge(const QuickChallenge& challenge);
    void deleteChallenge(const QuickChallenge& challenge);
    void removeChallengeFromMenu(const QuickChallenge& challenge);
    // Merges the server's copy of one challenge by its server id; writes the merge's
    // `showInMenu` and `syncRequired` into the record.
    void updateFromServer(QuickChallenge& challenge);

    // Reads: a new record on every call.
    std::shared_ptr<QuickChallenge> retrieveChallenge(int id);
    // Rows shown in the hub, oldest start first.
    std::vector<std::shared_ptr<QuickChallenge>> retrieveMenu();
    // At most 20 finished hidden rows, newest first.
    std::vector<std::shared_ptr<QuickChallenge>> retrieveHistoryLatestChallenges();
    std::vector<std::shared_ptr<QuickChallengeHistoryData>> retrieveHistory();
    int getHistoryNumWins();
    int getHistoryNumLoses();
    int getHistoryNumDraws();
    // The marked row with the lowest id, or none; rows whose ids are in `parked` (refused by the
    // server for good this run) are passed over.
    std::shared_ptr<QuickChallenge> retrieveSync(const std::vector<int>& parked = {});
    bool hasChallenges();
    // -1 when no row holds that server id.
    int getChallengeIDByServerID(int serverId);

    // The login follow: another user's rows go and the last sync time returns to 0.
    void facebookLoggedIn(const nativeExtensions::FBFriend& user);

  private:
    struct Impl;
    // Bind a record's core columns, the user's played columns and the friend's played columns to
    // the like-named parameters (":" and the column name). A played group needs its side's
    // character and score; without them they throw.
    static void setCoreInsertParameters(Statement& statement, const QuickChallenge& challenge);
    static void setYouPlayedInsertParameters(Statement& statement, const QuickChallenge& challenge);
    static void setFriendPlayedInsertParameters(Statement& statement, const QuickChallenge& challenge);

    std::shared_ptr<Database> _connection;
    SettingsStore* _settings;
    std::unique_ptr<Impl> _impl;
};

}  // namespace lobwick::data
