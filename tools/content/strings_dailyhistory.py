"""The texts of the daily challenge (dailyhistory): (id, English, French, Spanish)."""

S = [
    ("dailyHistoryTitle", "Your best daily results", "Tes meilleurs résultats du jour",
     "Tus mejores resultados diarios"),

    # Short month names, January to December, for the tiles' dates.
    ("monthShort1", "Jan", "janv.", "ene."),
    ("monthShort2", "Feb", "févr.", "feb."),
    ("monthShort3", "Mar", "mars", "mar."),
    ("monthShort4", "Apr", "avr.", "abr."),
    ("monthShort5", "May", "mai", "may."),
    ("monthShort6", "Jun", "juin", "jun."),
    ("monthShort7", "Jul", "juil.", "jul."),
    ("monthShort8", "Aug", "août", "ago."),
    ("monthShort9", "Sep", "sept.", "sept."),
    ("monthShort10", "Oct", "oct.", "oct."),
    ("monthShort11", "Nov", "nov.", "nov."),
    ("monthShort12", "Dec", "déc.", "dic."),
]
