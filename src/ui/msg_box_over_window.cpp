/*
 * Works out where a message box over a window goes: centred on the window, then shifted back onto
 * the rectangle of the screen found under the window's centre.
 */
#include "ui/msg_box_over_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace chronivo {

QRect KeepOnScreen(QRect box, const QRect& screen) {
    if (box.left() < screen.left()) box.moveLeft(screen.left());
    if (box.top() < screen.top()) box.moveTop(screen.top());
    // The right and bottom edges are checked after the left and top ones, so a box too wide for
    // the screen ends flush right: a box 2000 wide on a screen from 0 to 1919 ends with its left
    // edge at -80.
    if (box.right() > screen.right()) box.moveRight(screen.right());
    if (box.bottom() > screen.bottom()) box.moveBottom(screen.bottom());
    return box;
}

QRect PlaceBoxOverWindow(const QRect& target, QSize boxSize, const QRect& screen) {
    const int left = target.left() + target.width() / 2 - boxSize.width() / 2;
    const int top = target.top() + target.height() / 2 - boxSize.height() / 2;
    return KeepOnScreen(QRect(QPoint(left, top), boxSize), screen);
}

QRect ScreenRectFor(const QWidget& window) {
    QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
    // screenAt gives null when the centre lies on no screen; the window's own screen comes next,
    // then the primary one, and an empty rectangle when there is no screen at all.
    if (!screen) screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

}  // namespace chronivo
