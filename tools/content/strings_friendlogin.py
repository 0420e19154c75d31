"""The texts of the friend challenges (friendlogin): (id, English, French, Spanish)."""

S = [
]
