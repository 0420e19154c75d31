"""The texts of the daily challenge (dailytiles): (id, English, French, Spanish)."""

S = [
]
