#!/usr/bin/python3
"""Walks Zarventa's two windows the way a screen reader does, over the accessibility bus,
and checks the role and name of every control, the description of every button, the
label of the group list and the nodes of the tree. Exits 1 with the differences.
Usage: a11y_walk.py en|ja  (the start window and the configuration window must be shown)"""
import sys
import time

import pyatspi

# (role, English name, Japanese name) of every control of the configuration window.
CONFIG = [
    ("tree", "Start groups", "スタートグループ"),
    ("push button", "Up", "上へ"),
    ("push button", "Down", "下へ"),
    ("push button", "Delete", "削除"),
    ("check box", "Time band", "起動時間帯制限"),
    ("text", "Title", "タイトル"),
    ("text", "Program path", "プログラムのパス"),
    ("spin button", "Start of the time band", "時間帯の開始時刻"),
    ("spin button", "End of the time band", "時間帯の終了時刻"),
    ("push button", "Advanced...", "詳細..."),
    ("push button", "Update", "更新"),
    ("push button", "Browse...", "参照..."),
    ("push button", "Add", "追加"),
    ("check box", "Default group", "デフォルトグループ"),
    ("text", "Delay", "遅延時間"),
    ("filler", "Delay", "遅延時間"),
    ("push button", "Increase", "増やす"),
    ("push button", "Decrease", "減らす"),
    ("push button", "Add item...", "アイテムを追加..."),
    ("push button", "Fetch login items...", "取り込み..."),
    ("push button", "Test run", "テスト実行"),
    ("text", "Parameters", "コマンドラインオプション"),
    ("text", "Start-up wait", "起動待ち時間"),
    ("push button", "OK", "OK"),
    ("push button", "Apply", "適用"),
    ("push button", "Cancel", "キャンセル"),
    ("check box", "Start at login", "ログイン時に起動"),
    ("push button", "Execution log...", "ログ..."),
]
# The start window's captions are English in both languages.
START = [
    ("push button", "Run Now", "Run Now"),
    ("push button", "Config...", "Config..."),
    ("combo box", "Morning", "Morning"),  # a list is named by its current entry
]
CONTROL_ROLES = {"push button", "check box", "text", "spin button", "tree", "combo box", "filler"}
BUTTON_ROLES = {"push button", "check box"}


def zarventa():
    for _ in range(200):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Zarventa" and app.childCount >= 2:
                return app
        time.sleep(0.05)
    sys.exit("no Zarventa with two windows on the accessibility bus")


def controls(node, found):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() in CONTROL_ROLES:
            found.append(child)
        if child.getRoleName() not in {"tree", "combo box"}:
            controls(child, found)
    return found


def check_window(window, expected, column, faults):
    found = controls(window, [])
    seen = sorted((c.getRoleName(), c.name) for c in found)
    wanted = sorted((row[0], row[column]) for row in expected)
    if seen != wanted:
        faults.append(f"controls: missing {sorted(set(wanted) - set(seen))}, "
                      f"unexpected {sorted(set(seen) - set(wanted))}")
    for c in found:
        # The spinner's own arrows do what their names say.
        if c.getRoleName() in BUTTON_ROLES and c.name not in ("Increase", "Decrease", "増やす", "減らす") \
                and not c.description:
            faults.append(f"{c.getRoleName()} {c.name!r} has no description")
    return found


def main():
    column = {"en": 1, "ja": 2}[sys.argv[1]]
    app = zarventa()
    faults = []
    windows = [w for w in app if w is not None]
    start = next((w for w in windows if any(c.name == "Run Now" for c in controls(w, []))), None)
    config = next((w for w in windows if w is not start), None)
    if start is None or config is None:
        sys.exit("the two windows are not both there")
    for c in check_window(start, START, column, faults):
        if c.getRoleName() == "combo box":
            labels = [t.name for r in c.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                      for t in (r.getTarget(i) for i in range(r.getNTargets()))]
            if labels != ["Start Group"]:
                faults.append(f"the group list is labelled by {labels}")
    for c in check_window(config, CONFIG, column, faults):
        if c.getRoleName() == "tree":
            nodes = {n.name for n in c if n is not None and n.getRoleName() == "table cell"}
            if not {"Morning", "Evening"} <= nodes:
                faults.append(f"the tree announces {sorted(nodes)}")
    for fault in faults:
        print("a11y:", fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


main()
