"""The texts of the credits screens: (id, English, French, Spanish)."""

S = [
    ("creditsDescription", "The team behind Lobwick", "L'équipe derrière Lobwick", "El equipo detrás de Lobwick"),
    ("moreGames", "MORE GAMES", "PLUS DE JEUX", "MÁS JUEGOS"),
    ("GPLoginBtn", "SIGN IN", "CONNEXION", "INICIAR SESIÓN"),
    ("GPLogoutBtn", "SIGN OUT", "DÉCONNEXION", "CERRAR SESIÓN"),
    ("disclaimerTitle", "DISCLAIMER", "AVERTISSEMENT", "AVISO LEGAL"),
    ("disclaimerMessage",
     "Lobwick is a work of fiction. All names of players, characters, tournaments, venues and sponsors in "
     "this game are invented, and any resemblance to real persons, living or dead, or to real events is "
     "purely coincidental. Lobwick is not affiliated with, endorsed by or connected to any tennis "
     "tournament, club, association, player or governing body of the sport. The racquets and kit shown "
     "in the game are imaginary and stand for no real brand or product. The venues are drawn from "
     "imagination; their names and colours are chosen for the game alone. Match results and player "
     "ratings are produced by the game and say nothing about any real athlete. Thank you for playing!",
     "Lobwick est une œuvre de fiction. Tous les noms de joueurs, de personnages, de tournois, de lieux et "
     "de sponsors de ce jeu sont inventés, et toute ressemblance avec des personnes réelles, vivantes ou "
     "décédées, ou avec des événements réels serait pure coïncidence. Lobwick n'est affilié à aucun "
     "tournoi, club, association, joueur ou organisme dirigeant du tennis, ni approuvé par eux. Les "
     "raquettes et les tenues du jeu sont imaginaires et ne représentent aucune marque ni aucun produit "
     "réel. Les lieux sont nés de l'imagination ; leurs noms et leurs couleurs n'ont été choisis que pour "
     "le jeu. Les résultats des matchs et les notes des joueurs sont produits par le jeu et ne disent rien "
     "d'aucun athlète réel. Merci d'avoir joué !",
     "Lobwick es una obra de ficción. Todos los nombres de jugadores, personajes, torneos, sedes y "
     "patrocinadores de este juego son inventados, y cualquier parecido con personas reales, vivas o "
     "muertas, o con hechos reales es pura coincidencia. Lobwick no está afiliado a ningún torneo, club, "
     "asociación, jugador ni organismo rector del tenis, ni cuenta con su aprobación. Las raquetas y la "
     "ropa del juego son imaginarias y no representan ninguna marca ni producto real. Las sedes nacen de "
     "la imaginación; sus nombres y colores se eligieron solo para el juego. Los resultados de los "
     "partidos y las valoraciones de los jugadores los produce el juego y no dicen nada de ningún "
     "atleta real. ¡Gracias por jugar!"),
]
