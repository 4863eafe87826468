#pragma once

#include <vector>

#include "framework/data/DesignEnums.h"
#include "support/GameDriver.h"

// Getting about the windows that no button of the main screen opens, for the tests and the gallery.

namespace ham {

/// Opens that research tree and lets it come to rest.
void OpenResearch(GameDriver& game, ResearchArea area);
/// The cell of a node of the tree on show.
Node* ResearchCell(int index);
/// Taps that cell, which opens the node's own window.
void OpenResearchNode(GameDriver& game, int index);

/// The shown rows of the manager positions, in their order.
std::vector<Node*> PositionRows(const GameDriver& game);
/// The shown entry of the card list with that name, or null.
Node* ManagerEntry(const GameDriver& game, std::string_view name);

/// Opens the shop with all that its template hides on show.
void OpenWholeShop(GameDriver& game);

/// Drags the list that holds the node until a tap would reach it.
void ScrollTo(GameDriver& game, const Node* node);
/// Drags the list up by that share of its height, and lets it come to rest.
void ScrollBy(GameDriver& game, const Node* list, float share);

}  // namespace ham
