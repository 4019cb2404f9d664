#pragma once

#include <QObject>

class QLocalServer;
class QLocalSocket;

// Parlanto runs once per user: two windows would each write the notes and settings they loaded
// over what the other one saved. claim() runs before the window loads anything. It asks the
// running instance through a local socket (InstanceAddress) to show its window; when that one
// answers, this start has nothing more to do. When no one answers — the first start, or a socket
// left behind by a run that was killed — this start listens on the socket itself and becomes the
// instance. A lock file beside the socket lets only one start at a time decide, so two starts at
// the same moment give exactly one instance.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First, // this start is the instance; anotherStart() tells of later ones
        HandedOver, // the running instance shows its window; this start ends
        NoAnswer, // an instance holds the socket but does not answer, as one that hangs
        Unguarded, // there is no safe place for the socket: this start runs without the check
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    Claim claim();

signals:
    // Another start of Parlanto asked for the window.
    void anotherStart();

private:
    enum class Answer { Shown, Ending, None };
    static Answer ask(QLocalSocket &socket);
    bool listen(const QString &name);
    void serve(QLocalSocket *socket);
    void stopServing();

    QLocalServer *m_server = nullptr;
};
