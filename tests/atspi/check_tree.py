#!/usr/bin/python3
"""What a screen reader reads of 铲影坊 over AT-SPI, and edits it makes there.

Run by atspi.sh inside a session bus of its own, on an X server of its own:
check_tree.py PROGRAM. Starts the program, finds it in the AT-SPI tree, checks the roles,
names, descriptions and values of its controls, sets the slogan and the width through the
EditableText and Value interfaces, opens the about window through its button's action, and
prints one line per failure; exits 1 on any.
"""
import os
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("atspi: FAILED: " + what, file=sys.stderr)
    return condition


def wait_for(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    check(False, what)
    return None


def walk(node):
    yield node
    for k in range(node.childCount):
        child = node.getChildAtIndex(k)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for k in range(desktop.childCount):
        app = desktop.getChildAtIndex(k)
        if app is not None and app.name == "chanyingfang" and app.childCount:
            return app
    return None


def all_of(app, role, name):
    return [n for n in walk(app) if n.getRoleName() == role and n.name == name]


def one_of(app, role, name):
    found = all_of(app, role, name)
    check(len(found) == 1, "%d %s named %r, not one" % (len(found), role, name))
    return found[0] if found else None


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for(application, "the program never showed in the AT-SPI tree")
        if not app:
            return 1
        main_frame = wait_for(lambda: all_of(app, "frame", "阿岚-铲影坊生成"),
                              "no frame named 阿岚-铲影坊生成")
        check(not [n for n in walk(app) if n.getRoleName() == "filler" and n.name],
              "a named filler where a frame or panel belongs")
        one_of(app, "panel", "挖掘机驾驶员")

        resets = all_of(app, "push button", "默认位置")
        descriptions = sorted(b.description for b in resets)
        check(len(resets) == 2 and descriptions[0] and descriptions[0] != descriptions[1],
              "the two 默认位置 buttons are not told apart: %r" % descriptions)

        for name, value in (("驾驶员宽", 66), ("驾驶员高", 65), ("数量", 12)):
            box = one_of(app, "spin button", name)
            if box:
                check(box.queryValue().currentValue == value,
                      "%s has value %r" % (name, box.queryValue().currentValue))
                check("EditableText" in pyatspi.listInterfaces(box), name + " is not editable")
        for name in ("头像预览", "驾驶员照片", "驾驶员照片预览"):
            one_of(app, "image", name)

        # The slogan, set as a screen reader's user sets it, is what the canvas shows.
        slogan = one_of(app, "text", "驾驶员标语：")
        if slogan:
            slogan.queryEditableText().setTextContents("加油")
            wait_for(lambda: all_of(app, "label", "加油"),
                     "setTextContents did not reach the slogan on the canvas")
            slogan.queryEditableText().insertText(0, "Lk", 2)
            wait_for(lambda: all_of(app, "label", "Lk加油"),
                     "insertText did not reach the slogan on the canvas")
        # The width, set as a value, sizes the photo.
        width = one_of(app, "spin button", "驾驶员宽")
        photo = one_of(app, "image", "驾驶员照片")
        if width and photo:
            width.queryValue().currentValue = 90
            wait_for(lambda: photo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width == 90,
                     "the width set as a value did not size the photo")

        about = one_of(app, "push button", "关于&更多好玩")
        if about:
            actions = about.queryAction()
            names = [actions.getName(k) for k in range(actions.nActions)]
            check("Press" in names, "关于&更多好玩 offers %r" % names)
            if "Press" in names:
                actions.doAction(names.index("Press"))
                wait_for(lambda: all_of(app, "frame", "阿岚"), "no about frame named 阿岚")
        del main_frame
    finally:
        program.kill()
        program.wait()
    if not failures:
        print("atspi: all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
