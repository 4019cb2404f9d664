#include "ui/about/AboutWindow.h"

#include "ui/about/MakerInfo.h"
#include "ui/dialogs/WindowQuestions.h"
#include "ui/window/WindowLook.h"
#include "ui_AboutWindow.h"

#include <QPainter>
#include <algorithm>
#include <qdrawutil.h>

namespace {

// The raised double edge of a fixed dialog frame. It lies over the window's edge on top of the
// other controls, which keep the places they have in a window with a frame of no width.
class DialogFrame : public QWidget {
public:
    explicit DialogFrame(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(parent->rect());
        raise();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawWinPanel(&painter, rect(), palette(), false, nullptr);
    }
};

} // namespace

QString versionText(int major, int minor, int revision)
{
    return QCoreApplication::translate("AboutWindow", " Version ") + QString::number(major)
        + QLatin1String(".0") + QString::number(minor) + QLatin1String(".0") + QString::number(revision);
}

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AboutWindow>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(size());
    WindowLook::useSystemFonts(*this, {m_ui->cmdOK});

    m_ui->roLabel->setText(
        versionText(PARLANTO_VERSION_MAJOR, PARLANTO_VERSION_MINOR, PARLANTO_VERSION_PATCH));

    // Drawn at exactly the size they are shown at, filling it (the pictures of the info window are
    // stretched), and sharp on screens with more pixels per point.
    const qreal ratio = devicePixelRatioF();
    m_ui->Image1->setPixmap(
        WindowLook::resourcePicture(QStringLiteral(":/pictures/banner.svg"), m_ui->Image1->size(), ratio));
    m_ui->Logo->setPixmap(
        WindowLook::resourcePicture(QStringLiteral(":/pictures/logo.svg"), m_ui->Logo->size(), ratio));

    m_ui->roLabel1_1->setText(QString::fromUtf8(MakerInfo::webAddressShown));
    m_ui->roLabel1_1->setUrl(QUrl(QString::fromUtf8(MakerInfo::homePage)));
    m_ui->roLabel1_2->setText(QString::fromUtf8(MakerInfo::email));
    m_ui->roLabel1_2->setUrl(QUrl(QLatin1String("mailto:") + QString::fromUtf8(MakerInfo::email)));
    m_ui->Label1_0->setText(tr("Tel.: %1").arg(QString::fromUtf8(MakerInfo::telephone)));
    m_ui->Label1_0->adjustSize();
    // "Internet" and "Email" stand from their places up to a small gap before the addresses they
    // name, right-aligned, so a wider font moves them left instead of into the address.
    const int captionsEnd = m_ui->roLabel1_1->x() - 3;
    for (QLabel *caption : {m_ui->Label1_1, m_ui->Label1_3}) {
        const QSize text = caption->sizeHint();
        const int width = std::max(text.width(), captionsEnd - caption->x());
        caption->setGeometry(captionsEnd - width, caption->y(), width, text.height());
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // Tab goes from "Okay" to the web address and the e-mail address; Enter or Space on a link
    // opens it as a click does.
    for (LinkLabel *link : {m_ui->roLabel1_1, m_ui->roLabel1_2}) {
        link->setKeyboardReachable(true);
        link->setAccessibleName(link->text());
        connect(link, &LinkLabel::clicked, this,
            [this, link] { WindowQuestions::openAddress(this, link->url()); });
    }
    setTabOrder(m_ui->cmdOK, m_ui->roLabel1_1);
    setTabOrder(m_ui->roLabel1_1, m_ui->roLabel1_2);
    m_ui->cmdOK->setFocus(); // Enter closes the window as it opens
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    new DialogFrame(this);
}

AboutWindow::~AboutWindow() = default;
