#pragma once

#include <string>

#include "data/flag_file.h"
#include "engine/world.h"
#include "ui/message_boxes.h"

class QWidget;

namespace chronivo {

// The message shown before the data files are sorted because FLAG.INF is out of code order.
std::string FlagSortingMessage(const FlagOrderBreak& orderBreak);

// Reads FLAG.INF from the program folder into world.Flags (empty until it has been read in
// order). A file out of code order is announced over `mainWindow`, the city list and the flag
// file are sorted on disk, and the file is read again, once per start-up. Throws AbortError
// when the file is missing or still out of order after sorting, FatalError("Initialize Flags",
// ...) when it is unreadable or too long, and FatalError("SortFile", ...) when sorting fails.
// Returns whether the files were sorted (a city list read before is then out of date).
bool InitializeFlags(World& world, MessageBoxes& boxes, QWidget* mainWindow);

}  // namespace chronivo
