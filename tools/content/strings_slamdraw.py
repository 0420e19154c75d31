"""The slam draw screen's texts: the next match's lines, the sets per match and the save button.
(id, English, French, Spanish)"""

S = [
    ("drawPlaying", "NOW PLAYING", "EN COURS", "EN JUEGO"),
    ("drawNext", "YOUR NEXT MATCH", "VOTRE PROCHAIN MATCH", "TU PRÓXIMO PARTIDO"),
    ("drawVersus", "vs", "contre", "contra"),
    ("setsCount", "Sets per match: #", "Sets par match : #", "Sets por partido: #"),
    ("scorecardSave", "SAVE", "SAUVER", "GUARDAR"),
]
