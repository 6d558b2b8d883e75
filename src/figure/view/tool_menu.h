// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the component's own menus from the tool catalogue: the menu bar at the top of the figure
// and the context menu, showing only the tools that "Options interdites" leaves.
// A sub-menu left with a single tool shows that tool in its parent instead.
#pragma once

#include "tool_catalogue.h"

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;

using ToolRunner = std::function<void(ToolId)>;

// Fills `bar` with the top-level menus (Affichage, Créer, Aide) that have a visible tool. Each
// tool's action holds its path in data() and calls `run` when triggered.
void buildToolMenuBar(QMenuBar *bar, const std::vector<std::string> &withheld, const ToolRunner &run);

// Fills `menu` with the visible creation tools (menu 2), the naming of points (menu 5), then
// "Annuler la dernière construction".
void buildContextMenu(QMenu *menu, const std::vector<std::string> &withheld, const ToolRunner &run);
