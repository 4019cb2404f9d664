#!/usr/bin/python3
# Walks Parlanto's window through the accessibility bus, as a screen reader reads it, on each of
# its tabs. Prints the tree of the window outside the tabs and the menus (role and name), then one line for each
# problem: an interactive control without a name, a combo box named by its value. Exits 0 when
# there are none, 1 when there are, 2 when the program does not appear on the bus.
import sys
import time

import pyatspi

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LINK,
}


def application(name, seconds):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def children(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child


def editable(node):
    return node.getState().contains(pyatspi.STATE_EDITABLE)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def value_of(combo):
    # What a combo box shows: its text part, or the list item that is selected.
    for child in children(combo):
        if child.getRole() == pyatspi.ROLE_TEXT:
            return text_of(child)
    try:
        selection = next(c for c in children(combo) if c.getRole() == pyatspi.ROLE_LIST).querySelection()
        if selection.nSelectedChildren > 0:
            return selection.getSelectedChild(0).name
    except (StopIteration, NotImplementedError):
        pass
    return None


def problems_below(node, path, found):
    role = node.getRole()
    name = node.name or ''
    where = '%s > %s %r' % (path, node.getRoleName(), name)
    interactive = role in INTERACTIVE or (role == pyatspi.ROLE_TEXT and editable(node))
    if role == pyatspi.ROLE_LIST_ITEM:
        interactive = False  # an item speaks its text
    if interactive and not name.strip():
        found.add('no name: ' + where)
    if role == pyatspi.ROLE_COMBO_BOX:
        value = value_of(node)
        if value and name == value:
            found.add('named by its value: ' + where)
    for child in children(node):
        problems_below(child, where, found)


def print_tree(node, depth, stop):
    if node.getRole() in stop:
        return
    print('  ' * depth + '%s %r' % (node.getRoleName(), node.name or ''))
    for child in children(node):
        print_tree(child, depth + 1, stop)


def main():
    app = application(sys.argv[1] if len(sys.argv) > 1 else 'Parlanto', 60)
    if app is None:
        print('the program did not appear on the accessibility bus')
        return 2
    frame = next(children(app))
    print_tree(frame, 0, {pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_MENU_BAR})
    tabs = []
    pending = [frame]
    while pending and not tabs:
        node = pending.pop(0)
        if node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST:
            tabs = [node]
        pending.extend(children(node))
    found = set()
    if not tabs:
        found.add('no tab control')
    else:
        for index, tab in enumerate(children(tabs[0])):
            action = tab.queryAction()
            action.doAction(0)  # the tab's page comes up, as a click on the tab brings it
            end = time.time() + 10
            while not tab.getState().contains(pyatspi.STATE_SELECTED) and time.time() < end:
                time.sleep(0.1)
            problems_below(frame, 'tab %d' % index, found)
    for problem in sorted(found):
        print('PROBLEM ' + problem)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
