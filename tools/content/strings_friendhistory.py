"""The texts of the challenge history screen (friendhistory): (id, English, French, Spanish)."""

S = [
    # Column titles of the two panels.
    ("scoresMenuTitle", "LATEST CHALLENGES", "DERNIERS DÉFIS", "ÚLTIMOS DESAFÍOS"),
    ("opponentsMenuTitle", "FRIEND", "AMI", "AMIGO"),
    ("opponentsMenuPld", "PLD", "JOUÉS", "JUG."),
    ("opponentsMenuWon", "WON", "GAGNÉS", "GAN."),
    ("opponentsMenuLost", "LOST", "PERDUS", "PERD."),
    ("opponentsMenuDraw", "DRAW", "NULS", "EMP."),
    ("noChallengesLine", "No challenges yet", "Aucun défi pour l'instant", "Aún no hay desafíos"),
    # Issues the selected finished challenge again.
    ("fcReplayButton", "REPLAY", "REJOUER", "REPETIR"),
    # A history row's title; every #opponent becomes the computer opponent's short name.
    ("friendChallengeNameHistory", "Against #opponent", "Contre #opponent", "Contra #opponent"),
]
