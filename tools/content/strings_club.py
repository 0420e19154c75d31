"""The texts of the club screens: (id, English, French, Spanish)."""

S = [
    ("clubDescription", "Play casual sets and climb the club ladder", "Joue des sets amicaux et grimpe au club",
     "Juega sets amistosos y sube en el club"),
    ("clubTutorialButton", "LEARN TO SWIPE", "APPRENDRE À GLISSER", "APRENDE A DESLIZAR"),
    ("menuBestScore", "Best:", "Record :", "Mejor:"),
    ("WorldDominationLockedTileMsg", "Win the casual sets to unlock world domination",
     "Gagne les sets amicaux pour débloquer la domination mondiale",
     "Gana los sets amistosos para desbloquear la dominación mundial"),
] + [(f"clubLevel{n}", f"LEVEL {n}", f"NIVEAU {n}", f"NIVEL {n}") for n in range(1, 21)]
