"""The texts of the social login screens (friendlogin): (id, English, French, Spanish)."""

S = [
    # How friend challenges work.
    ("friendHowToPlay", "HOW TO PLAY", "COMMENT JOUER", "CÓMO SE JUEGA"),
    ("friendHowToPlay1", "Pick a friend to challenge", "Choisis un ami à défier", "Elige a un amigo para retarlo"),
    ("friendHowToPlay2", "Choose your opponent and court", "Choisis ton adversaire et ton court",
     "Elige tu rival y tu pista"),
    ("friendHowToPlay3", "Play a one-set match", "Joue un match en un set", "Juega un partido a un set"),
    ("friendHowToPlay4", "The best score wins!", "Le meilleur score gagne !", "¡Gana el mejor resultado!"),
    # The login-failed screen.
    ("fbDescription", "Log in to challenge your friends to a match.",
     "Connecte-toi pour défier tes amis en match.", "Inicia sesión para retar a tus amigos a un partido."),
    ("fbWarningText", "We could not log you in. Check your connection and try again, or play without logging in.",
     "Impossible de te connecter. Vérifie ta connexion et réessaie, ou joue sans te connecter.",
     "No hemos podido iniciar tu sesión. Comprueba tu conexión y vuelve a intentarlo, o juega sin iniciar sesión."),
    ("fbNoLoginButton", "PLAY WITHOUT LOGGING IN", "JOUER SANS CONNEXION", "JUGAR SIN INICIAR SESIÓN"),
    ("fbTryAgain", "TRY AGAIN", "RÉESSAYER", "REINTENTAR"),
    # The no-network message.
    ("networkNotConnected", "No network connection. Connect to the internet and try again.",
     "Pas de connexion réseau. Connecte-toi à Internet et réessaie.",
     "No hay conexión de red. Conéctate a internet y vuelve a intentarlo."),
]
