// SPDX-License-Identifier: GPL-3.0-or-later
#include "sommaire.h"

#include "available_area.h"

#include "focus_handover.h"
#include "form_registry.h"
#include "frame_layout.h"
#include "screen_scale.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QEventLoopLocker>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QPixmap>
#include <QSet>
#include <QVBoxLayout>

namespace {
QSet<QString> &finishedForms()
{
    static QSet<QString> forms;
    return forms;
}
} // namespace

void sommaire::markFinished(const QString &form)
{
    finishedForms().insert(form);
    // a table of contents left open behind the window shows it at once
    if (auto *toc = qobject_cast<sommaire *>(openedForm(kTableOfContents)))
        toc->showProgress();
}

bool sommaire::isFinished(const QString &form) { return finishedForms().contains(form); }

void sommaire::forgetProgress()
{
    finishedForms().clear();
    if (auto *toc = qobject_cast<sommaire *>(openedForm(kTableOfContents)))
        toc->showProgress();
}

// A finished item is a checked one, so a screen reader says "coché" with its caption; the
// others are not checkable at all. The caption stays as it is.
void sommaire::showProgress()
{
    for (const MenuItem &item : menuItems()) {
        if (QAction *action = m_menuBar->findChild<QAction *>(QString::fromUtf8(item.name))) {
            const bool done = isFinished(QString::fromUtf8(item.form));
            action->setCheckable(done);
            action->setChecked(done);
        }
    }
}

const QList<sommaire::Menu> &sommaire::menus()
{
    static const QList<Menu> list = {
        {"théorème", "Théorème de Pythagore"},
        {"réciproque", "Réciproque"},
        {"autres", "Autres exercices"},
    };
    return list;
}

const QList<sommaire::MenuItem> &sommaire::menuItems()
{
    static const QList<MenuItem> list = {
        {"théorème", "introduction", "Introduction", "pyth1"},
        {"théorème", "démonstration", "Démonstration", "pyth3"},
        {"théorème", "énoncé", "Enoncé", "pyth2"},
        {"théorème", "exercice1", "Exercice 1", "ex11"},
        {"théorème", "exercice2", "Exercice 2", "ex12"},
        {"théorème", "exercice3", "Exercice 3", "ex13"},
        {"réciproque", "introduction2", "Intoduction", "rpyt1"},
        {"réciproque", "énoncé2", "Enoncé", "rpyth2"},
        {"réciproque", "exercice21", "Exercice 1", "ex21"},
        {"réciproque", "exercice22", "Exercice 2", "ex22"},
        {"réciproque", "exercice23", "Exercice 3", "ex23"},
        {"autres", "exercice31", "Exercice 1", "ex31"},
        {"autres", "exercice32", "Exercice 2", "ex32"},
        {"autres", "exercice33", "Exercice3 ", "ex33"},
        {"autres", "exercice34", "Exercice 4", "ex34"},
    };
    return list;
}

sommaire::sommaire(QWidget *parent) : CourseForm(QStringLiteral("sommaire"), parent)
{
    setWindowTitle(QStringLiteral("SOMMAIRE"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    layout->setMenuBar(m_menuBar);
    for (const Menu &menu : menus()) {
        QMenu *drop = m_menuBar->addMenu(QString::fromUtf8(menu.caption));
        drop->setObjectName(QString::fromUtf8(menu.name));
        for (const MenuItem &item : menuItems()) {
            if (qstrcmp(item.menu, menu.name) != 0)
                continue;
            QAction *action = drop->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            const QString form = QString::fromUtf8(item.form);
            action->setEnabled(isFormRegistered(form));
            connect(action, &QAction::triggered, this, [this, form] { openItem(form); });
        }
    }
    showProgress();
    QAction *about = m_menuBar->addAction(QStringLiteral("A propos"));
    about->setObjectName(QStringLiteral("apropos"));
    about->setEnabled(isFormRegistered(QStringLiteral("apytha")));
    connect(about, &QAction::triggered, this, &sommaire::openAbout);
    // F10 opens the menu bar, as Alt does: its first menu, on its first entry
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        const QList<QAction *> tops = m_menuBar->actions();
        if (tops.isEmpty())
            return;
        m_menuBar->setFocus(Qt::MenuBarFocusReason);
        m_menuBar->setActiveAction(tops.first());
        if (QMenu *menu = tops.first()->menu())
            for (QAction *entry : menu->actions())
                if (entry->isEnabled() && entry->isVisible() && !entry->isSeparator()) {
                    menu->setActiveAction(entry);
                    break;
                }
    });

    // The client area is black; the picture lies at its top left corner, as large as the screen,
    // so that it covers the client area and its lower part is cut off by the window's edge.
    m_client = new QWidget(this);
    m_client->setAutoFillBackground(true);
    QPalette black = m_client->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_client->setPalette(black);
    layout->addWidget(m_client);

    m_image = new StretchedPicture(m_client);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setAccessibleName(QStringLiteral("Une salle de classe"));
    m_image->setAccessibleDescription(QStringLiteral(
        "Au tableau noir : « Un petit cours pour le collège », un triangle ABC rectangle en A avec les carrés de "
        "ses côtés, BC² = BA² + AC² et 5² = 4² + 3². À gauche, un buste de plâtre sur une colonne ; devant, un "
        "bureau avec des livres, un tiroir et un globe. Le menu en haut de la fenêtre mène aux leçons et aux "
        "exercices."));
    m_image->setPictureFile(QStringLiteral(":/images/sommaire.jpg"));
    m_image->move(0, 0);
}

void sommaire::load()
{
    // Restored, the window takes the screen's free area, its frame included.
    resize(largestClientSize(this));
    move(availableArea().topLeft());
    m_image->resize(twipsToPixels(screenTwips(), screenDpi()));
    applyScale();
}

void sommaire::applyScale()
{
    CourseForm::applyScale();
    const double scale = 96.0 * controls().factor() / screenDpi();
    for (QMenu *drop : m_menuBar->findChildren<QMenu *>())
        drop->setFont(scaledFont(QApplication::font(drop), scale));
}

// The menu bar's captions, magnified, still fit across the screen.
bool sommaire::fitsAtFactor(double factor) const
{
    const double now = controls().factor();
    const int width = m_menuBar->sizeHint().width();
    return now > 0 && width * factor / now <= largestClientSize(this).width();
}

void sommaire::openItem(const QString &form)
{
    // Between the closing of the table of contents and the showing of the lesson no window is
    // visible; the lock keeps the program from ending there. A window left open meanwhile (the
    // calculator) does not take the focus in between: the lesson is the first one heard.
    QEventLoopLocker keepRunning;
    FocusHandover *handover = FocusHandover::begin(this);
    close();
    handover->handTo(openForm(form));
}

void sommaire::openAbout()
{
    openForm(QStringLiteral("apytha"));
}
