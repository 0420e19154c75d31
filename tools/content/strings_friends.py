"""Texts shared by the friend-challenge screens: (id, English, French, Spanish)."""

S = [
    # The one button of their messages.
    ("friendDismissButton", "OK", "OK", "OK"),
    # A new challenge to the same friend: on the result screen and the history's friends panel.
    ("fcRematchButton", "REMATCH", "REVANCHE", "REVANCHA"),
]
