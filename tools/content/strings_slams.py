"""The texts the slam screens share: the rounds, the champion, the player ratings' labels and the
style words. (id, English, French, Spanish)"""

S = [
    ("slamRound1", "LAST 16", "HUITIÈMES", "OCTAVOS"),
    ("slamRound2", "QUARTER-FINAL", "QUART DE FINALE", "CUARTOS DE FINAL"),
    ("slamRound3", "SEMI-FINAL", "DEMI-FINALE", "SEMIFINAL"),
    ("slamRound4", "FINAL", "FINALE", "FINAL"),
    ("slamChampion", "CHAMPION", "CHAMPION", "CAMPEÓN"),
    ("statsSeed", "SEED", "TÊTE DE SÉRIE", "CABEZA DE SERIE"),
    ("statsSpeed", "SPEED", "VITESSE", "VELOCIDAD"),
    ("statsStyle", "STYLE", "STYLE", "ESTILO"),
    ("statsStyle1", "Baseliner", "Joueur de fond", "Jugador de fondo"),
    ("statsStyle2", "Counter-puncher", "Contreur", "Contragolpeador"),
    ("statsStyle3", "All-rounder", "Joueur complet", "Jugador completo"),
    ("statsStyle4", "Attacker", "Attaquant", "Atacante"),
    ("statsStyle5", "Serve and volley", "Service-volée", "Saque y volea"),
]
