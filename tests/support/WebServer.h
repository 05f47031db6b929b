#pragma once

#include <QString>

#include <future>
#include <httplib.h>

/// A web server on a free loopback port, for as long as it lives.
class WebServer {
public:
    /// A TLS server's certificate is trusted through SSL_CERT_FILE, and is for 127.0.0.1 unless another is named.
    enum Kind { Plain, Tls };
    explicit WebServer(Kind kind = Plain, const QString& certifiedAddress = "127.0.0.1");
    /// A TLS server that answers every request with these bytes, whatever they say, and then ends the connection
    /// without closing TLS, as a cut would. It has no handlers.
    explicit WebServer(const std::string& rawAnswer);
    ~WebServer();

    int port() const { return m_port; }
    QString url(const QString& path = "/") const;

    /// Answers every later request for the path.
    void on(const std::string& path, httplib::Server::Handler handler);
    void serve(const std::string& path, const std::string& body);
    void redirect(const std::string& path, const QString& target);
    /// Accepts the request and says nothing.
    void keepSilent(const std::string& path);
    /// Announces a longer body than it sends.
    void cutShort(const std::string& path);
    /// Sends the body with neither a length nor chunks, and ends it by closing the connection, as a cut would.
    void serveUntilClosed(const std::string& path, const std::string& body);

private:
    WebServer(Kind kind, std::unique_ptr<httplib::Server> server);

    Kind m_kind;
    std::mutex m_mutex;
    std::map<std::string, httplib::Server::Handler> m_handlers;
    std::promise<void> m_stopping;
    std::shared_future<void> m_stopped = m_stopping.get_future();
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
};
