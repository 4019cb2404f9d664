#pragma once

#include "ModalAnswer.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

// Chooses "Rücksetzen" and answers its question with the button of that caption; the question's
// text, icon and buttons as they were shown.
struct ResetQuestion {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

inline ResetQuestion resetAnswering(WindowFixture &f, const QString &answer)
{
    ResetQuestion seen;
    answerModal<QMessageBox>(
        [&](QMessageBox *box) {
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << button->text();
            if (box->defaultButton())
                seen.defaultButton = box->defaultButton()->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        },
        [&f] { f.action("Menü_Reset")->trigger(); });
    return seen;
}
