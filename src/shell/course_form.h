// The base of every window the course opens by name: the table of contents, the About window,
// the lesson forms. It carries the form's name and its Load handler, and tells the form registry
// when its window closes, so that the next opening builds it afresh.
#pragma once

#include <QString>
#include <QWidget>

class CourseForm : public QWidget {
    Q_OBJECT
public:
    explicit CourseForm(const QString &formName, QWidget *parent = nullptr);
    ~CourseForm() override;

    QString formName() const { return m_formName; }
    void setFormName(const QString &name);

    // The Load handler: runs once, after the window and its controls are built and before
    // the window is shown.
    virtual void load() {}

    // Shows the window when it is opened; maximised unless a form says otherwise.
    virtual void present();

    // The Activate handler: runs when the window becomes the active window of the course,
    // at its first showing or coming from another window of the course. Coming back from
    // another program, or from a modal box or a menu of this window, is not an activation.
    virtual void activate() {}

protected:
    // Accepts the closing and forgets the window in the registry; the window is destroyed
    // once the current event is handled.
    void closeEvent(QCloseEvent *event) override;

private:
    QString m_formName;
};
