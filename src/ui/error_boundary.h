#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

#include "base/fatal_error.h"
#include "ui/message_boxes.h"
#include "ui/shell_state.h"

namespace chronivo {

// Ends the program at once with an exit code: no settings written, no tray icon removed.
using EndProgramAtOnce = std::function<void(int exitCode)>;

// The end of the program's unexpected failures. Qt lets no exception cross its event loop, so
// every event handler runs its work through Run(); a failure sets ErrorSeen, shows the plain box
// "Error in <name> : <description>" (an AbortError shows its own whole text) and ends the
// program at once.
class ErrorBoundary {
public:
    ErrorBoundary(ShellState& state, MessageBoxes& boxes, EndProgramAtOnce endAtOnce)
        : state_(state), boxes_(boxes), endAtOnce_(std::move(endAtOnce)) {}

    // Runs `work`; true when it finished, false after a fatal error. `name` is the procedure the
    // user is told about when the failure itself names none.
    template <typename Work>
    bool Run(const char* name, Work&& work) {
        try {
            work();
            return true;
        } catch (const FatalError& e) {
            Fail(FatalErrorText(e.where().c_str(), e.description().c_str()));
        } catch (const AbortError& e) {
            Fail(AbortErrorText(e.what()));
        } catch (const std::exception& e) {
            Fail(FatalErrorText(name, e.what()));
        } catch (...) {
            Fail(FatalErrorText(name, "Unknown error"));
        }
        return false;
    }

    // Shows the fatal error box with `text` and ends the program.
    void Fail(const QString& text);

    // Ends the program at once (the fatal-error way out).
    void EndAtOnce() { endAtOnce_(1); }

    // "Error in <name> : <description>" in the user's language (the name as it is).
    static QString FatalErrorText(const char* name, const char* description);
    // An AbortError's whole text in the user's language.
    static QString AbortErrorText(const char* text);

    // The most characters of a failure's text the box shows.
    static constexpr std::size_t kMaxMessageLength = 1000;

private:
    ShellState& state_;
    MessageBoxes& boxes_;
    EndProgramAtOnce endAtOnce_;
};

// Runs an event handler's `work` inside `errors` under the handler's name; bare when there is
// no boundary (a window tested alone). False after a fatal error.
template <typename Work>
bool RunGuarded(ErrorBoundary* errors, const char* name, Work&& work) {
    if (errors) return errors->Run(name, std::forward<Work>(work));
    work();
    return true;
}

// `slot` as a handler for connect() that runs inside `errors` (see RunGuarded). It takes the
// signal's arguments that `slot` takes.
template <typename Slot>
auto Guarded(ErrorBoundary* errors, const char* name, Slot slot) {
    return [errors, name, slot](auto&&... args) -> decltype(slot(args...), void()) {
        RunGuarded(errors, name, [&] { slot(args...); });
    };
}

}  // namespace chronivo
