-- config.db: the server-tunable values and the racquets. Racquet names and descriptions are
-- string ids of the strings content.
CREATE TABLE config (
  id TEXT PRIMARY KEY NOT NULL,
  value NUMERIC NOT NULL
);
CREATE TABLE racquets (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL,
  highlightColour INTEGER NOT NULL,
  lowlightColour INTEGER NOT NULL,
  serveOptimalReach REAL NOT NULL,
  optimalReach REAL NOT NULL,
  maximumReach REAL NOT NULL,
  optimalWindow REAL NOT NULL,
  maximumWindow REAL NOT NULL,
  powerFactor REAL NOT NULL,
  accuracyFactor REAL NOT NULL,
  displayPower REAL NOT NULL,
  displayAccuracy REAL NOT NULL,
  level INTEGER NOT NULL UNIQUE
);
