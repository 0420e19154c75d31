"""The texts of the daily challenge (dailyhistory): (id, English, French, Spanish)."""

S = [
]
