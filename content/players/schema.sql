-- players.db: every character, the fixed matches of the tutorial, club and world-domination modes,
-- the seeds of every slam draw and the friend-challenge packs. Column names are the record fields.
CREATE TABLE players (
  id TEXT PRIMARY KEY NOT NULL,
  shortName TEXT NOT NULL,
  fullName TEXT NOT NULL,
  female BOOLEAN NOT NULL,
  leftHanded BOOLEAN NOT NULL,
  twoHandedBackhand BOOLEAN NOT NULL,
  runSpeed REAL NOT NULL,
  serveSpeed REAL NOT NULL,
  smashSpeed REAL NOT NULL,
  forehandSpeed REAL NOT NULL,
  backhandSpeed REAL NOT NULL,
  followThroughTime REAL NOT NULL,
  reactionTime REAL NOT NULL,
  accuracy INTEGER NOT NULL,
  netApproachProbability REAL NOT NULL,
  shotPlacement REAL NOT NULL,
  timingAccuracy INTEGER NOT NULL,
  hairStyle TEXT NOT NULL,
  headGear TEXT NOT NULL,
  skinColour INTEGER NOT NULL,
  hairColour INTEGER NOT NULL,
  hatColour INTEGER NOT NULL,
  kitColour INTEGER NOT NULL,
  kitSecondaryColour INTEGER NOT NULL,
  grunt TEXT NOT NULL
);
CREATE TABLE matches (
  id TEXT PRIMARY KEY NOT NULL,
  gameMode TEXT NOT NULL,
  level INTEGER NOT NULL,
  venueId TEXT NOT NULL,
  playerId TEXT NOT NULL,
  opponentId TEXT NOT NULL,
  numberOfSets INTEGER NOT NULL,
  numberOfGames INTEGER NOT NULL,
  endSetWhenWinMoreThanHalfGames BOOLEAN NOT NULL
);
CREATE TABLE slams (
  slamId TEXT NOT NULL,
  playerId TEXT NOT NULL,
  seed INTEGER NOT NULL,
  gender TEXT NOT NULL,
  PRIMARY KEY (slamId, gender, seed)
);
CREATE TABLE friends (
  playerId TEXT NOT NULL,
  pack TEXT NOT NULL,
  difficulty INTEGER NOT NULL
);
