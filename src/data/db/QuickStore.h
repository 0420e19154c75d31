#pragma once

#include <memory>

#include "data/vo/QuickChallenge.h"

namespace lobwick::data {

class Database;
class SettingsStore;

// The friend challenges in "daily.db", on the daily store's connection. What is here is what a
// friend match needs: reading a challenge and writing the user's side of it; the challenge list
// and its synchronisation arrive with the friend challenges' screens.
class QuickStore {
  public:
    QuickStore(std::shared_ptr<Database> connection, SettingsStore* settingsStore);

    // A new challenge on every call; none when there is no such row or the read fails.
    std::shared_ptr<QuickChallenge> retrieveChallenge(int id);
    // Marks the row for upload and writes the statuses, the user's character, colours and score.
    void updateChallengePlayed(const QuickChallenge& challenge);
    void updateChallengeWithPlayerInfo(const QuickChallenge& challenge);
    // Marks the row cancelled by the user, hidden from the menu and due for upload, with the
    // user's racquet colours.
    void forfeitChallenge(const QuickChallenge& challenge);
    int getChallengeIDByServerID(int serverId);
    // The id of a new row holding the challenge; -1 when it could not be written.
    int insertChallenge(const QuickChallenge& challenge);
    // Stores the server's id and clears the upload mark.
    void setServerId(int id, int serverId);
    void markSynced(int id);

  private:
    std::shared_ptr<Database> _connection;
};

}  // namespace lobwick::data
