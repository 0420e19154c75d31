"""The texts of the mainmenu screens: (id, English, French, Spanish)."""

S = [
]
