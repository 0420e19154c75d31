"""The texts of the 2014 to 2019 slams' player menu: (id, English, French, Spanish)."""

S = [
    # On a locked player's tile, by the player's gender.
    ("slam2014LockedFemale", "Beat her in this slam to unlock her", "Bats-la dans ce tournoi pour la débloquer",
     "Véncela en este torneo para desbloquearla"),
    ("slam2014LockedMale", "Beat him in this slam to unlock him", "Bats-le dans ce tournoi pour le débloquer",
     "Véncelo en este torneo para desbloquearlo"),
]
