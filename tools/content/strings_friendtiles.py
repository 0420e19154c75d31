"""The texts of the friend challenges (friendtiles): (id, English, French, Spanish)."""

S = [
]
