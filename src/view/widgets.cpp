/*
 * Converts the model's colours, fonts, text and pictures into Qt values and back, and defines the
 * painted widgets the view builds windows from. The conversion helpers are free functions with no
 * shared state except function-local caches and fixed lists. The widget classes each draw
 * themselves in paintEvent, several through a textPlace rectangle and flags that say where their
 * label goes. FormWindow stacks an optional menu bar over a client area and sizes itself from the
 * client size it is given, so its geometry follows setClientSize and the menu bar's visibility.
 */
#include "view/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>
#include <QStringList>
#include <cmath>
#include <type_traits>

#include "view/accessibility.h"

namespace view {

// A non-system colour packs red in the low byte, green in the next and blue in the third. A system
// colour is picked by its low byte, either from the application palette or as a fixed value, and
// any byte not listed falls back to the palette's Window colour.
QColor toColor(ui::Color c) {
    if (!ui::isSystemColor(c)) return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    const QPalette pal = QApplication::palette();
    switch (c & 0xFF) {
        case 0: return QColor(0xD4, 0xD0, 0xC8);  // scroll bar
        case 1: return QColor(0x3A, 0x6E, 0xA5);  // desktop
        case 2: case 13: return pal.color(QPalette::Highlight);
        case 3: case 11: return QColor(0xD4, 0xD0, 0xC8);  // inactive caption, inactive border
        case 5: return pal.color(QPalette::Base);
        case 6: case 21: return pal.color(QPalette::Shadow);
        case 7: case 18: return pal.color(QPalette::ButtonText);
        case 8: return pal.color(QPalette::Text);
        case 9: case 14: return pal.color(QPalette::HighlightedText);
        case 12: return pal.color(QPalette::Dark);
        case 15: return pal.color(QPalette::Button);
        case 16: return pal.color(QPalette::Mid);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 20: return pal.color(QPalette::Light);
        case 22: return pal.color(QPalette::Midlight);
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);  // menu, active border and the rest
    }
}

// Builds a family list to try in order: the requested name, any substitutes known for it, a CJK
// fallback list that is sans-first for one face and serif-first for the rest, and then an emoji
// face.
QFont toFont(const ui::Font& f) {
    static const QStringList serif = {"Noto Serif CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei"};
    static const QStringList sans = {"Noto Sans CJK SC", "Noto Serif CJK SC", "WenQuanYi Zen Hei"};
    static const QHash<QString, QStringList> known = {
        // A Song face with 宋体's metrics (16 px lines at 12 points, half-width Latin) before Noto's taller lines.
        {"宋体", {"SimSun", "NSimSun", "AR PL UMing CN"}},
        {"新宋体", {"NSimSun", "SimSun", "AR PL UMing CN"}},
        {"黑体", {"SimHei"}},
        {"楷体", {"KaiTi", "AR PL UKai CN"}},
        {"楷体_GB2312", {"KaiTi_GB2312", "KaiTi", "AR PL UKai CN"}},
        {"仿宋", {"FangSong"}},
        {"华文新魏", {"STXinwei", "KaiTi", "AR PL UKai CN"}},
    };
    QString name = QString::fromStdString(f.name);
    QStringList families = {name};
    families += known.value(name);
    families += name == "黑体" ? sans : serif;
    families += "Noto Color Emoji";  // for what a candidate types or pastes
    QFont font;
    font.setFamilies(families);
    // Points become pixels at 96 per 72, so 12 pt gives 16 px and 9 pt gives 12 px. The result is
    // never below 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 96.0 / 72.0))));
    font.setBold(f.bold);
    // The Song faces have no bold: it is synthesised, and antialiased at text sizes the
    // synthesis adds half a pixel, which reads as regular. Drawn crisp it adds a whole one.
    if (f.bold && font.pixelSize() < 24) font.setStyleStrategy(QFont::NoAntialias);
    font.setUnderline(f.underline);
    return font;
}

// Turns each CR LF or LF CR pair into one LF and drops any other CR. For example "a\r\n\rb"
// becomes "a\nb" and "x\n\r\ny" becomes "x\n\ny".
QString displayText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if ((ch == '\r' && next == '\n') || (ch == '\n' && next == '\r')) {
            out += '\n';
            ++i;
        } else if (ch != '\r') {
            out += ch;
        }
    }
    return QString::fromStdString(out);
}

// Adds a zero-width space wherever a run of printable ASCII would pass 24 characters, so word
// wrapping has somewhere to break. In a run of 50 letters the breaks fall before the 25th and the
// 49th. A space or any non-ASCII character resets the count.
QString breakable(const QString& s) {
    constexpr int kLongest = 24;
    QString out;
    int run = 0;
    for (QChar c : s) {
        // Latin letters, digits and signs only: CJK text breaks between any two characters.
        bool unbroken = c.unicode() > 0x20 && c.unicode() < 0x7F;
        run = unbroken ? run + 1 : 0;
        if (run > kLongest) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

// Doubling each ampersand keeps Qt from treating it as a mnemonic marker, so it shows as written.
QString literalCaption(const QString& s) {
    QString out = s;
    return out.replace('&', "&&");
}

QString literalTitle(const QString& s) {
    // An empty title would be replaced by the program's name: a blank shows nothing.
    if (s.isEmpty()) return " ";
    // Qt treats "[*]" in a window title as the modified-state placeholder. Doubling it shows the
    // brackets literally.
    QString out = s;
    return out.replace("[*]", "[*][*]");
}

// Wraps text that is too wide at runs of three or more spaces and keeps each run as the gap inside
// a line. For "Name   Age   City" that does not fit, the columns are "Name", "Age" and "City", and
// each goes onto the current line only if the line plus its gap still fits. Text that already has
// line breaks, fits, or has gaps only at its ends comes back unchanged.
QString keepColumns(const QString& s, const QFontMetrics& fm, int width) {
    static const QRegularExpression gap(" {3,}");
    if (s.contains('\n') || fm.horizontalAdvance(s) <= width) return s;
    QString out, line;
    qsizetype from = 0;
    auto place = [&](const QString& separator, const QString& column) {
        // A column that starts a new line drops its gap. A single column wider than the limit
        // still gets a line of its own.
        if (!line.isEmpty() && fm.horizontalAdvance(line + separator + column) > width) {
            out += line + '\n';
            line = column;
        } else {
            line += separator + column;
        }
    };
    QString separator;
    for (auto it = gap.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() == 0 || m.capturedEnd() == s.size()) continue;  // blanks at an end
        place(separator, s.mid(from, m.capturedStart() - from));
        separator = m.captured();
        from = m.capturedEnd();
    }
    if (from == 0) return s;
    place(separator, s.mid(from));
    return out + line;
}

// Qt's paragraph and line separators become LF. Multi-line text then uses CR LF line ends, which
// is how displayText reads them back.
std::string modelText(const QString& s, bool multiLine) {
    QString t = s;
    t.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n');
    if (multiLine) t.replace("\n", "\r\n");
    return t.toStdString();
}

Qt::Alignment toAlignment(ui::Align a) {
    switch (a) {
        case ui::Align::Right: return Qt::AlignRight;
        case ui::Align::Center: return Qt::AlignHCenter;
        case ui::Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Pictures load once per name from the ":/pictures/" resources and stay cached for the life of the
// program. An empty name returns a null pixmap and is not cached.
QPixmap picture(const std::string& name) {
    static QHash<QString, QPixmap> cache;
    QString key = QString::fromStdString(name);
    if (key.isEmpty()) return {};
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, QPixmap(":/pictures/" + key));
    return *it;
}

const QCursor& linkCursor() {
    // The hot spot is set 11 pixels across and 1 down in the picture.
    static const QCursor cursor(picture("link.png"), 11, 1);
    return cursor;
}

// Pastes only as much plain text as fits under kLimit characters, counting the text that stays
// after the selection is replaced. characterCount includes the document's final paragraph
// separator, so 10 characters with 4 selected give 11 - 1 - 4 = 6 kept.
void TextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText() || isReadOnly()) return;
    const QTextCursor cursor = textCursor();
    const int kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    QString text = source->text();
    const int room = std::max(0, kLimit - kept);
    if (text.size() > room) {
        text.truncate(room);
        if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);  // never half a character
    }
    if (!text.isEmpty()) insertPlainText(text);
    ensureCursorVisible();
}

// Gives the rectangle and flags the label is drawn with, and paintEvent uses it to place both text
// and focus frame.
TextPlace Button::textPlace() const {
    // Inside the two-pixel bevel, with one pixel for the focus frame.
    if (graphical) return {rect().adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
    // Where the style draws a push button's label, one line as it is.
    QStyleOptionButton option;
    initStyleOption(&option);
    return {style()->subElementRect(QStyle::SE_PushButtonContents, &option, this),
            Qt::AlignCenter | Qt::TextShowMnemonic};
}

void Button::paintEvent(QPaintEvent* e) {
    // A non-graphical button is drawn entirely by the style.
    if (!graphical) return QPushButton::paintEvent(e);
    QPainter p(this);
    const QBrush fill = palette().button();
    // Draws a two-pixel bevel that looks sunken while the button is down, filled with the
    // palette's button brush.
    qDrawWinButton(&p, rect(), palette(), isDown(), &fill);
    const TextPlace place = textPlace();
    // A pressed button's label moves one pixel down and right, like the bevel.
    const QRect inside = isDown() ? place.room.translated(1, 1) : place.room;
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(inside, place.flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame is one pixel outside the label's area, so it sits inside the bevel.
        focus.rect = inside.adjusted(-1, -1, 1, 1);
        focus.backgroundColor = fill.color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

// Uses the style's content area beside the indicator, with word wrap so long captions take several
// lines.
template <class Base>
TextPlace Wrapping<Base>::textPlace() const {
    constexpr bool radio = std::is_same_v<Base, QRadioButton>;
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return {this->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                          &option, this),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic};
}

template <class Base>
void Wrapping<Base>::paintEvent(QPaintEvent*) {
    constexpr bool radio = std::is_same_v<Base, QRadioButton>;
    QPainter p(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QStyle* style = this->style();
    QStyleOptionButton box = option;
    box.rect = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, this);
    style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &box, &p, this);
    const auto [room, flags] = textPlace();
    p.setPen(this->palette().color(this->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(room, flags, this->text());
    if (this->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame hugs the text as drawn, widened by one pixel on each side and clipped to
        // the label's area.
        focus.rect = p.boundingRect(room, flags, this->text()).adjusted(-1, 0, 1, 0) & room;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

// Leaves one Tab stop per group of auto-exclusive radio buttons among the container's direct
// children. The stop is the last checked button that is visible and enabled, or failing that the
// first one that is. The others take focus only by click, and if none can be reached the whole
// group is click-only. Policies are set only when they change.
void setGroupStop(QWidget* container) {
    if (!container) return;
    QList<QRadioButton*> group;
    for (QObject* o : container->children())
        if (auto* r = qobject_cast<QRadioButton*>(o); r && r->autoExclusive()) group << r;
    auto reachable = [](QRadioButton* r) { return r->isVisibleTo(r->window()) && r->isEnabled(); };
    QRadioButton* stop = nullptr;
    for (QRadioButton* r : group)
        if (r->isChecked() && reachable(r)) stop = r;
    for (QRadioButton* r : group)
        if (!stop && reachable(r)) stop = r;
    for (QRadioButton* r : group) {
        const Qt::FocusPolicy policy = r == stop ? Qt::StrongFocus : Qt::ClickFocus;
        if (r->focusPolicy() != policy) r->setFocusPolicy(policy);
    }
}

// The template's members are defined in this file, so each base used elsewhere is instantiated
// here.
template class Wrapping<QRadioButton>;
template class Wrapping<QCheckBox>;

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back);
    const QFontMetrics fm(font());
    // The border's top edge runs through the middle of the caption's first line.
    const QRect box = rect().adjusted(0, fm.height() / 2, -1, -1);
    if (flat) {
        p.setPen(fore);
        p.drawRect(box);
    } else {
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(box.adjusted(1, 1, 0, 0));
    }
    if (caption.isEmpty()) return;
    const TextPlace place = textPlace();
    // The caption stands on the back colour, breaking the border's top line.
    p.fillRect(fm.boundingRect(place.room, place.flags, caption).adjusted(0, 0, 2, 0) & place.room, back);
    p.setPen(fore);
    p.drawText(place.room, place.flags, caption);
}

// The caption goes 8 pixels in from the left on one line at the top.
TextPlace FrameWidget::textPlace() const {
    return {QRect(8, 0, width() - 8, QFontMetrics(font()).height()), Qt::AlignLeft | Qt::AlignTop};
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back);
    // A window's picture keeps its own size from the top-left corner; a smaller window clips it.
    if (!background.isNull()) p.drawPixmap(0, 0, background);
}

FormWindow::FormWindow() : client(new ClientArea(this)) { markSeeThrough(client, true); }

// The menu bar is made on first use and starts hidden, so barHeight stays 0 until a caller shows
// it.
QMenuBar* FormWindow::menuBar() {
    if (!bar_) {
        bar_ = new QMenuBar(this);
        bar_->setNativeMenuBar(false);  // the client area's geometry counts on it
        bar_->hide();
    }
    return bar_;
}

int FormWindow::barHeight() const { return bar_ && !bar_->isHidden() ? bar_->sizeHint().height() : 0; }

void FormWindow::setClientSize(QSize size, bool fixed) {
    clientSize_ = size;
    fixed_ = fixed;
    relayout();
}

// The window is the client size plus the bar's height. A fixed window is locked to it, while a
// sizable one has its limits cleared before being resized.
void FormWindow::relayout() {
    QSize whole = clientSize_ + QSize(0, barHeight());
    if (fixed_) {
        setFixedSize(whole);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(whole);
    }
    // resize gives no event when the size is unchanged, so the bar and client are laid out
    // directly, for example after the bar is shown.
    resizeEvent(nullptr);
}

void FormWindow::resizeEvent(QResizeEvent*) {
    int bar = barHeight();
    if (bar_) bar_->setGeometry(0, 0, width(), bar);
    client->setGeometry(0, bar, width(), height() - bar);
}

// With no onClose handler the window always closes. Otherwise the handler's result decides whether
// the close is accepted.
void FormWindow::closeEvent(QCloseEvent* e) {
    if (!onClose || onClose()) e->accept();
    else e->ignore();
}

// Mouse events go through to whatever lies beneath the drawn line.
LineWidget::LineWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(from, to);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

// Square caps and mitred joins keep the pen's corners square.
void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Keep the whole pen inside the widget, as the outline is drawn inside the shape.
    int half = width / 2;
    // An odd pen width needs one more pixel off the right and bottom. Width 3 gives half 1 and an
    // inset of 1 at top-left and 2 at bottom-right.
    p.drawRect(rect().adjusted(half, half, -half - (width % 2 ? 1 : 0), -half - (width % 2 ? 1 : 0)));
}

}  // namespace view
