#include "ui/scroll_page.h"

namespace chronivo {

ScrollPage::ScrollPage(QWidget* page, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    // The page's own controls take the keyboard, and the area scrolls to each; the area itself
    // would be a stop that shows and says nothing.
    setFocusPolicy(Qt::NoFocus);
}

QSize ScrollPage::sizeHint() const {
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
}

QSize ScrollPage::minimumSizeHint() const {
    // Room for a few lines of the page and the scroll bars.
    const int line = fontMetrics().height();
    return {12 * line, 6 * line};
}

}  // namespace chronivo
