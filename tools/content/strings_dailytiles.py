"""The texts of the daily challenge (dailytiles): (id, English, French, Spanish)."""

S = [
    ("dailyTrophyCabinet", "TROPHY CABINET", "VITRINE DES TROPHÉES", "VITRINA DE TROFEOS"),
    ("dailyHistoryButton", "YOUR BEST", "TES RECORDS", "TUS MEJORES"),
    ("dailyUnavailableTitle", "NOT AVAILABLE", "INDISPONIBLE", "NO DISPONIBLE"),
    ("dailyUnavailableMessage", "This challenge could not be loaded. Check your connection and try again.",
     "Ce défi n'a pas pu être chargé. Vérifie ta connexion et réessaie.",
     "No se pudo cargar este desafío. Comprueba tu conexión y vuelve a intentarlo."),
    ("dailyForfeited", "FORFEITED", "ABANDONNÉ", "ABANDONADO"),
    ("dailyNotSubmitted", "NOT SUBMITTED", "NON ENVOYÉ", "NO ENVIADO"),
    ("dailyYesterdayNotPlayed", "NOT PLAYED", "NON JOUÉ", "NO JUGADO"),
    ("dailyYesterday", "YESTERDAY", "HIER", "AYER"),
    ("dailyTomorrow", "TOMORROW", "DEMAIN", "MAÑANA"),
    ("dailyToday", "TODAY", "AUJOURD'HUI", "HOY"),
    ("dailyMysteryPlayer", "Mystery player", "Joueur mystère", "Jugador misterioso"),
    ("dailyMysteryOpponent", "Mystery opponent", "Adversaire mystère", "Rival misterioso"),
    ("set", "SET MATCH", "SET(S)", "SET(S)"),
    ("in", "in", "en", "en"),
]
