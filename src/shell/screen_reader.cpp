// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_reader.h"

#include "text_box.h"

#include "course_form.h"
#include "text/spoken_numbers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <map>

namespace screen_reader {

// Gives windows and their controls the names, descriptions, roles and Tab order a screen reader
// works with, passing written texts through text::spokenNumbers on the way. The functions that
// take a whole window read the texts, positions and object names its direct children have at the
// time of the call, so a box added or moved later is not taken into account. setStatement and
// setLessonText leave a property on their control that setReadingOrder looks up, so they have to
// run before it. Names and descriptions set by hand also come first, since the functions that
// derive them from boxes and captions skip controls already provided for.
QString spoken(const QString &written) { return QString::fromStdString(text::spokenNumbers(written.toStdString())); }

namespace {
// A function-local static, so it exists by the first use whatever the order in which statics are
// built. It starts empty, and tellDescription then skips it.
EventSeam &eventSeam()
{
    static EventSeam seam;
    return seam;
}
} // namespace

void setEventSeam(EventSeam seam) { eventSeam() = std::move(seam); }

// Makes news heard even when it repeats the last one. The comparison has to come before the new
// description is set, as afterwards the two would always be equal.
void tellDescription(QWidget *control, const QString &news)
{
    const QString description = spoken(news);
    const bool same = control->accessibleDescription() == description;
    control->setAccessibleDescription(description); // Qt tells a change itself
    QAccessibleEvent told(control, QAccessible::DescriptionChanged);
    // The event lives on this stack frame, so the seam may use the pointer only during the call.
    if (eventSeam())
        eventSeam()(&told);
    // The same verdict given twice changes no text, so the event is sent by hand; sending it after
    // a real change as well would announce the news twice.
    if (same)
        QAccessible::updateAccessibility(&told);
}

namespace {
// Gives a control its lasting description back once the focus has left it.
class LastingDescription : public QObject {
public:
    LastingDescription(QWidget *control, const QString &lasting) : QObject(control), lasting_(lasting)
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            static_cast<QWidget *>(watched)->setAccessibleDescription(lasting_);
            // Deferred, because the object is still running its own event filter.
            deleteLater();
        }
        // The event is only observed: the control must still receive it to handle the loss of
        // focus.
        return false;
    }
    const QString lasting_;
};
} // namespace

void tellOnce(QWidget *control, const QString &news)
{
    auto *kept = control->findChild<LastingDescription *>(QString(), Qt::FindDirectChildrenOnly);
    if (!kept)
        kept = new LastingDescription(control, control->accessibleDescription());
    tellDescription(control, news);
}

// An empty argument leaves the control's present text alone, so a caller can set one of the two
// without erasing the other.
void describe(QWidget *control, const QString &name, const QString &description)
{
    if (!name.isEmpty())
        control->setAccessibleName(spoken(name));
    if (!description.isEmpty())
        control->setAccessibleDescription(spoken(description));
}

void describeFigure(QWidget *figure, const QString &name)
{
    describe(figure, name,
             QStringLiteral("Figure de géométrie. Tab passe d'un point libre au suivant, les flèches déplacent le "
                            "point choisi d'un pixel, Maj et une flèche de dix pixels, F10 ou la touche menu ouvre les "
                            "outils de construction."));
}

void describeSpaceFigure(QWidget *figure, const QString &name)
{
    describe(figure, name,
             QStringLiteral("Figure dans l'espace. Les flèches la font tourner : gauche et droite autour de l'axe oz, "
                            "haut et bas autour de l'horizontale ; les touches des chiffres montrent ses vues, F10 ou la "
                            "touche menu ouvre son menu."));
}

namespace {
// Figures are known by their object name alone; one named otherwise would be ordered among the
// ordinary controls.
bool isFigure(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("GP0Ctl")) || w->objectName().startsWith(QLatin1String("GE0Ctl"));
}

// Marks the window's statement, first of the reading order.
constexpr const char *kStatementProperty = "pythaStatement";

bool isStatement(const QWidget *w) { return w->property(kStatementProperty).toBool(); }

// A box the pupil may change that shows one of its line's texts, not a blank's "?".
bool isEditableLabel(const TextBox *box)
{
    const QString text = box->text().simplified();
    return !box->isFixed() && !text.isEmpty() && box->text() != kBlank;
}
} // namespace

// Names each blank by the line it stands in. Fixed boxes "AB", "²" and "=" followed by a blank
// give "AB² = …". It should run before the pupil types: a box already holding "5" counts as
// modifiable text, not as a blank, and its line is then read with the 5.
void nameBlanksByTheirLine(QWidget *window)
{
    // the window's boxes, line by line (one line: one top), from left to right
    std::map<int, QList<TextBox *>> lines;
    for (TextBox *box : window->findChildren<TextBox *>(QString(), Qt::FindDirectChildrenOnly))
        lines[box->y()] << box;
    for (auto &[top, boxes] : lines) {
        std::sort(boxes.begin(), boxes.end(), [](const TextBox *a, const TextBox *b) { return a->x() < b->x(); });
        QStringList words;
        QList<TextBox *> blanks;
        for (TextBox *box : boxes) {
            if (box->isFixed() || isEditableLabel(box)) {
                const QString text = box->text().simplified();
                if (!text.isEmpty())
                    words << text;
                if (isEditableLabel(box) && box->accessibleName().isEmpty())
                    box->setAccessibleName(spoken(QStringLiteral("%1, texte modifiable").arg(text)));
            } else {
                words << QStringLiteral("…");
                blanks << box;
            }
        }
        // Each blank adds one "…" to the words, so equal counts mean that the line holds nothing
        // else, and a generic name replaces a row of dots.
        const bool wordless = words.size() == blanks.size();
        const QString line = wordless ? QStringLiteral("Case à compléter")
                                      : words.join(QLatin1Char(' ')).replace(QStringLiteral(" ²"), QStringLiteral("²"));
        // Blanks that already have a name are skipped but still counted, so the numbers match the
        // places on the line: with two blanks, the second is "case 2 sur 2" even if the first was
        // named by hand.
        for (qsizetype i = 0; i < blanks.size(); ++i) {
            if (!blanks[i]->accessibleName().isEmpty())
                continue;
            blanks[i]->setAccessibleName(spoken(
                blanks.size() == 1 ? line : QStringLiteral("%1, case %2 sur %3").arg(line).arg(i + 1).arg(blanks.size())));
            blanks[i]->setAccessibleDescription(QStringLiteral("Case à compléter"));
        }
    }
}

// The first matching test wins, so exact captions come before the looser prefix and substring
// tests. A caption that matches none leaves the button without a description.
void describeButtonsByCaption(QWidget *window)
{
    for (QPushButton *button : window->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->accessibleDescription().isEmpty())
            continue;
        // Upper case and single spaces let "Suite" and "SUITE" match alike; accents remain, hence
        // the two spellings tested for VERIFIER.
        const QString caption = button->text().simplified().toUpper();
        QString what;
        if (caption == QLatin1String("SUITE"))
            what = QStringLiteral("Termine et revient au sommaire");
        else if (caption == QLatin1String("REFAIRE"))
            what = QStringLiteral("Recommence avec la figure de départ");
        else if (caption == QLatin1String("UN AUTRE"))
            what = QStringLiteral("Montre un autre triangle");
        else if (caption.startsWith(QLatin1String("CONSTRUIRE")))
            what = QStringLiteral("Teste la construction faite sur la figure");
        else if (caption.contains(QLatin1String("TESTER")) || caption.contains(QLatin1String("VERIFIER"))
                 || caption.contains(QStringLiteral("VÉRIFIER")))
            what = QStringLiteral("Vérifie les cases remplies ; une case fausse revient à ?");
        else if (caption.contains(QLatin1String("CALCULATRICE")))
            what = QStringLiteral("Ouvre la mini-calculatrice : carré et racine carrée");
        else if (caption.contains(QLatin1String("DE FACE")) || caption.contains(QLatin1String("FIGURE INITIALE")))
            what = QStringLiteral("Tourne la figure dans l'espace");
        if (!what.isEmpty())
            button->setAccessibleDescription(what);
    }
}

// Makes the statement's text the window's description and keeps it current as the text changes.
void setStatement(QWidget *window, TextBox *statement, const QString &name)
{
    if (!window || !statement)
        return;
    statement->setAccessibleName(name);
    statement->setReadable(true);
    statement->setProperty(kStatementProperty, true);
    const auto tell = [window, statement] { window->setAccessibleDescription(spoken(statement->text().simplified())); };
    tell();
    // With the window as context, the connection ends when either the window or the statement is
    // destroyed, so the captured pointers are not used afterwards.
    QObject::connect(statement, &QPlainTextEdit::textChanged, window, tell);
}

// Marks the text for the reading order in any case, but describes the window only if nothing has
// done so yet; a statement set earlier therefore keeps its place. Unlike setStatement, it reads
// the text once and does not follow later changes.
void setLessonText(QWidget *window, QWidget *text)
{
    if (!window || !text)
        return;
    text->setProperty(kStatementProperty, true);
    if (!window->accessibleDescription().isEmpty())
        return;
    QString task;
    // Empty lines are skipped: "\n\nTracer ABC\nPuis" gives "Tracer ABC".
    if (auto *edit = qobject_cast<QTextEdit *>(text))
        task = edit->toPlainText().section(QLatin1Char('\n'), 0, 0, QString::SectionSkipEmpty).simplified();
    if (!task.isEmpty())
        window->setAccessibleDescription(spoken(task));
}

// Returns a function that reads the boxes when it is called, not now, so it reports the values a
// step has just written. It holds guarded pointers, which turn null if a box is destroyed in the
// meantime.
std::function<QString()> readBoxes(const QList<TextBox *> &boxes, const QString &between)
{
    QList<QPointer<TextBox>> held;
    for (TextBox *box : boxes)
        held << box;
    return [held, between] {
        QStringList said;
        for (const QPointer<TextBox> &box : held) {
            if (!box || !box->isVisible())
                continue;
            const QString text = box->text().simplified();
            if (text.isEmpty())
                continue;
            const QString name = box->accessibleName();
            // A text that already begins with the box's name is not prefixed again: with the name
            // "Aire" and " : " between, "12" is read "Aire : 12", while "Aire = 12" stays as it
            // is.
            said << (name.isEmpty() || text.startsWith(name) ? text : name + between + text);
        }
        return said.join(QStringLiteral(" ; "));
    };
}

namespace {
// The figure's message box: an alert, whose description is its message, so that it is said whole
// as soon as it opens.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    // Only the description is computed here, afresh on each query; the name and other texts come
    // from the base class.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            // the message, then what the step produced when the caller said so
            if (!widget()->accessibleDescription().isEmpty())
                return spoken(widget()->accessibleDescription());
            QStringList said;
            for (const QLabel *label : widget()->findChildren<QLabel *>())
                if (!label->text().trimmed().isEmpty())
                    said << label->text().simplified();
            return spoken(said.join(QLatin1Char(' ')));
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt calls the factory with the object's class name, then with those of its base classes, so a
// form derived from CourseForm is matched when its base's turn comes. A null result lets Qt go on
// looking.
QAccessibleInterface *windowRoles(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (!w->isWindow())
        return nullptr;
    if (className == QLatin1String("CourseForm") || className == QLatin1String("minical"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (className == QLatin1String("FigureMessageBox"))
        return new AlertAccessible(w);
    return nullptr;
}
} // namespace

// Qt keeps the interface it has made for an object, so this has to run before a window is first
// queried.
void installWindowRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowRoles);
        return true;
    }();
    (void)installed;
}

// Chains the statement first, then the other controls from top to bottom and left to right, then
// the figures from left to right. It uses current positions, so the layout must be done.
void setReadingOrder(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() & Qt::TabFocus)
            controls << w;
    // Stable, so controls at the same place keep the order in which they were added to the window.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        if (isStatement(a) != isStatement(b))
            return isStatement(a);
        if (isFigure(a) != isFigure(b))
            return !isFigure(a);
        if (isFigure(a))
            return a->x() < b->x();
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    // The pairs are linked from first to last, each control being placed just after one already in
    // position.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

} // namespace screen_reader
