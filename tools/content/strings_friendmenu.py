"""The texts of the friend challenges (friendmenu): (id, English, French, Spanish)."""

S = [
]
