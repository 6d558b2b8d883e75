// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace {

// Numeric order of paths: "2-2" before "2-10".
QList<int> numbersOf(const QString &path)
{
    // The lists compare number by number, so [2, 2] comes before [2, 10], where the strings would
    // sort the other way round. A path comes before the longer ones it begins.
    QList<int> numbers;
    for (const QString &part : path.split(QLatin1Char('-')))
        numbers << part.toInt();
    return numbers;
}

// Looks at the whole depth below `prefix`, unlike menuOf, which gives only the direct parent. An
// empty result therefore means that the menu has nothing to show, even through its sub-menus.
std::vector<const ToolEntry *> visibleUnder(const QString &prefix, const std::vector<std::string> &withheld)
{
    std::vector<const ToolEntry *> tools;
    for (const ToolEntry &t : toolCatalogue()) {
        const QString path = QString::fromLatin1(t.path);
        if ((path == prefix || path.startsWith(prefix + QLatin1Char('-'))) && !isWithheld(path, withheld))
            tools.push_back(&t);
    }
    return tools;
}

QAction *toolAction(QObject *owner, const ToolEntry &t, const ToolRunner &run)
{
    auto *action = new QAction(t.label, owner);
    action->setData(QString::fromLatin1(t.path));
    const ToolId id = t.id;
    // The runner and the id are captured by copy, so the action does not depend on the caller's
    // `run` staying alive. `owner` is both parent and connection context, so the action goes with
    // it.
    QObject::connect(action, &QAction::triggered, owner, [run, id] { run(id); });
    return action;
}

// Adds the items directly under `prefix` to `menu`.
void fill(QMenu *menu, const QString &prefix, const std::vector<std::string> &withheld, const ToolRunner &run)
{
    // Exactly one of `tool` and `group` is set; the loop below tells the two kinds apart by it.
    struct Item {
        QString path;
        const ToolEntry *tool = nullptr;
        const MenuGroup *group = nullptr;
    };
    std::vector<Item> items;
    for (const ToolEntry &t : toolCatalogue()) {
        const QString path = QString::fromLatin1(t.path);
        if (menuOf(path) == prefix && !isWithheld(path, withheld))
            items.push_back({path, &t, nullptr});
    }
    for (const MenuGroup &g : menuGroups()) {
        const QString path = QString::fromLatin1(g.path);
        if (menuOf(path) == prefix && !visibleUnder(path, withheld).empty())
            items.push_back({path, nullptr, &g});
    }
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return numbersOf(a.path) < numbersOf(b.path); });
    QString section;
    for (const Item &item : items) {
        // in a long menu, the free points, then each other kind of tool after a line
        const QString kind = item.path.section(QLatin1Char('-'), 0, 2);
        // Only a prefix with one dash qualifies, which among the groups means "2-1". With nothing
        // withheld, one line falls between "2-1-1-7" and "2-1-2"; "2-1-2" and "2-1-3" differ in
        // kind, but neither ends in "-1", so no line parts them.
        if (item.tool && prefix.count(QLatin1Char('-')) == 1 && !section.isEmpty() && kind != section &&
            (section.endsWith(QLatin1String("-1")) || kind.endsWith(QLatin1String("-1"))))
            menu->addSeparator();
        section = kind;
        if (item.tool) {
            menu->addAction(toolAction(menu, *item.tool, run));
            continue;
        }
        const auto tools = visibleUnder(item.path, withheld);
        // Empty groups were dropped above, so there is at least one tool. "2-2-7" holds only the
        // segment tool, which therefore appears directly in menu "2".
        if (tools.size() == 1) {
            menu->addAction(toolAction(menu, *tools.front(), run));
            continue;
        }
        QMenu *sub = menu->addMenu(item.group->title);
        sub->menuAction()->setData(item.path);
        // The recursion ends because each sub-menu's path is longer than its parent's.
        fill(sub, item.path, withheld, run);
    }
}

} // namespace

void buildToolMenuBar(QMenuBar *bar, const std::vector<std::string> &withheld, const ToolRunner &run)
{
    bar->clear();
    for (const MenuGroup &g : menuGroups()) {
        const QString path = QString::fromLatin1(g.path);
        // Nested groups are skipped here because fill reaches them from their parent. A top-level
        // menu keeps its title even with a single tool, as "7" does.
        if (!menuOf(path).isEmpty() || visibleUnder(path, withheld).empty())
            continue;
        QMenu *menu = bar->addMenu(g.title);
        menu->menuAction()->setData(path);
        fill(menu, path, withheld, run);
    }
}

void buildContextMenu(QMenu *menu, const std::vector<std::string> &withheld, const ToolRunner &run)
{
    menu->clear();
    fill(menu, QStringLiteral("2"), withheld, run);
    if (!visibleUnder(QStringLiteral("5"), withheld).empty()) {
        // Menu "2" may have added nothing, and the context menu must not open with a separator.
        if (!menu->isEmpty())
            menu->addSeparator();
        fill(menu, QStringLiteral("5"), withheld, run);
    }
    if (!isWithheld(QStringLiteral("1-1"), withheld)) {
        if (!menu->isEmpty())
            menu->addSeparator();
        // The dereference relies on the catalogue listing Undo. Its path is tested by hand because
        // the rest of menu "1" is left out here.
        menu->addAction(toolAction(menu, *toolEntry(ToolId::Undo), run));
    }
}
