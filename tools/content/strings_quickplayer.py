"""The texts of the friend-challenge character picker. (id, English, French, Spanish)"""

S = [
    ("nextButton", "NEXT", "SUIVANT", "SIGUIENTE"),
]
