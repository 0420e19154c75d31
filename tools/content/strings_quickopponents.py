"""The texts of the opponent picker (quickopponents): (id, English, French, Spanish)."""

S = [
    ("fcSelectChallengeTitle", "Choose your opponent", "Choisis ton adversaire", "Elige a tu rival"),
    # Beside the opponent's row of difficulty balls.
    ("fcDifficulty", "DIFFICULTY", "DIFFICULTÉ", "DIFICULTAD"),
]
