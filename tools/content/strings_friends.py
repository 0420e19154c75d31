"""Texts shared by the friend-challenge screens: (id, English, French, Spanish)."""

S = [
    # The one button of their messages.
    ("friendDismissButton", "OK", "OK", "OK"),
]
