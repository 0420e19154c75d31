"""The texts of the worlddom screens: (id, English, French, Spanish)."""

S = [
    ("worldDomLevel", "LEVEL", "NIVEAU", "NIVEL"),
    # Around the level's number: "Win level 1 to unlock".
    ("worldDomUnlock1", "Win level", "Gagne le niveau", "Gana el nivel"),
    ("worldDomUnlock2", "to unlock", "d'abord", "primero"),
    ("worldDomDescription", "Conquer the world's courts, level by level",
     "Conquiers les courts du monde, niveau après niveau", "Conquista las pistas del mundo, nivel a nivel"),
    ("TheSlamsLockedTileMsg", "Keep winning World Domination matches to unlock THE SLAMS!",
     "Continue à gagner des matchs de Domination mondiale pour débloquer LES GRANDS CHELEMS !",
     "¡Sigue ganando partidos de Dominación mundial para desbloquear LOS GRANDES TORNEOS!"),
    ("HostessWorldDominationWelcomeTitle", "World Domination", "Domination mondiale", "Dominación mundial"),
    ("HostessWorldDominationWelcomeDescription",
     "Travel the world's courts. Win both matches of a level to open the next, and earn up to three stars a match.",
     "Parcours les courts du monde. Gagne les deux matchs d'un niveau pour ouvrir le suivant et gagne jusqu'à "
     "trois étoiles par match.",
     "Recorre las pistas del mundo. Gana los dos partidos de un nivel para abrir el siguiente y consigue hasta "
     "tres estrellas por partido."),
    ("HostessWorldDominationCompletedTitle", "The Slams are open!", "Les Grands Chelems sont ouverts !",
     "¡Los Grandes Torneos están abiertos!"),
    ("HostessWorldDominationCompletedDescription",
     "You have won enough matches to enter The Slams. Let's go and have a look!",
     "Tu as gagné assez de matchs pour entrer dans les Grands Chelems. Allons voir !",
     "Has ganado suficientes partidos para entrar en los Grandes Torneos. ¡Vamos a verlo!"),
]
