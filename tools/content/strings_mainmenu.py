"""The texts of the mainmenu screens: (id, English, French, Spanish)."""

S = [
    ("menuSubtitle", "CHOOSE YOUR GAME", "CHOISIS TON JEU", "ELIGE TU JUEGO"),
    ("fbLoginButton", "LOG IN WITH FACEBOOK", "CONNEXION FACEBOOK", "ENTRAR CON FACEBOOK"),
    ("HostessDailyChallengeUnlockedTitle", "DAILY CHALLENGE UNLOCKED!", "DÉFI DU JOUR DÉBLOQUÉ !",
     "¡DESAFÍO DIARIO ABIERTO!"),
    ("HostessDailyChallengeUnlockedDescription",
     "A new match every day against the same opponent as everyone else. Play it, post your score and see "
     "where you rank!",
     "Chaque jour un nouveau match, contre le même adversaire que tous les autres joueurs. Joue-le, envoie ton "
     "score et découvre ton classement !",
     "Cada día un partido nuevo contra el mismo rival que todos los demás. ¡Juégalo, envía tu puntuación y "
     "mira en qué puesto quedas!"),
    ("HostessWelcomeMessageTitleExistingUser", "WELCOME BACK!", "CONTENT DE TE REVOIR !",
     "¡BIENVENIDO DE NUEVO!"),
    ("HostessWelcomeMessageDescriptionExistingUser",
     "Your progress is all here. New slams are waiting for you: open THE SLAMS to play them!",
     "Ta progression est toujours là. De nouveaux grands chelems t'attendent : ouvre LES GRANDS CHELEMS pour "
     "les jouer !",
     "Tu progreso sigue aquí. Te esperan nuevos grandes torneos: ¡abre LOS GRANDES TORNEOS para jugarlos!"),
]
