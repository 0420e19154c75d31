"""The texts of the daily challenge (dailymenu): (id, English, French, Spanish)."""

S = [
    ("dailyDescription", "A new match every day", "Un nouveau match chaque jour", "Un partido nuevo cada día"),
    ("syncButton", "SYNC", "SYNCHRO", "SINCRONIZAR"),
    ("newTrophy", "NEW TROPHY!", "NOUVEAU TROPHÉE !", "¡NUEVO TROFEO!"),
    ("newTrophies", "NEW TROPHIES!", "NOUVEAUX TROPHÉES !", "¡NUEVOS TROFEOS!"),
    ("HostessDailyChallengeTitle", "The Daily Challenge", "Le défi du jour", "El desafío diario"),
    ("HostessDailyChallengeDescription",
     "Every day brings one new match, the same for every player. Play today's challenge and see where you "
     "rank. The best places win gold, silver and bronze trophies!",
     "Chaque jour apporte un nouveau match, le même pour tous les joueurs. Joue le défi du jour et découvre "
     "ton classement. Les meilleures places gagnent des trophées d'or, d'argent et de bronze !",
     "Cada día trae un partido nuevo, el mismo para todos los jugadores. Juega el desafío de hoy y mira tu "
     "puesto. ¡Los mejores puestos ganan trofeos de oro, plata y bronce!"),
    ("dailyRemindButton", "REMIND ME", "ME RAPPELER", "AVÍSAME"),
    ("dailyNoRemindButton", "NOT NOW", "PLUS TARD", "AHORA NO"),
]
