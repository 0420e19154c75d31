"""Art shared by the friend-challenge screens.

    MessageDialogue   the one-button message: origin at the screen's centre, a dimmer over the
                      whole stage, text `message`, placeholder `button` where the one button goes"""

import svgkit as S
from hud import Art, T, panel


def message_dialogue():
    a = Art()
    w, h = 560.0, 300.0
    x, y = -w / 2, -h / 2
    a.add(S.rect(-693, -384, 1386, 768, "#000000", opacity=0.45))
    a.add(*panel(a, x, y, w, h, 30, top="#24407a", bottom="#0f1b33"))
    a.add(T("message", x + 40, y + 40, w - 80, 150, "You have too many challenges open.", 26,
            data_multiline="true"))
    a.add(S.group([S.rect(-110, -32, 220, 64, "#ffffff", rx=32, opacity=0)], "button",
                  transform=f"translate(0,{S.num(y + h - 66)})"))
    return a.doc((-693, -384, 1386, 768))


def write_all(out_dir):
    files = {"MessageDialogue": message_dialogue()}
    for name, content in files.items():
        S.write(out_dir, name, content)
    return list(files)
