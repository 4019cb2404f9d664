#pragma once

#include <QWidget>

// The coloured strip along the left edge of the info window: a gradient from light grey at the
// top to red at the bottom, with the version text in white bold reading upwards from the bottom.
class VersionStrip : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit VersionStrip(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};
