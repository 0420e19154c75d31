-- credits.db: the people on the credits screen, in level order. Titles are string ids.
CREATE TABLE credits (
  level INTEGER PRIMARY KEY,
  fullName TEXT NOT NULL,
  title TEXT NOT NULL,
  female BOOLEAN NOT NULL,
  leftHanded BOOLEAN NOT NULL,
  hairStyle TEXT NOT NULL,
  headGear TEXT NOT NULL,
  skinColour INTEGER NOT NULL,
  hairColour INTEGER NOT NULL,
  hatColour INTEGER NOT NULL,
  kitColour INTEGER NOT NULL,
  kitSecondaryColour INTEGER NOT NULL
);
