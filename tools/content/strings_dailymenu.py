"""The texts of the daily challenge (dailymenu): (id, English, French, Spanish)."""

S = [
]
