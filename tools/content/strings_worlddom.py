"""The texts of the worlddom screens: (id, English, French, Spanish)."""

S = [
]
