"""The player menus of the 2012 and 2013 slams: the 2012 backgrounds and halves, the 2013 screens, rows, fade and attributes panel."""


def write_all(out_dir):
    pass
