#include "ui/dialogs/VbDialogParts.h"

#include "ui/widgets/TextBoxBreaks.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>
#include <QWindow>

QString vbWrapLines(const QString &text, const QFont &font, int maxWidth, Qt::LayoutDirection direction)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);

    QStringList shown;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            shown << line;
            continue;
        }
        QTextLayout layout(line, font);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList pieces;
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(maxWidth);
            pieces << line.mid(row.textStart(), row.textLength());
        }
        layout.endLayout();
        // The blanks that end a piece before a break point would only widen the label.
        for (int i = 0; i + 1 < pieces.size(); ++i) {
            QString &piece = pieces[i];
            while (piece.size() > 1 && piece.back().isSpace())
                piece.chop(1);
        }
        shown << pieces;
    }
    return shown.join(QLatin1Char('\n'));
}

QScreen *vbDialogScreen(const QWidget *parent)
{
    if (parent) {
        if (QScreen *screen = parent->screen())
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QLabel *vbCreatePromptLabel(const QString &prompt, int maxWidth, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QString text = TextBoxBreaks::toWidget(prompt);
    QString shown = vbWrapLines(text, label->font(), qMax(maxWidth, 40), label->layoutDirection());
    // A label reads its text in the direction of the text's first strong character, whatever its
    // layout direction, and its lines as one paragraph. A right-to-left mark at the start of each
    // line makes a mirrored box read German text from the right, line by line, as right-to-left
    // reading does: the punctuation that ends a line moves to its left end.
    if (label->layoutDirection() == Qt::RightToLeft) {
        const QChar mark(0x200F);
        shown.replace(QLatin1Char('\n'), QString(QLatin1Char('\n')) + mark).prepend(mark);
    }
    label->setText(shown);
    label->setAccessibleName(text);
    return label;
}

QWidget *vbFitPromptHeight(QLabel *label, int maxHeight, QWidget *parent)
{
    const QSize hint = label->sizeHint();
    if (hint.height() <= maxHeight)
        return label;
    auto *area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("promptScroller"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setWidget(label);
    area->setWidgetResizable(false);
    area->viewport()->setAutoFillBackground(false);
    label->setAutoFillBackground(false);
    label->resize(hint);
    area->setFixedSize(hint.width() + area->verticalScrollBar()->sizeHint().width(), maxHeight);
    return area;
}

void vbShowEmptyTitle(QWidget *dialog)
{
    if (!dialog->windowTitle().isEmpty())
        return;
    if (QWindow *window = dialog->windowHandle())
        window->setTitle(QStringLiteral(" "));
}
