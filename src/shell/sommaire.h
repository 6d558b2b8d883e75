// SPDX-License-Identifier: GPL-3.0-or-later
// The table of contents `sommaire`: a full-screen picture under the menu bar that leads to every
// lesson and exercise. Each menu item closes the table of contents, then opens its form; the
// item of a form that is not in the program is shown disabled. The item of a form the pupil has
// finished in this run carries a check mark (kept in memory only, never written anywhere).
#pragma once

#include "course_form.h"
#include "stretched_picture.h"

#include <QList>

class QMenuBar;

class sommaire : public CourseForm {
    Q_OBJECT
public:
    // One line of the menu: its top-level entry, its control name, caption and target form.
    struct MenuItem {
        const char *menu;
        const char *name;
        const char *caption;
        const char *form;
    };
    struct Menu {
        const char *name;
        const char *caption;
    };
    static const QList<Menu> &menus();
    static const QList<MenuItem> &menuItems();

    explicit sommaire(QWidget *parent = nullptr);

    // The pupil's progress in this run: a form tells when its window is finished (a lesson's
    // last step, an exercise's last stage); the items that open it are checked from then on.
    static void markFinished(const QString &form);
    static bool isFinished(const QString &form);
    // Forgets the progress, as at the start of a run (for tests).
    static void forgetProgress();

    // Load: restored window = the screen, centred; Image1 stretched to the screen's size.
    void load() override;
    bool fitsAtFactor(double factor) const override;
    // The drop-down menus, windows of their own, are magnified with the bar.
    void applyScale() override;

    QMenuBar *menuBar() const { return m_menuBar; }
    StretchedPicture *image() const { return m_image; }

private:
    void showProgress();
    void openItem(const QString &form);
    void openAbout();

    QMenuBar *m_menuBar;
    QWidget *m_client;
    StretchedPicture *m_image;
};
