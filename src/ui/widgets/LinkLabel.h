#pragma once

#include "ui/widgets/PictureBox.h"

#include <QUrl>

// A label that reads like a link: underlined, red while the mouse is over it, a hand pointer,
// and clicked() when the left button is released over it. What the click opens is url().
class LinkLabel : public PictureBox {
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url WRITE setUrl)
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showHover(bool hover);

    QUrl m_url;
};
