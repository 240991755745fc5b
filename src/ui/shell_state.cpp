/*
 * Finds the first open tool window by scanning the flags in enum order, which is the tray's order.
 */
#include "ui/shell_state.h"

namespace chronivo {

std::optional<ToolWindowId> FirstOpenToolWindow(const ToolWindowFlags& flags) {
    for (int i = 0; i < kToolWindowCount; ++i) {
        const auto window = static_cast<ToolWindowId>(i);
        if (flags.IsOpen(window)) return window;
    }
    return std::nullopt;
}

}  // namespace chronivo
