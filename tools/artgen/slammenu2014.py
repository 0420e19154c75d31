"""The player menu of the 2014 to 2019 slams: its backgrounds, the four tile states, the figures, the stats panel and the titles count."""


def write_all(out_dir):
    pass
