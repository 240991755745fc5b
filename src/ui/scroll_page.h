#pragma once

#include <QScrollArea>

namespace chronivo {

// A page of a window that scrolls when the window is made smaller than the page (at a large
// scale on a small screen) and otherwise asks for its whole size, so that it looks like the
// page alone.
class ScrollPage : public QScrollArea {
public:
    explicit ScrollPage(QWidget* page, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace chronivo
