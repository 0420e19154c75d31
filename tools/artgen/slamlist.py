"""The slam list and the intros: the list background, the sixteen edition tiles and the eight intro arts."""


def write_all(out_dir):
    pass
