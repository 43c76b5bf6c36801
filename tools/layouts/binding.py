"""Binder marks on layout nodes, and the one way the layout scripts write their files.

A layout script marks the nodes a widget binder (a `<Name>Ctrl_Base` class) binds, right where it
builds them; tools/layouts/make_binders.py writes the binder classes from these marks. Each mark
wraps a node helper's result and returns the same node:

    binder("BetPanelCtrl_Base", "screens/bet")(stretch("BetPanel", children=[...]))
    bind("Button")(button("PlayBtn", ...))          # field _playBtn, handler OnPlayBtnClick()
    bind("Text", field="_title")(label("Caption", ...))
    holder("PointItem_IC")(food_row("PointItem_Grass", "grass"))
    bind("GameObject")(food_holder(name, x, food))  # in a loop: every node made there

- `binder(cls, folder, base="BasePanel", layout=None, doc=None)`: the node is the root of the
  binder class `cls`, written to `folder/cls.h` and `.cpp` (namespace: the folder's first part).
  `base` is "BasePanel" or "Component" (a widget inside a screen). Paths of the marks below it
  start at this node. A helper used by several layouts names the one the class is made from with
  `layout=`; the others must then bind the same nodes (the generator checks it).
- `holder(cls)`: the node is one item of the nested holder `<Binder>::cls` (a `<Name>_IC` of the
  binder above it); every item made with it must bind the same nodes. Paths start at the item.
- `bind(widget, field=None, on=None, wire=True, note=None)`: the binder (or holder) above the
  node takes `widget` from it ("GameObject" the node itself, "RectTransform" its rectangle, or a
  component type: "Text", "Button", "Image", "Toggle", ...; the types are listed in
  make_binders.py). The field is "_" + the node name with a lower-case first letter
  ("node" without "_" in a holder), unless `field` says otherwise. In a binder a Button is wired
  to `On<Node>Click()`, a Toggle to `On<Node>ValueChanged(bool)`, a Slider to
  `On<Node>ValueChanged(float)`, an InputField to `On<Node>EndEdit(text)`; `on` renames the
  handler, `wire=False` binds the widget without a handler. `note` is a comment on the field.
  With `own=True` the mark binds the node in the binder or holder the node itself opens (path "").

A node may carry several marks (bound by the binder above it and the root of its own). Marks
are kept under the key MARKS of the node and never reach the written file: every script writes
through `write_json`, which leaves them out. While make_binders.py collects the marks,
`write_json` records each layout instead of writing it.
"""
import copy
import json
import os

MARKS = "$binder-marks"
RESOURCES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources"))

# Set by make_binders.py while it runs a script: every write is recorded as
# (path, data, ensure_ascii, script) in `collected` and nothing is written.
collected = None
current_script = None


def _mark(kind, **fields):
    mark = {"kind": kind}
    mark.update({k: v for k, v in fields.items() if v is not None})

    def apply(tree):
        tree.setdefault(MARKS, []).append(mark)
        return tree
    return apply


def binder(cls, folder, base="BasePanel", layout=None, doc=None):
    if base not in ("BasePanel", "Component"):
        raise ValueError("binder %s: base must be BasePanel or Component, not %r" % (cls, base))
    return _mark("binder", cls=cls, folder=folder, base=base, layout=layout, doc=doc)


def holder(cls):
    return _mark("holder", cls=cls)


def bind(widget, field=None, on=None, wire=True, note=None, own=False):
    return _mark("bind", widget=widget, field=field, on=on, wire=None if wire else False, note=note,
                 own=True if own else None)


def without_marks(data):
    """A copy of `data` with every mark left out."""
    if isinstance(data, dict):
        return {k: without_marks(v) for k, v in data.items() if k != MARKS}
    if isinstance(data, list):
        return [without_marks(v) for v in data]
    return data


def render(data, ensure_ascii=True):
    """The text of a written file: indent 1, a final newline, no marks."""
    return json.dumps(without_marks(data), indent=1, ensure_ascii=ensure_ascii) + "\n"


def write_json(path, data, ensure_ascii=True):
    """Writes `data` (a layout, a picture catalogue, ...) as the scripts' JSON files are written.
    While make_binders.py collects the marks, it is recorded instead."""
    path = os.path.normpath(os.path.abspath(path))
    if collected is not None:
        collected.append((path, copy.deepcopy(data), ensure_ascii, current_script))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(render(data, ensure_ascii))
