// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HiddenFromScreenReaders.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char* HiddenProperty = "tavikHiddenFromScreenReaders";

bool IsHidden(const QObject* object)
{
    return object->property(HiddenProperty).toBool();
}

// The children a screen reader meets: the widget's own, less the hidden ones.
QList<QWidget*> ShownChildren(const QWidget* widget)
{
    QList<QWidget*> shown;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !IsHidden(child))
            shown << child;
    return shown;
}

class WithoutHiddenChildren : public QAccessibleWidget {
public:
    explicit WithoutHiddenChildren(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(ShownChildren(widget()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = ShownChildren(widget());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child == nullptr ? -1 : static_cast<int>(ShownChildren(widget()).indexOf(child->object()));
    }
};

// A widget with hidden children gets an interface that leaves them out; others keep Qt's own.
QAccessibleInterface* LeaveOutHidden(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr)
        return nullptr;
    for (const QObject* child : widget->children())
        if (IsHidden(child))
            return new WithoutHiddenChildren(widget);
    return nullptr;
}

}  // namespace

void HideFromScreenReaders(QWidget& widget)
{
    static const bool installed = (QAccessible::installFactory(LeaveOutHidden), true);
    Q_UNUSED(installed);
    widget.setProperty(HiddenProperty, true);
    // The widget it stands on may have been met already, by an interface that lists every child.
    QWidget* parent = widget.parentWidget();
    if (parent == nullptr)
        return;
    QAccessibleInterface* met = QAccessible::queryAccessibleInterface(parent);
    if (met != nullptr && dynamic_cast<WithoutHiddenChildren*>(met) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(met));
}
