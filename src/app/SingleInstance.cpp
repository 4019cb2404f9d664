#include "app/SingleInstance.h"

#include "app/InstanceAddress.h"
#include "store/LockPlace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcInstance, "parlanto.instance", QtInfoMsg)

namespace {

const QByteArray request = "show\n";
const QByteArray answer = "shown\n";

// A start takes the lock only to decide and lets go again, in a few milliseconds: a lock held
// longer than this belongs to a start that hangs, and the start goes on without the check.
constexpr int lockPatience = 1000;
// A lock file older than this that names no running start (empty, or garbage) is left over, and
// taken over.
constexpr int leftOverAge = lockPatience / 2;
// The running instance answers from its event loop: at once when it is idle, after its start-up
// when it is still starting. An instance that is ending closes the connection without an answer.
constexpr int answerPatience = 20000;
// How often a start tries again while instances are ending.
constexpr int attempts = 20;

void warn(const QString &text)
{
    qCWarning(lcInstance).noquote() << text;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance()
{
    stopServing();
}

SingleInstance::Claim SingleInstance::claim()
{
    const InstanceAddress address = InstanceAddress::forThisUser();
    if (!address.problem.isEmpty()) {
        warn(tr("Ein zweiter Start von Parlanto wird nicht erkannt: %1.").arg(address.problem));
        return Claim::Unguarded;
    }
    // A folder, a FIFO or a device in the lock's place would hold every start (a FIFO for good).
    if (const QString problem = LockPlace::problem(address.lockFile); !problem.isEmpty()) {
        warn(tr("Ein zweiter Start von Parlanto wird nicht erkannt: %1.").arg(problem));
        return Claim::Unguarded;
    }
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QLockFile lock(address.lockFile);
        lock.setStaleLockTime(leftOverAge);
        if (!lock.tryLock(lockPatience)) {
            warn(tr("Ein zweiter Start von Parlanto wird nicht erkannt: %1 bleibt gesperrt.")
                     .arg(address.lockFile));
            return Claim::Unguarded;
        }
        QLocalSocket socket;
        socket.connectToServer(address.socketName);
        if (!socket.waitForConnected(1000)) {
            const QLocalSocket::LocalSocketError error = socket.error();
            if (error != QLocalSocket::ServerNotFoundError && error != QLocalSocket::ConnectionRefusedError) {
                QThread::msleep(20); // the instance is there, but too busy to take the connection
                continue;
            }
            // No one listens. A socket file that is still there was left by a run that was killed.
            QLocalServer::removeServer(address.socketName);
            if (!listen(address.socketName))
                return Claim::Unguarded;
            qCDebug(lcInstance) << "this start is the instance";
            return Claim::First;
        }
        lock.unlock();
        qCDebug(lcInstance) << "asking the running instance for its window";
        switch (ask(socket)) {
        case Answer::Shown:
            qCDebug(lcInstance) << "the running instance shows its window";
            return Claim::HandedOver;
        case Answer::None:
            warn(tr("Parlanto läuft bereits, antwortet aber nicht."));
            return Claim::NoAnswer;
        case Answer::Ending:
            qCDebug(lcInstance) << "the running instance is ending; trying again";
            QThread::msleep(20);
            break;
        }
    }
    warn(tr("Parlanto läuft bereits, antwortet aber nicht."));
    return Claim::NoAnswer;
}

SingleInstance::Answer SingleInstance::ask(QLocalSocket &socket)
{
    socket.write(request);
    socket.waitForBytesWritten(1000);
    QElapsedTimer clock;
    clock.start();
    QByteArray reply;
    while (!reply.endsWith('\n') && reply.size() <= answer.size()) {
        const qint64 left = answerPatience - clock.elapsed();
        if (left <= 0)
            return Answer::None;
        if (!socket.waitForReadyRead(int(left)) && socket.state() != QLocalSocket::ConnectedState)
            return Answer::Ending;
        reply += socket.readAll();
    }
    return reply == answer ? Answer::Shown : Answer::Ending;
}

bool SingleInstance::listen(const QString &name)
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        warn(tr("Ein zweiter Start von Parlanto wird nicht erkannt: %1 lässt sich nicht öffnen (%2).")
                 .arg(name, m_server->errorString()));
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
    // Once the window has closed, its notes are saved: a later start becomes the new instance.
    // Until then it would find this one ending and try again.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::lastWindowClosed, this, &SingleInstance::stopServing);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SingleInstance::stopServing);
    return true;
}

void SingleInstance::serve(QLocalSocket *socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(answerPatience, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > request.size())
                socket->abort();
            return;
        }
        if (socket->readLine() == request) {
            qCDebug(lcInstance) << "another start asked for the window";
            emit anotherStart();
            socket->write(answer);
            socket->flush();
        }
        socket->disconnectFromServer();
    });
}

void SingleInstance::stopServing()
{
    if (!m_server)
        return;
    m_server->close();
    for (QLocalSocket *socket : m_server->findChildren<QLocalSocket *>())
        socket->abort();
}
