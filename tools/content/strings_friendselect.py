"""The texts of the friend picker (friendselect): (id, English, French, Spanish)."""

S = [
    ("fcPostButton", "TELL YOUR FRIENDS", "PRÉVIENS TES AMIS", "AVISA A TUS AMIGOS"),
    ("fcInviteButton", "INVITE", "INVITER", "INVITAR"),
    ("fcInviteRequestTitle", "Play Lobwick with me", "Joue à Lobwick avec moi", "Juega a Lobwick conmigo"),
    ("fcInviteRequestMessage",
     "Get Lobwick and take me on in a friend challenge!",
     "Installe Lobwick et affronte-moi dans un défi entre amis !",
     "¡Consigue Lobwick y enfréntate a mí en un desafío entre amigos!"),
    ("fcRequestDialogComplete",
     "Your invitation is on its way.",
     "Ton invitation est partie.",
     "Tu invitación va de camino."),
    ("fcRequestDialogFailed",
     "The invitation was not sent. Please try again.",
     "L'invitation n'a pas été envoyée. Réessaie.",
     "La invitación no se ha enviado. Vuelve a intentarlo."),
]
