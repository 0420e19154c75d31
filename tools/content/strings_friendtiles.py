"""The texts of the friend challenges (friendtiles): (id, English, French, Spanish)."""

S = [
    # A challenge tile's title: #opponent is the computer opponent's short name.
    ("friendChallengeTitle", "Beat #opponent!", "Bats #opponent !", "¡Vence a #opponent!"),
    ("friendHistoryTitle", "YOUR CHALLENGES", "TES DÉFIS", "TUS DESAFÍOS"),
    # Over the history tile's won, lost and drawn counts.
    ("friendHistoryResults", "RESULTS", "RÉSULTATS", "RESULTADOS"),
    ("quickHistoryButton", "HISTORY", "HISTORIQUE", "HISTORIAL"),
    ("friendNewChallengeTitle", "NEW CHALLENGE", "NOUVEAU DÉFI", "NUEVO DESAFÍO"),
    ("friendNewChallengeDescription", "Pick a friend and an opponent: the best score wins.",
     "Choisis un ami et un adversaire : le meilleur score gagne.",
     "Elige un amigo y un rival: gana la mejor puntuación."),
    ("newChallengeBtn", "CHALLENGE", "DÉFIER", "DESAFIAR"),
    # The friend's name follows directly.
    ("friendPendingMessage", "WAITING FOR ", "EN ATTENTE DE ", "ESPERANDO A "),
    ("friendTileResultTitle", "YOUR SCORE", "TON SCORE", "TU RESULTADO"),
    ("resultButton", "RESULT", "RÉSULTAT", "RESULTADO"),
]
