/*
 * Helpers the tool windows use on their target boxes: arrow buttons that step a shared position
 * through the data list, a filter that empties the prompt on focus, and the ENTER test.
 */
#include "tools/targetBox.h"

#include "tools/Targets.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace {

class PromptClearer : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter is parented to its box, so it lives as long as the box does. It never consumes
    // the focus event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto* box = qobject_cast<QLineEdit*>(watched);
            if (box && box->text().trimmed().toLower() == QLatin1String("enter target"))
                box->clear();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void wireDataListArrows(PictureButton* previous, PictureButton* next, QLineEdit* box, int* listPos)
{
    previous->setPictures(arrowPicture(previous->size(), Qt::LeftArrow, previous));
    next->setPictures(arrowPicture(next->size(), Qt::RightArrow, next));
    previous->setAccessibleName(QStringLiteral("Previous in data list"));
    next->setAccessibleName(QStringLiteral("Next in data list"));
    // The box is the connection's context, so the lambdas end with it; listPos has to stay valid
    // for as long as the box lives.
    QObject::connect(previous, &PictureButton::clicked, box,
                     [box, listPos] { box->setText(Targets::stepDataList(*listPos, -1)); });
    QObject::connect(next, &PictureButton::clicked, box,
                     [box, listPos] { box->setText(Targets::stepDataList(*listPos, 1)); });
}

void clearPromptOnFocus(QLineEdit* box)
{
    box->installEventFilter(new PromptClearer(box));
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
