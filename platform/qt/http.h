// HTTP on Qt's network stack. It keeps no cookies and logs nothing, as addresses hold access codes.
// An address that Qt would not send as it stands (a "." or ".." segment, a path that begins with "//") is a transport
// error.
#pragma once

#include <QNetworkAccessManager>
#include <QThreadPool>
#include <list>
#include <memory>

#include "platform/http.h"

namespace zel::qt {

struct HttpLimits {
    Millis stall = 30s;
    qsizetype textBytes = 4 << 20;
    qsizetype imageBytes = 64 << 20;
};

class QtHttp : public Http {
public:
    explicit QtHttp(const Files& files, HttpLimits limits = {});
    ~QtHttp() override;

protected:
    Abort startGet(const std::string& url, Answered answered) override;
    Abort startDownload(const std::string& url, const Path& file, Downloaded downloaded) override;

private:
    QNetworkAccessManager& network();

    const Files& files_;
    HttpLimits limits_;
    std::unique_ptr<QNetworkAccessManager> network_;  ///< made for the first request
    std::list<Downloaded> storing_;
    QObject inbox_;
    QThreadPool writers_;
};

}  // namespace zel::qt
