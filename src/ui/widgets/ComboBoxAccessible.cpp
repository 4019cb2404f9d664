/*
 * Installs an accessibility factory once per process, which gives each QComboBox a NamedComboBox
 * interface. Its value is the current text, and its children are the popup list and, when the box
 * is editable, its line edit. Its actions open the popup. Without accessibility in the Qt build,
 * install does nothing.
 */
#include "ui/widgets/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace ComboBoxAccessible {

#if QT_CONFIG(accessibility)
namespace {

class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t); // the name: the accessible name, else the label's text
    }

    int childCount() const override { return int(parts().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> all = parts();
        // An index outside the parts gives no child.
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index))
                                                : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A child that is neither the list nor the line edit gives -1.
        return child ? int(parts().indexOf(child->object())) : -1;
    }

    QStringList actionNames() const override
    {
        // Show-menu is listed first, ahead of the widget's own actions.
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // Press opens the popup too, as show-menu does.
        if (name == showMenuAction() || name == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    // The list, then the text part of an editable box.
    QList<QObject *> parts() const
    {
        QList<QObject *> all{box()->view()};
        if (QLineEdit *edit = box()->lineEdit())
            all << edit;
        return all;
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox")) {
        // The cast confirms the object is a combo box before box() casts its widget unchecked.
        if (auto *box = qobject_cast<QComboBox *>(object))
            return new NamedComboBox(box);
    }
    return nullptr;
}

} // namespace

void install()
{
    // The static's initializer runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
#else
void install()
{
}
#endif

} // namespace ComboBoxAccessible
