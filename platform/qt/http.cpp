/*
 * Runs GET requests on the event loop and stores downloaded images from a small thread pool. A
 * Transfer collects the body, watches for a stall and answers at most once, with status 0 for a
 * refused address, a transport error, a stall or too large a body. startGet passes the body
 * straight on; startDownload gives it to a writer, which checks it, writes the file and posts the
 * outcome through inbox_ back to the event loop.
 */
#include "platform/qt/http.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <atomic>

#include "platform/qt/image_format.h"

namespace zel::qt {
namespace {

constexpr int kWriters = 2;

/// The system's proxies, except for the device itself.
class Proxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        // A host name that is no numeric address makes a null QHostAddress, which is not loopback,
        // so it goes on to the system's proxies.
        if (host == "localhost" || QHostAddress(host).isLoopback()) return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

bool isSendable(const QUrl& url) {
    const QStringList segments = url.path(QUrl::FullyEncoded).split(u'/');
    return url.isValid() && !url.path().startsWith("//") && (url.scheme() == "http" || url.scheme() == "https") &&
           !segments.contains(".") && !segments.contains("..");
}

/// Qt counts an error status among its errors too; those are answers to us.
bool isTransportError(QNetworkReply::NetworkError error) {
    // Qt numbers connection and proxy errors below ContentAccessDenied, where those made from an
    // HTTP status begin. A 404 is therefore an answer, while the two protocol errors lie higher
    // and have to be named.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

struct Response {
    int status = 0;  ///< 0 after a transport error
    std::string body;
};

/// One request under way. It deletes itself when it has ended.
class Transfer : public QObject {
public:
    using Done = std::function<void(Response)>;

    Transfer(QNetworkAccessManager& network, const std::string& address, Millis stall, qsizetype mostBytes, Done done)
        : QObject(&network), mostBytes_(mostBytes), done_(std::move(done)) {
        stall_.callOnTimeout(this, [this] { end({}); });
        const QUrl url(QString::fromStdString(address));
        if (!isSendable(url)) {
            // A timer of zero reports the failure from the event loop, so the caller holds its
            // abort function before the answer arrives.
            stall_.start(0);
            return;
        }
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        reply_ = network.get(request);
        reply_->setParent(this);
        connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { receive(); });
        connect(reply_, &QNetworkReply::readyRead, this, [this] { receive(); });
        connect(reply_, &QNetworkReply::finished, this, [this] { complete(); });
        stall_.start(stall);
    }

    // Also the clean-up for end. The reply is disconnected first because aborting it emits
    // finished, which would lead back into complete. Deletion is deferred, as this may run inside
    // a signal of the reply or the timer.
    void abort() {
        done_ = nullptr;
        stall_.stop();
        if (reply_) {
            reply_->disconnect(this);
            reply_->abort();
        }
        deleteLater();
    }

private:
    void receive() {
        // Starts the same interval afresh, so the limit is on silence and not on the whole
        // transfer.
        stall_.start();
        // Reads at most one byte past the limit, enough to show that the body is too long. With a
        // limit of 10 and 8 bytes held, up to 3 are read, and an eleventh byte ends the transfer.
        const QByteArray part = reply_->read(mostBytes_ + 1 - std::ssize(body_));
        body_.append(part.constData(), part.size());
        const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (std::max<qint64>(announced, std::ssize(body_)) > mostBytes_) end({});
    }

    void complete() {
        if (isTransportError(reply_->error())) return end({});
        // Fetches what is still unread. If that exceeds the limit, receive has already answered,
        // and the end below finds done_ empty and returns.
        receive();
        end({reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), std::move(body_)});
    }

    void end(Response response) {
        const Done done = std::exchange(done_, nullptr);
        if (!done) return;
        abort();
        done(std::move(response));
    }

    qsizetype mostBytes_;
    Done done_;
    QNetworkReply* reply_ = nullptr;
    QTimer stall_;
    std::string body_;
};

}  // namespace

QtHttp::QtHttp(const Files& files, HttpLimits limits) : files_(files), limits_(limits) {
    writers_.setMaxThreadCount(kWriters);
}

QtHttp::~QtHttp() {
    // Writers use files_ and inbox_, so they must finish while both exist.
    writers_.waitForDone();
}

QNetworkAccessManager& QtHttp::network() {
    if (!network_) {
        network_ = std::make_unique<QNetworkAccessManager>();
        network_->setProxyFactory(new Proxies);
    }
    return *network_;
}

Http::Abort QtHttp::startGet(const std::string& url, Answered answered) {
    const QPointer transfer =
        new Transfer(network(), url, limits_.stall, limits_.textBytes, [answered = std::move(answered)](Response got) {
            answered({.isError = got.status == 0, .response = std::move(got.body)});
        });
    return [transfer] {
        if (transfer) transfer->abort();
    };
}

Http::Abort QtHttp::startDownload(const std::string& url, const Path& file, Downloaded downloaded) {
    const auto aborted = std::make_shared<std::atomic_bool>(false);
    const auto store = [this, file, aborted, downloaded = std::move(downloaded)](Response got) {
        // Any status from 200 to 299 passes; the 0 of a failed transfer does not. The callback's
        // argument is true on failure.
        if (got.status / 100 != 2) return downloaded(true);
        // The completion owns things of the app's, so the writer must not be the one to destroy it.
        const auto completion = storing_.insert(storing_.end(), downloaded);
        // The writer carries just an iterator, which stays valid while other entries of the list
        // come and go.
        writers_.start([this, file, aborted, completion, body = std::move(got.body)] {
            const bool stored = isReadableImage(body) && !*aborted && files_.write(file, body, Sync::Yes);
            // The inbox belongs to the event loop's thread, so the call is queued there, and the
            // list is touched by that thread alone.
            QMetaObject::invokeMethod(&inbox_, [this, completion, stored] {
                (*completion)(!stored);
                storing_.erase(completion);
            });
        });
    };
    const QPointer transfer = new Transfer(network(), url, limits_.stall, limits_.imageBytes, store);
    return [transfer, aborted] {
        *aborted = true;
        // While the body is arriving, this stops the transfer. Once a writer has the body, the
        // transfer may be gone, and the flag is what keeps the file from being written.
        if (transfer) transfer->abort();
    };
}

}  // namespace zel::qt
