"""The texts of the 2012 and 2013 slams' player menus. (id, English, French, Spanish)"""

S = [
    ("slamDescription", "Choose a seed and play the draw", "Choisis une tête de série et joue le tableau",
     "Elige un cabeza de serie y juega el cuadro"),
    ("slamPlayerChoosePrompt", "Choose your player", "Choisis ton joueur", "Elige tu jugador"),
    ("slamTimes", "Titles:", "Titres :", "Títulos:"),
]
