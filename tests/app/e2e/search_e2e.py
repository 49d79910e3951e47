#!/usr/bin/python3
"""The real Plattenkiste on a virtual display, driven through the accessibility interface as a
screen reader drives it: an index built with pkctl from real files, a term typed into the
"Suchbegriff" box, Enter, and the "Suchergebnis" grid compared with `pkctl search`.

Run inside a session bus and a virtual display:
  dbus-run-session -- xvfb-run -a python3 search_e2e.py PLATTENKISTE PKCTL DATA_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi


def find(node, role, name, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if node.getRoleName() == role and node.name == name:
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), role, name, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def wait_for(what, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        value = what()
        if value:
            return value
        time.sleep(0.2)
    return None


def main():
    program, pkctl, data = sys.argv[1], sys.argv[2], sys.argv[3]
    work = tempfile.mkdtemp(prefix="pk-e2e-")
    try:
        music = os.path.join(work, "Musik")
        os.makedirs(music)
        for name in ("artist_title.mp3", "only_title.ogg", "placeholder.flac"):
            shutil.copy(os.path.join(data, "indexing", name), music)
        shutil.copy(os.path.join(data, "ogg", "Grüße aus Köln.ogg"), music)
        appdata = os.path.join(work, "appdata")
        datapath = os.path.join(appdata, "Plattenkiste")
        os.makedirs(datapath)
        run = os.path.join(work, "run")
        os.makedirs(run, mode=0o700)
        env = dict(os.environ, APPDATA=appdata, XDG_RUNTIME_DIR=run,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        subprocess.run([pkctl, "--data-path", datapath, "index", "create", "Musik", music],
                       env=env, check=True, stdout=subprocess.DEVNULL)
        expected = subprocess.run([pkctl, "--data-path", datapath, "search", "--index", "Musik",
                                   "*"], env=env, check=True, capture_output=True,
                                  text=True).stdout.splitlines()
        with open(os.path.join(datapath, "Plattenkiste.INI"), "w", encoding="utf-8") as ini:
            ini.write("[KONFIG]\nAKTUELL=Musik\nALBENEXPLORER=0\n")
        app = subprocess.Popen([program], env=env)
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            assert wait_for(lambda: main_caption(desktop)), "no main window"
            # A first start greets the user; close the welcome as a screen reader user does.
            welcome = wait_for(lambda: find(desktop, "dialog", "Herzlich Willkommen"), 10)
            if welcome is not None:
                close = find(welcome, "push button", "Schließen")
                close.queryAction().doAction(0)
                time.sleep(0.5)
            box = wait_for(lambda: find(desktop, "combo box", "Suchbegriff"))
            assert box is not None, "no combo box named Suchbegriff"
            entry = box.getChildAtIndex(0)  # the editable line of the box
            entry.queryEditableText().setTextContents("*")
            # Choosing a search method searches with the term present (the virtual display has
            # no window manager to give the keyboard to the window for Enter).
            method = find(desktop, "radio button", "und")
            assert method is not None, "no radio button und"
            method.queryAction().doAction(0)
            label = find(desktop, "label", "Treffer")
            want = "%d Dat." % len(expected)
            got = wait_for(lambda: label.description == want and want)
            assert got, "hit count %r, expected %r" % (label.description, want)
            grid = find(desktop, "table", "Suchergebnis")
            assert grid is not None, "no table named Suchergebnis"
            table = grid.queryTable()
            shown = [table.getAccessibleAt(r, 0).name.strip() for r in range(table.nRows)]
            assert len(shown) == len(expected), (shown, expected)
            for name in shown:
                assert any(name in line for line in expected), (name, expected)
            print("e2e: %d hits, the grid shows the rows pkctl finds" % len(shown))
        finally:
            app.terminate()
            app.wait(10)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main_caption(desktop):
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        for j in range(app.childCount if app else 0):
            child = app.getChildAtIndex(j)
            if child and child.name.startswith("Plattenkiste Ver."):
                return child.name
    return None


if __name__ == "__main__":
    main()
