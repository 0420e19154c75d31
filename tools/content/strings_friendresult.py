"""Texts of the challenge result screen: (id, English, French, Spanish)."""

S = [
    # The scorecard's two rows: each side's games against its computer opponent, and its points
    # won less its points lost.
    ("fcResultLabel", "RESULT", "RÉSULTAT", "RESULTADO"),
    ("fcPointsDifferenceLabel", "POINTS +/-", "POINTS +/-", "PUNTOS +/-"),
    # Over the side that won the challenge, or between both when neither did.
    ("fcWinner", "WINNER!", "VAINQUEUR !", "¡GANADOR!"),
    ("fcDraw", "DRAW", "ÉGALITÉ", "EMPATE"),
]
