#pragma once
// Buttons with actions of their own, as accessibility tools see them.
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QStringList>

namespace pk {

// A button named by its accessible name or else its caption, pressed as a click, with further
// named actions of its own.
class TButtonAccessible : public QAccessibleWidget {
  public:
    explicit TButtonAccessible(QAbstractButton* button);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  protected:
    virtual QStringList extraActions() const = 0;
    virtual void doExtraAction(const QString& action) = 0;
    QAbstractButton* button() const;
};

// Qt may make its interface for the base class while the base part of `widget` is being built
// (accessibility events during construction ask for one) and keeps it for the widget's life.
// Called at the end of the widget's constructor: an interface that `isOurs` does not accept is
// dropped, so the next request reaches the widget's own factory.
void replaceBaseInterface(QWidget* widget, bool (*isOurs)(QAccessibleInterface*));

}  // namespace pk
