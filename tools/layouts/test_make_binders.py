"""Tests of the binder generator: what a marked layout gives, the mistakes in marks it refuses,
and the compare of --check. Run by the test suite (python3 -m unittest in this folder)."""
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_binders as mb  # noqa: E402
from binding import bind, binder, holder, without_marks  # noqa: E402


def node(name, *children, **extra):
    n = {"name": name, **extra}
    if children:
        n["children"] = list(children)
    return n


def row(name):
    return holder("Row_IC")(node(name, bind("Text")(node("Num")), bind("GameObject")(node("Badge"))))


def panel():
    """A screen whose binder starts at "Screen", with two rows of one holder."""
    return node("Root", node("Other"), binder("DemoCtrl_Base", "screens/demo")(node(
        "Screen",
        node("Content",
             bind("Button")(node("PlayBtn")),
             bind("Toggle", on="OnSoundChanged")(node("SoundToggle")),
             bind("Button", wire=False, field="_lamp")(node("LampBtn")),
             bind("GameObject")(row("Row_0")), row("Row_1")))))


class Generation(unittest.TestCase):
    def test_a_marked_layout_gives_its_binder_with_paths_from_the_binder_root(self):
        classes = mb.binder_classes([("Prefabs/UIPanel/Demo", panel(), "demo.py")])
        self.assertEqual(list(classes), ["DemoCtrl_Base"])
        source, header = mb.source(classes["DemoCtrl_Base"]), mb.header(classes["DemoCtrl_Base"])
        for line in ['CtrlBinder<B>("DemoCtrl_Base", kLayout, {"Screen"})',
                     '.Click(&B::_playBtn, "Content/PlayBtn", &B::OnPlayBtnClick)',
                     '.Toggled(&B::_soundToggle, "Content/SoundToggle", &B::OnSoundChanged)',
                     '.Node(&B::_lamp, "Content/LampBtn")',
                     '.Node(&B::_row_0, "Content/Row_0")',
                     '.Holder(B::Row_IC::Binder(), {"Content/Row_0", "Content/Row_1"})',
                     'CtrlBinder<B>("DemoCtrl_Base.Row_IC", kLayout)',
                     '.Node(&B::num, "Num")',
                     '.Node(&B::badge, "Badge")']:
            self.assertIn(line, source)
        for line in ["class DemoCtrl_Base : public framework::BasePanel {",
                     'static constexpr const char* kLayout = "Prefabs/UIPanel/Demo";',
                     "virtual void OnPlayBtnClick() {}",
                     "virtual void OnSoundChanged(bool /*isOn*/) {}",
                     "engine::Button* _lamp = nullptr;",
                     "engine::Text* num = nullptr;",
                     '#include "engine/ui/Toggle.h"',
                     "namespace screens {"]:
            self.assertIn(line, header)
        self.assertNotIn("OnLampBtnClick", header)
        self.assertTrue(header.startswith(mb.GENERATED))
        # The marks never reach the written layout.
        self.assertNotIn(mb.binding.MARKS, repr(without_marks(panel())))

    def test_a_helper_used_by_several_layouts_names_the_one_its_binder_is_made_from(self):
        def tips(extra):
            return binder("TipsCtrl_Base", "screens/tips", layout="Tips/Base")(
                node("Tips", bind("Button")(node("CloseBtn")), *extra))
        classes = mb.binder_classes([("Tips/Base", tips([]), "t.py"), ("Tips/Classic", tips([node("Line0")]), "t.py")])
        self.assertEqual(classes["TipsCtrl_Base"].layout, "Tips/Base")
        with self.assertRaisesRegex(mb.MarkError, "binds other nodes"):
            mb.binder_classes([("Tips/Base", tips([]), "t.py"),
                               ("Tips/Other", tips([bind("Text")(node("Info"))]), "t.py")])


class MistakesInMarks(unittest.TestCase):
    CASES = [
        ("a bound node outside any binder", node("Root", bind("Text")(node("Title"))), "outside any binder"),
        ("a marked node its path cannot reach",
         binder("ACtrl_Base", "screens/a")(node("Root", node("Title"), bind("Text")(node("Title")))),
         "earlier sibling of the same name"),
        ("two items of a holder that differ",
         binder("ACtrl_Base", "screens/a")(node("Root", holder("Row_IC")(node("R0", bind("Text")(node("Num")))),
                                                holder("Row_IC")(node("R1", bind("Image")(node("Num")))))),
         "bind different nodes"),
        ("two nodes giving one field",
         binder("ACtrl_Base", "screens/a")(node("Root", node("A", bind("Text")(node("Title"))),
                                                node("B", bind("Text")(node("title"))))),
         "field _title named twice"),
        ("a widget type the generator does not know",
         binder("ACtrl_Base", "screens/a")(node("Root", bind("Label")(node("Title")))), "unknown widget"),
        ("a node name that is no identifier", binder("ACtrl_Base", "screens/a")(node("Root", bind("GameObject")(node("Scroll View")))),
         "needs a field name"),
        ("a holder that is not directly below a binder", node("Root", holder("Row_IC")(node("R0"))), "not directly below a binder"),
        ("a node that binds itself but opens nothing",
         binder("ACtrl_Base", "screens/a")(node("Root", bind("Button", own=True)(node("Btn")))), "opens no binder or holder"),
    ]

    def test_each_mistake_is_refused_naming_it(self):
        for what, tree, message in self.CASES:
            with self.subTest(what):
                with self.assertRaisesRegex(mb.MarkError, message):
                    mb.binder_classes([("Prefabs/A", tree, "a.py")])


class Compare(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.written, cls.files = mb.build()

    def test_a_stale_or_orphaned_binder_file_is_reported_with_its_name(self):
        self.assertEqual(mb.check(self.written, self.files), [])
        stale = dict(self.files)
        name = "screens/bet/BetPanelCtrl_Base.cpp"
        stale[name] = stale[name].replace('"Content/PlayBtn"', '"Content/PlayButton"')
        orphan = sorted(stale)[0]
        del stale[orphan]
        problems = mb.check(self.written, stale)
        self.assertEqual(len(problems), 2, problems)
        self.assertIn(name + " differs from what its marks give", problems[0])
        self.assertIn("PlayButton", problems[0])
        self.assertIn(orphan + " says it is generated, but no mark makes it", problems[1])


if __name__ == "__main__":
    unittest.main()
