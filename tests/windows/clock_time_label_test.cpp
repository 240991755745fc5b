#include "shell/clock_time_label.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <vector>

#include "window_test_support.h"

namespace chronivo {
namespace {

// Keeps the regions a widget is asked to paint.
class PaintedRegions : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> Regions;
};

// A time label on a window of its own, on screen (offscreen), in a proportional font whose digits
// differ in width, with a background, as in the main window's rows.
class ShellClockTimeLabel : public ::testing::Test {
protected:
    ShellClockTimeLabel() {
        window.resize(400, 40);
        label = new ClockTimeLabel(&window);
        label->setGeometry(10, 10, 361, 18);
        QFont font("DejaVu Serif", 11);
        font.setItalic(true);
        label->setFont(font);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, QColor(180, 255, 180));
        colours.setColor(QPalette::WindowText, QColor(0, 0, 128));
        label->setPalette(colours);
        label->setAutoFillBackground(true);
        window.show();
        label->installEventFilter(&painted);
    }

    // What the screen shows of the label now.
    QImage OnScreen() {
        test::HandleEventsFor(30);
        return window.screen()
            ->grabWindow(window.winId(), label->x(), label->y(), label->width(), label->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // The label drawn whole, afresh, with the text it holds (as any label draws it).
    template <typename Label = ClockTimeLabel>
    QImage Fresh() {
        QImage image;
        {
            Label fresh(&window);
            fresh.setGeometry(label->geometry());
            fresh.setFont(label->font());
            fresh.setPalette(label->palette());
            fresh.setAutoFillBackground(true);
            fresh.setText(label->text());
            image = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
        // The drawing over the label, taken away, has the label repainted; that paint is handled
        // here, so that it is not counted as one of the label's own, whichever of OnScreen() and
        // Fresh() a compiler evaluates first in EXPECT_EQ(OnScreen(), Fresh()).
        test::HandleEventsFor(30);
        return image;
    }

    QWidget window;
    ClockTimeLabel* label = nullptr;
    PaintedRegions painted;
};

TEST_F(ShellClockTimeLabel, TicksRedrawOnlyWhatChangedAndLeaveTheScreenAsAFreshDrawing) {
    // Seconds, minutes, hours and date in turn; the longer and shorter hours move every piece
    // after them, wider and narrower digits the pieces after those.
    const char* ticks[] = {
        "9.59.58 on Sunday 31. March 2024",  "9.59.59 on Sunday 31. March 2024",
        "10.00.00 on Sunday 31. March 2024", "10.00.01 on Sunday 31. March 2024",
        "10.01.11 on Sunday 31. March 2024", "23.59.59 on Sunday 31. March 2024",
        "0.00.00 on Monday 1. April 2024",   "***  Unknown entry, please reselect  ***",
        "0.00.01 on Monday 1. April 2024",
    };
    for (const char* tick : ticks) {
        label->ShowTime(tick);
        EXPECT_EQ(label->text(), tick);
        EXPECT_EQ(OnScreen(), Fresh()) << tick;
    }

    // A tick of the seconds repaints them, not the rest of the line.
    label->ShowTime("12.34.56 on Monday 1. April 2024");
    test::HandleEventsFor(30);
    painted.Regions.clear();
    label->ShowTime("12.34.57 on Monday 1. April 2024");
    test::HandleEventsFor(30);
    ASSERT_FALSE(painted.Regions.empty());
    QRegion all;
    for (const QRegion& region : painted.Regions) all |= region;
    EXPECT_LT(all.boundingRect().width(), label->width() / 4)
        << "painted " << all.boundingRect().x() << "+" << all.boundingRect().width();
    EXPECT_EQ(OnScreen(), Fresh());

    // The same text again paints nothing.
    painted.Regions.clear();
    label->ShowTime("12.34.57 on Monday 1. April 2024");
    test::HandleEventsFor(30);
    EXPECT_TRUE(painted.Regions.empty());
}

TEST_F(ShellClockTimeLabel, AnotherFontOrATextSetAsOnAnyLabelIsDrawnWhole) {
    label->ShowTime("12.34.56 on Monday 1. April 2024");
    QFont larger = label->font();
    larger.setPointSize(14);
    label->setFont(larger);
    EXPECT_EQ(OnScreen(), Fresh()) << "another font";
    label->ShowTime("12.34.57 on Monday 1. April 2024");
    EXPECT_EQ(OnScreen(), Fresh()) << "a tick in the new font";

    label->setText("12.40.00 on Monday 1. April 2024");
    EXPECT_EQ(OnScreen(), Fresh()) << "setText";
    label->ShowTime("12.40.01 on Monday 1. April 2024");
    EXPECT_EQ(OnScreen(), Fresh()) << "a tick after setText";
}

TEST_F(ShellClockTimeLabel, RightToLeftWritingIsOrderedAsOnAnyLabel) {
    // Weekday and month names in Hebrew: the line's order on screen is the bidirectional
    // algorithm's, over the whole line.
    const QString hebrew = QString::fromUtf8(
        "12.34.56 \u05D9\u05D5\u05DD \u05E9\u05E0\u05D9 1 "
        "\u05D1\u05D0\u05E4\u05E8\u05D9\u05DC");
    label->ShowTime("12.34.55 on Monday 1. April 2024");
    label->ShowTime(hebrew);
    EXPECT_EQ(OnScreen(), Fresh<QLabel>());
    label->ShowTime(QString(hebrew).replace("56", "57"));
    EXPECT_EQ(OnScreen(), Fresh<QLabel>());

    window.setLayoutDirection(Qt::RightToLeft);
    label->ShowTime("12.34.58 on Monday 1. April 2024");
    EXPECT_EQ(OnScreen(), Fresh<QLabel>()) << "a right-to-left window";
}

}  // namespace
}  // namespace chronivo
