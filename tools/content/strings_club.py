"""The texts of the club screens: (id, English, French, Spanish)."""

S = [
]
