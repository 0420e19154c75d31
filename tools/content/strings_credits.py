"""The texts of the credits screens: (id, English, French, Spanish)."""

S = [
]
