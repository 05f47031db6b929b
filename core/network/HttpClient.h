#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct THttpProxy {
    QString host;
    int port = 0;
    QString username;
    QString password;
};

/// Fetches addresses over http and https, for one thread. It keeps cookies, verifies the server, and follows a bounded
/// number of redirects, though never from https to http. Every failure raises an `Exception`, as does a status other
/// than success. The events may raise too, which ends the request.
class THttpClient {
public:
    THttpClient();

    QString UserAgent;
    /// Without one, no proxy is used, whatever the environment says.
    std::optional<THttpProxy> Proxy;
    /// How long the server may be silent, connecting included.
    std::chrono::milliseconds ReadTimeout{10000};
    bool HttpsOnly = false;
    /// Refuses a body whose end only a closed connection shows, as a cut one looks the same.
    bool FramedOnly = false;

    /// The body begins; its size is 0 if unknown.
    std::function<void(qint64 total)> OnWorkBegin;
    /// Raised at least every 50 ms with the bytes received so far, also while the server is silent.
    std::function<void(qint64 received)> OnWork;

    /// The most that a body kept in memory may hold: far more than the short texts that are fetched so.
    static constexpr qsizetype textLimit = 64 * 1024;

    /// Raises as soon as the body grows past `textLimit`, and ends the connection.
    QByteArray Get(const QString& url);
    /// Hands the body to `write`, piece by piece.
    void Get(const QString& url, const std::function<void(QByteArrayView)>& write);

private:
    class Request;

    std::unique_ptr<void, void (*)(void*)> m_curl;
};
