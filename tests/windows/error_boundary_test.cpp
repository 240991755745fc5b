/*
 * Checks ErrorBoundary, which runs a piece of work under a handler name. On any exception it shows
 * one OK box titled Chronivo with the failure text, marks the shell state as having seen an error,
 * and calls the end callback with a nonzero code. Scripted message boxes record the box instead of
 * showing it, and the end callback is a lambda, so the test process keeps running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "ui/error_boundary.h"

namespace chronivo {
namespace {

struct FailureCase {
    const char* what;
    std::function<void()> failure;
    QString expected;
};

TEST(ShellErrorBoundary, ReportsEachKindOfFailureInAPlainBoxAndEndsTheProgram) {
    const FailureCase cases[] = {
        {"a named failure keeps its own name",
         [] { throw FatalError("ReadCountryList", "File not found: /x/city.txt"); },
         "Error in ReadCountryList : File not found: /x/city.txt"},
        {"an abort shows its whole text",
         [] { throw AbortError("Too many rules found > 500. Program aborts"); },
         "Too many rules found > 500. Program aborts"},
        {"any other exception takes the handler's name",
         [] { throw std::out_of_range("vector::at"); }, "Error in Clock Timer : vector::at"},
        {"a non-standard throw still ends the program", [] { throw 42; },
         "Error in Clock Timer : Unknown error"},
    };
    // Each case gets a fresh state and fresh boxes, since an error already seen would keep the
    // next case from showing its box.
    for (const auto& c : cases) {
        ShellState state;
        ScriptedMessageBoxes boxes;
        std::vector<int> exitCodes;
        ErrorBoundary boundary(state, boxes, [&](int code) { exitCodes.push_back(code); });

        // Run returns false when the work threw and true when it finished.
        EXPECT_FALSE(boundary.Run("Clock Timer", c.failure)) << c.what;
        EXPECT_TRUE(state.ErrorSeen) << c.what;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.what;
        const MessageBoxRequest& box = boxes.Shown()[0];
        EXPECT_EQ(box.prompt, c.expected) << c.what;
        EXPECT_EQ(box.title, "Chronivo") << c.what;
        EXPECT_EQ(box.buttons, MsgButtons::Ok) << c.what;
        EXPECT_EQ(box.window, nullptr) << c.what << ": the fatal box is not positioned";
        ASSERT_EQ(exitCodes.size(), 1u) << c.what;
        EXPECT_NE(exitCodes[0], 0) << c.what;
    }
}

// The full text is the 27 characters of "Error in ParseTimeFormat : " plus the million quoted
// ones, 1000027 in all. The box keeps a start under 1100 characters, with that count at its end.
TEST(ShellErrorBoundary, HugeFailureTextIsCutInTheBox) {
    // A failure may quote a file: 50 MB of it in a box is neither readable nor quick to draw.
    ShellState state;
    ScriptedMessageBoxes boxes;
    ErrorBoundary boundary(state, boxes, [](int) {});
    const std::string quoted(1000000, 'y');
    boundary.Run("Form_Load", [&] { throw FatalError("ParseTimeFormat", quoted); });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const QString prompt = boxes.Shown()[0].prompt;
    EXPECT_TRUE(prompt.startsWith("Error in ParseTimeFormat : yyy"));
    EXPECT_LT(prompt.size(), 1100);
    EXPECT_TRUE(prompt.endsWith(QString::fromUtf8("\u2026 [cut, 1000027 characters in all]")))
        << prompt.right(60).toStdString();
}

TEST(ShellErrorBoundary, SuccessfulWorkShowsNothing) {
    ShellState state;
    ScriptedMessageBoxes boxes;
    int ends = 0;
    ErrorBoundary boundary(state, boxes, [&](int) { ++ends; });
    int runs = 0;
    EXPECT_TRUE(boundary.Run("Clock Timer", [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(state.ErrorSeen);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(ends, 0);
}

// A timer can fire inside the first error box's own event loop; a second failure there must not
// stack a second box over the first.
TEST(ShellErrorBoundary, SecondFailureWhileTheFirstBoxIsUpShowsNoSecondBox) {
    // ErrorSeen is set by the first failure, so the second Run neither shows a box nor calls the
    // end callback again.
    ShellState state;
    ScriptedMessageBoxes boxes;
    int ends = 0;
    ErrorBoundary boundary(state, boxes, [&](int) { ++ends; });
    boundary.Run("First", [] { throw std::runtime_error("one"); });
    boundary.Run("Second", [] { throw std::runtime_error("two"); });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.LastPrompt(), "Error in First : one");
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace chronivo
