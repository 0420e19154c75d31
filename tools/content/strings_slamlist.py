"""The texts of the slam list and the intros: (id, English, French, Spanish)."""

S = [
    ("HostessTheSlamsWelcomeTitle", "Welcome to The Slams", "Bienvenue aux Grands Chelems",
     "Bienvenido a los Grandes Torneos"),
    ("HostessTheSlamsWelcomeDescription",
     "Four great tournaments in every season. Pick an edition, choose a seeded player and fight your way "
     "through the draw to the title!",
     "Quatre grands tournois à chaque saison. Choisis une édition et un joueur tête de série, puis fraie-toi "
     "un chemin dans le tableau jusqu'au titre !",
     "Cuatro grandes torneos en cada temporada. Elige una edición y un jugador cabeza de serie, y ábrete "
     "camino en el cuadro hasta el título."),
    ("savedGame", "SAVED GAME", "PARTIE SAUVÉE", "PARTIDA GUARDADA"),
    ("slamsCourtAttributesTitle", "THE COURT", "LE COURT", "LA PISTA"),
    ("slamsCourtAttributesSurface", "Surface:", "Surface :", "Superficie:"),
    ("slamsCourtAttributesSpeed", "Speed:", "Vitesse :", "Velocidad:"),
    ("slamsCourtAttributesBounce", "Bounce:", "Rebond :", "Bote:"),
    ("slamsCourtAttributesSuits", "Suits:", "Idéal pour :", "Ideal para:"),

    # The 2014 to 2019 intros.
    ("au2014Intro",
     "The season opens in the southern summer heat. Sixteen seeds, fast blue courts and a title to start "
     "the year with.",
     "La saison s'ouvre dans la chaleur de l'été austral. Seize têtes de série, des courts bleus rapides et "
     "un titre pour bien commencer l'année.",
     "La temporada se abre con el calor del verano austral. Dieciséis cabezas de serie, pistas azules rápidas "
     "y un título para empezar el año."),
    ("fr2014Intro",
     "Spring on red clay: long rallies, sliding defence and patience. Only the toughest last two weeks here.",
     "Le printemps sur la terre rouge : longs échanges, glissades en défense et patience. Seuls les plus "
     "coriaces tiennent deux semaines ici.",
     "Primavera sobre tierra roja: peloteos largos, defensa deslizándose y paciencia. Solo los más duros "
     "aguantan dos semanas aquí."),
    ("en2014Intro",
     "The oldest lawn championships of them all. Low skidding balls reward a big serve and quick hands at "
     "the net.",
     "Le plus ancien des championnats sur gazon. Les balles basses et glissantes récompensent un gros "
     "service et des mains rapides au filet.",
     "El campeonato sobre hierba más antiguo de todos. Las bolas bajas y rasantes premian un gran saque y "
     "unas manos rápidas en la red."),
    ("us2014Intro",
     "The season ends under the lights of Harbour City. Loud crowds, quick hard courts and late nights.",
     "La saison se termine sous les projecteurs de Harbour City. Public bruyant, courts durs rapides et "
     "nuits tardives.",
     "La temporada termina bajo los focos de Harbour City. Público ruidoso, pistas duras rápidas y noches "
     "largas."),

    # The 2013 intros.
    ("au2013Intro",
     "The first slam of the year, played on blue hard courts in the southern summer.",
     "Le premier grand chelem de l'année, sur les courts durs bleus de l'été austral.",
     "El primer grande del año, en las pistas duras azules del verano austral."),
    ("fr2013Intro",
     "Two weeks on slow red clay, where every point has to be earned.",
     "Deux semaines sur la terre battue lente, où chaque point se mérite.",
     "Dos semanas sobre la lenta tierra batida, donde cada punto hay que ganárselo."),
    ("en2013Intro",
     "Fresh green lawns, white kit and a fast, low bounce.",
     "Des pelouses vertes, une tenue blanche et un rebond bas et rapide.",
     "Césped verde, ropa blanca y un bote bajo y rápido."),
    ("us2013Intro",
     "The last slam of the season, loud and fast on the hard courts of Harbour City.",
     "Le dernier grand chelem de la saison, bruyant et rapide sur les courts durs de Harbour City.",
     "El último grande de la temporada, ruidoso y rápido en las pistas duras de Harbour City."),

    # The tournaments' titles.
    ("au2013WomensTournament", "WOMEN'S SINGLES", "SIMPLE DAMES", "INDIVIDUAL FEMENINO"),
    ("au2013MensTournament", "MEN'S SINGLES", "SIMPLE MESSIEURS", "INDIVIDUAL MASCULINO"),
    ("fr2013WomensTournament", "WOMEN'S SINGLES", "SIMPLE DAMES", "INDIVIDUAL FEMENINO"),
    ("fr2013MensTournament", "MEN'S SINGLES", "SIMPLE MESSIEURS", "INDIVIDUAL MASCULINO"),
    ("en2013WomensTournament", "LADIES' SINGLES", "SIMPLE DAMES", "INDIVIDUAL FEMENINO"),
    ("en2013MensTournament", "GENTLEMEN'S SINGLES", "SIMPLE MESSIEURS", "INDIVIDUAL MASCULINO"),
    ("us2013WomensTournament", "WOMEN'S SINGLES", "SIMPLE DAMES", "INDIVIDUAL FEMENINO"),
    ("us2013MensTournament", "MEN'S SINGLES", "SIMPLE MESSIEURS", "INDIVIDUAL MASCULINO"),

    # The courts.
    ("au2013CourtSurface", "Hard court", "Dur", "Pista dura"),
    ("au2013CourtSpeed", "Medium fast", "Assez rapide", "Bastante rápida"),
    ("au2013CourtBounce", "Medium high", "Assez haut", "Bastante alto"),
    ("au2013CourtSuits", "All-rounders", "Joueurs complets", "Jugadores completos"),
    ("fr2013CourtSurface", "Clay", "Terre battue", "Tierra batida"),
    ("fr2013CourtSpeed", "Slow", "Lente", "Lenta"),
    ("fr2013CourtBounce", "High", "Haut", "Alto"),
    ("fr2013CourtSuits", "Baseliners", "Joueurs de fond", "Jugadores de fondo"),
    ("en2013CourtSurface", "Grass", "Gazon", "Hierba"),
    ("en2013CourtSpeed", "Fast", "Rapide", "Rápida"),
    ("en2013CourtBounce", "Low", "Bas", "Bajo"),
    ("en2013CourtSuits", "Big servers", "Gros serveurs", "Grandes sacadores"),
    ("us2013CourtSurface", "Hard court", "Dur", "Pista dura"),
    ("us2013CourtSpeed", "Fast", "Rapide", "Rápida"),
    ("us2013CourtBounce", "Medium", "Moyen", "Medio"),
    ("us2013CourtSuits", "Power players", "Joueurs puissants", "Jugadores potentes"),
]
