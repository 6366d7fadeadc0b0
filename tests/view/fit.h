#pragma once
// Whether a widget shows its whole text in the font the view gave it, measured
// as Qt lays that text out and draws it: the roads check every window they
// show with it, the bank check every text of every bank.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <string>
#include <vector>

#include "view/widgets.h"

namespace view_support {

// What Qt draws of a button's caption: "&&" draws "&"; a lone "&" draws nothing
// and underlines the letter after it.
inline QString drawnCaption(const QString& s) {
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != '&') out += s[i];
        else if (i + 1 < s.size() && s[i + 1] == '&') out += s[++i];
    }
    return out;
}

inline std::string sizeText(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// Empty when `need` lies inside `room` and inside every parent, and no control
// on top covers part of it. One wholly under another control is not shown at
// all, as a design may want, so nothing of it is cut.
inline std::string fits(const QWidget* w, const QRect& room, const QRect& need) {
    if (!room.contains(need)) return "needs " + sizeText(need) + " in " + sizeText(room);
    const QWidget* win = w->window();
    const QRect shown(w->mapTo(win, need.topLeft()), need.size());
    for (const QWidget* p = w->parentWidget(); p && p != win; p = p->parentWidget())
        if (!QRect(p->mapTo(win, QPoint(0, 0)), p->size()).contains(shown))
            return "clipped by " + p->objectName().toStdString();
    const QRegion seen = w->visibleRegion();
    if (!seen.isEmpty() && !(QRegion(need) - seen).isEmpty()) return "partly covered by a control on top";
    return {};
}

inline std::string about(const QString& text, const std::string& why) {
    return why.empty() ? why : "\"" + text.toStdString() + "\" " + why;
}

// Where a label lays out its text: inside frame and margin, and, when it has a
// frame and no indent of its own, half an "x" in from each edge it aligns to.
inline QRect textRoom(const QLabel* l) {
    const int m = l->margin();
    QRect r = l->contentsRect().adjusted(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0) indent = QFontMetrics(l->font()).horizontalAdvance(QChar('x')) / 2 - m;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight) r.setRight(r.right() - indent);
        if (a & Qt::AlignTop) r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom) r.setBottom(r.bottom() - indent);
    }
    return r;
}

inline std::string labelCut(const QLabel* l) {
    if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
    const QRect room = textRoom(l);
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return about(l->text(), fits(l, room, QFontMetrics(l->font()).boundingRect(room, flags, l->text())));
}

// A widget that paints its own caption: measured in the room and with the flags it paints with.
inline std::string placedCut(const QWidget* w, const QString& text, const view::TextPlace& place) {
    if (text.isEmpty()) return {};
    return about(text, fits(w, place.room, QFontMetrics(w->font()).boundingRect(place.room, place.flags, text)));
}

// Option buttons and check boxes only as wide as their box: their words are in the picture behind them.
template <class W>
std::string wrappingCut(const W* b) {
    const view::TextPlace place = b->textPlace();
    return place.room.width() > 0 ? placedCut(b, b->text(), place) : std::string();
}

// Every entry, scrolled to where the list shows it, wholly in the list, in a row
// one line of the face high: no higher, so the list holds as many as designed.
inline std::string listCut(QListWidget* l) {
    const QFontMetrics fm(l->font());
    // The item view's text margin: the focus frame's and one pixel, each side.
    const int margin = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
    QScrollBar* bar = l->verticalScrollBar();
    const int at = bar->value();
    std::string out;
    for (int i = 0; i < l->count() && out.empty(); ++i) {
        QListWidgetItem* item = l->item(i);
        l->scrollToItem(item);
        const QRect row = l->visualItemRect(item);
        const QRect seen = row & l->viewport()->rect();
        const QRect room = seen.adjusted(margin, 0, -margin, 0);
        const int line = fm.boundingRect(room, Qt::AlignLeft | Qt::AlignTop, item->text()).height();
        if (seen.height() < row.height())
            out = "row " + std::to_string(row.height()) + " px high in a list " +
                  std::to_string(l->viewport()->height()) + " px high";
        else if (row.height() > line)
            out = "row " + std::to_string(row.height()) + " px high for a line of " + std::to_string(line);
        else
            out = fits(l->viewport(), room, fm.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, item->text()));
        out = about(item->text(), out);
    }
    bar->setValue(at);
    return out;
}

// Why a widget does not show all of its text, or empty when it does.
inline std::string cutOff(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return labelCut(l);
    if (auto* b = dynamic_cast<view::Button*>(w)) return placedCut(b, b->text(), b->textPlace());
    if (auto* o = dynamic_cast<view::OptionWidget*>(w)) return wrappingCut(o);
    if (auto* c = dynamic_cast<view::CheckWidget*>(w)) return wrappingCut(c);
    if (auto* f = dynamic_cast<view::FrameWidget*>(w)) return placedCut(f, f->caption, f->textPlace());
    if (auto* l = qobject_cast<QListWidget*>(w)) return listCut(l);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int line = QFontMetrics(e->font()).height();
        if (line > e->contentsRect().height())
            return "a line of " + std::to_string(line) + " in " + sizeText(e->contentsRect());
    }
    return {};
}

// "control: why" for every control on a window that does not show all of its text.
inline std::vector<std::string> cutsIn(QWidget* window) {
    std::vector<std::string> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const std::string why = cutOff(w);
        if (!why.empty()) out.push_back(w->objectName().toStdString() + ": " + why);
    }
    return out;
}

}  // namespace view_support
