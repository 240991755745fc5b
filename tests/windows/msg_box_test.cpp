/*
 * Checks the message box layer in four parts. The first is a function that centres a box over a
 * window and pulls it back onto the screen. The second is the intent helpers, which turn each call
 * into a request of buttons, icon, window and title. The third is the mapping of a pressed button
 * to each question's result, and the fourth is the scripted boxes, which answer from a queue. One
 * test shows a real Qt box, reads where it appears while it is open, and then lets its auto-close
 * time end it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "ui/message_boxes.h"
#include "ui/msg_box_over_window.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

// One placement case: the window's rectangle, the box's size, the screen's rectangle and the
// rectangle the box should take, with what naming the case in a failure.
struct PlacementCase {
    const char* what;
    QRect target;
    QSize box;
    QRect screen;
    QRect expected;
};

TEST(MsgBoxPlacement, CentresOverTheWindowAndKeepsTheBoxOnTheScreen) {
    const QRect screen(0, 0, 800, 600);
    // The expected rectangles put the box centre on the window centre with halves truncated, then
    // push the box inside the screen, with the right and bottom edges applied last. For the odd
    // sizes, 0 + 101/2 - 50/2 = 25 and 0 + 51/2 - 25/2 = 25 - 12 = 13. For the box larger than the
    // screen, centring gives -300, -150; the left edge would move it to 0, but the right edge then
    // sets 800 - 1000 = -200, and the bottom gives 600 - 700 = -100.
    const PlacementCase cases[] = {
        {"centred inside the screen",
         {100, 100, 400, 300},
         {200, 100},
         screen,
         {200, 200, 200, 100}},
        {"odd sizes halve with truncation", {0, 0, 101, 51}, {50, 25}, screen, {25, 13, 50, 25}},
        {"window half off the left edge",
         {-150, 100, 300, 200},
         {200, 100},
         screen,
         {0, 150, 200, 100}},
        {"window above the top edge",
         {300, -180, 200, 200},
         {200, 100},
         screen,
         {300, 0, 200, 100}},
        {"tiny window: centred on it, larger than it",
         {400, 300, 20, 10},
         {200, 100},
         screen,
         {310, 255, 200, 100}},
        {"window off the bottom right corner",
         {700, 550, 200, 100},
         {200, 100},
         screen,
         {600, 500, 200, 100}},
        {"box bigger than the screen: right and bottom aligned",
         {100, 100, 200, 200},
         {1000, 700},
         screen,
         {-200, -100, 1000, 700}},
        {"second screen to the right",
         {790, 0, 100, 100},
         {200, 100},
         {800, 0, 800, 600},
         {800, 0, 200, 100}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceBoxOverWindow(c.target, c.box, c.screen), c.expected) << c.what;
    }
}

TEST(MsgBoxCalls, EachIntentShowsItsButtonsAndIconUnderTheApplicationTitle) {
    ScriptedMessageBoxes boxes;
    QWidget window;
    boxes.Inform(&window, "Inform");
    boxes.Notice(&window, "Notice");
    boxes.Warn(nullptr, "Warn");
    boxes.AskYesNo(&window, "Ask");
    boxes.AskYesNo(&window, "Ask, Yes first", YesNoDefault::Yes, MsgIcon::Question);
    boxes.AskOkCancel(&window, "Go on?");
    boxes.AskYesNoCancel(&window, "Which?");
    struct Expected {
        const char* prompt;
        MsgButtons buttons;
        MsgIcon icon;
        QWidget* window;
    };
    const Expected expected[] = {
        {"Inform", MsgButtons::Ok, MsgIcon::None, &window},
        {"Notice", MsgButtons::Ok, MsgIcon::Information, &window},
        {"Warn", MsgButtons::Ok, MsgIcon::Exclamation, nullptr},
        {"Ask", MsgButtons::YesNoDefaultNo, MsgIcon::None, &window},
        {"Ask, Yes first", MsgButtons::YesNo, MsgIcon::Question, &window},
        {"Go on?", MsgButtons::OkCancel, MsgIcon::None, &window},
        {"Which?", MsgButtons::YesNoCancel, MsgIcon::Question, &window},
    };
    // Asserted, not expected, so the indexing below never runs past either list.
    ASSERT_EQ(boxes.Shown().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const MessageBoxRequest& shown = boxes.Shown()[i];
        const Expected& e = expected[i];
        EXPECT_EQ(shown.prompt, e.prompt);
        EXPECT_EQ(shown.buttons, e.buttons) << e.prompt;
        EXPECT_EQ(shown.icon, e.icon) << e.prompt;
        EXPECT_EQ(shown.window, e.window) << e.prompt;
        EXPECT_EQ(shown.title, "Chronivo") << e.prompt;
    }

    // A title given as the third argument replaces the application title.
    boxes.Inform(&window, "Hint", "Meeting planner");
    EXPECT_EQ(boxes.Shown().back().title, "Meeting planner");
}

TEST(MsgBoxCalls, QuestionsReturnTheButtonPressed) {
    ScriptedMessageBoxes boxes;
    QWidget window;
    struct Case {
        int code;
        bool yesNo;
        bool okCancel;
        YesNoCancel threeWay;
    };
    // Each code is put to all three questions: Yes/No is true only for Yes, Ok/Cancel is true only
    // for Ok, and the three-way ask turns Ok as well as Cancel into Cancel.
    const Case cases[] = {
        {kMsgYes, true, false, YesNoCancel::Yes},
        {kMsgNo, false, false, YesNoCancel::No},
        {kMsgOk, false, true, YesNoCancel::Cancel},
        {kMsgCancel, false, false, YesNoCancel::Cancel},
    };
    for (const Case& c : cases) {
        // An answer is used up by one box, so it is queued again before each question.
        boxes.Answer(c.code);
        EXPECT_EQ(boxes.AskYesNo(&window, "?"), c.yesNo) << c.code;
        boxes.Answer(c.code);
        EXPECT_EQ(boxes.AskOkCancel(&window, "?"), c.okCancel) << c.code;
        boxes.Answer(c.code);
        EXPECT_EQ(boxes.AskYesNoCancel(&window, "?"), c.threeWay) << c.code;
    }
    // Unanswered, a box takes its default button: No where No is the default.
    EXPECT_FALSE(boxes.AskYesNo(&window, "?"));
    EXPECT_TRUE(boxes.AskYesNo(&window, "?", YesNoDefault::Yes));
}

// The real Qt box: where it appears, and that the auto-close time answers it like its close
// button. The window is given as shown or as hidden after it was shown.
TEST(MsgBoxPlacement, RealBoxAppearsOverTheWindowAndClosesItselfInTime) {
    struct Case {
        const char* what;
        QRect windowRect;
        bool hideFirst;
    };
    const Case cases[] = {
        {"shown window half off the left edge", {-200, 200, 300, 200}, false},
        {"hidden window keeps its last place", {300, 250, 300, 200}, true},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setGeometry(c.windowRect);
        window.show();
        if (c.hideFirst) window.hide();

        // The box is placed by its outer corner, and centred by its own size: the frame around
        // it is not known before it appears.
        QRect boxRect;
        // Show does not return until the box is gone, so the capture is queued first. It runs
        // inside the box's own modal loop at 100 ms, before the 300 ms auto-close ends the box.
        QTimer::singleShot(100, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                boxRect = QRect(box->frameGeometry().topLeft(), box->size());
        });
        QtMessageBoxes boxes;
        MessageBoxRequest request;
        request.prompt = "Auto-closing message";
        request.icon = MsgIcon::Information;
        request.window = &window;
        request.autoCloseMs = 300;
        const int code = boxes.Show(request);
        EXPECT_EQ(code, kMsgOk) << c.what;
        // A null rectangle means the timer found no modal message box, and the placement check
        // below would have nothing to compare.
        ASSERT_FALSE(boxRect.isNull()) << c.what;
        const QRect expected =
            PlaceBoxOverWindow(window.frameGeometry(), boxRect.size(), ScreenRectFor(window));
        EXPECT_EQ(boxRect.topLeft(), expected.topLeft()) << c.what;
        // The first window spans -200 to 100, so its centre is at -50 and any box centred there
        // starts left of 0; the screen edge must pull it to 0.
        if (c.windowRect.left() < 0) {
            EXPECT_EQ(boxRect.left(), 0) << c.what;
        }
    }
}

TEST(MsgBoxScripted, AnswersInOrderThenWithTheFirstButton) {
    ScriptedMessageBoxes boxes;
    boxes.Answer(kMsgCancel);
    MessageBoxRequest request;
    request.buttons = MsgButtons::OkCancel;
    // The queued Cancel is taken first; after that the queue is empty, and each box answers with
    // its first button, Ok here and Yes below.
    EXPECT_EQ(boxes.Show(request), kMsgCancel);
    EXPECT_EQ(boxes.Show(request), kMsgOk);
    request.buttons = MsgButtons::YesNo;
    EXPECT_EQ(boxes.Show(request), kMsgYes);
    // Every box is recorded, whether its answer came from the queue or not.
    EXPECT_EQ(boxes.Shown().size(), 3u);
}

}  // namespace
}  // namespace chronivo
