#include "tests/support/WebServer.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Waiting.h"

#include <QProcess>

#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Certificate {
    QString certificate = Sandbox::path("server.crt");
    QString key = Sandbox::path("server.key");
};

Certificate trustedCertificate(const QString& address)
{
    const Certificate made;
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-subj", "/CN=test", "-addext", "subjectAltName=IP:" + address, "-keyout", made.key,
                              "-out", made.certificate});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        qFatal("No certificate: %s", openssl.readAllStandardError().constData());
    qputenv("SSL_CERT_FILE", made.certificate.toUtf8());
    return made;
}

std::unique_ptr<httplib::Server> makeTlsServer(const QString& address)
{
    const Certificate certificate = trustedCertificate(address);
    return std::make_unique<httplib::SSLServer>(qPrintable(certificate.certificate), qPrintable(certificate.key));
}

/// Speaks TLS, but no HTTP of its own.
class CuttingServer : public httplib::SSLServer {
public:
    CuttingServer(const Certificate& certificate, std::string answer)
        : SSLServer(qPrintable(certificate.certificate), qPrintable(certificate.key))
        , m_answer(std::move(answer))
    {
        SSL_CTX_set_alpn_select_cb(ssl_context(), &agreeToHttp2, nullptr);
    }

private:
    /// As a server that speaks HTTP/2 would, where the client offers it.
    static int agreeToHttp2(SSL*, const unsigned char** agreed, unsigned char* agreedSize, const unsigned char* offered,
                            unsigned int offeredSize, void*)
    {
        static const unsigned char ours[] = "\x02h2\x08http/1.1";
        unsigned char* choice = nullptr;
        if (SSL_select_next_proto(&choice, agreedSize, ours, sizeof ours - 1, offered, offeredSize)
            != OPENSSL_NPN_NEGOTIATED)
            return SSL_TLSEXT_ERR_NOACK;
        *agreed = choice;
        return SSL_TLSEXT_ERR_OK;
    }

    bool process_and_close_socket(socket_t socket) override
    {
        const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(ssl_context()), SSL_free);
        SSL_set_fd(tls.get(), socket);
        if (SSL_accept(tls.get()) == 1 && readRequest(tls.get()))
            SSL_write(tls.get(), m_answer.data(), int(m_answer.size()));
        // No SSL_shutdown: the connection ends, the TLS session does not.
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return true;
    }

    static bool readRequest(SSL* tls)
    {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int read = SSL_read(tls, buffer, sizeof buffer);
            if (read <= 0)
                return false;
            request.append(buffer, size_t(read));
        }
        return true;
    }

    const std::string m_answer;
};

} // namespace

WebServer::WebServer(Kind kind, const QString& certifiedAddress)
    : WebServer(kind, kind == Tls ? makeTlsServer(certifiedAddress) : std::make_unique<httplib::Server>())
{
}

WebServer::WebServer(const std::string& rawAnswer)
    : WebServer(Tls, std::make_unique<CuttingServer>(trustedCertificate("127.0.0.1"), rawAnswer))
{
}

WebServer::WebServer(Kind kind, std::unique_ptr<httplib::Server> server)
    : m_kind(kind)
    , m_server(std::move(server))
{
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        const auto handler = m_handlers[request.path];
        lock.unlock();
        if (handler)
            handler(request, response);
        else
            response.status = 404;
    });
    // One request for each connection: every answer says that the connection closes, and it does at once. The time is
    // how long a new connection may wait for its request, and a client on a busy machine may be slow to send it.
    m_server->set_keep_alive_max_count(1);
    m_server->set_keep_alive_timeout(30);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    if (!waitUntil([this] { return m_server->is_running(); }))
        qFatal("The web server did not start");
}

WebServer::~WebServer()
{
    m_stopping.set_value();
    m_server->stop();
    m_thread.join();
}

QString WebServer::url(const QString& path) const
{
    return QString("%1://127.0.0.1:%2").arg(m_kind == Tls ? "https" : "http").arg(m_port) + path;
}

void WebServer::on(const std::string& path, httplib::Server::Handler handler)
{
    const std::lock_guard lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void WebServer::serve(const std::string& path, const std::string& body)
{
    on(path, [body](const auto&, auto& response) { response.set_content(body, "application/octet-stream"); });
}

void WebServer::redirect(const std::string& path, const QString& target)
{
    on(path, [target = target.toStdString()](const auto&, auto& response) { response.set_redirect(target); });
}

void WebServer::keepSilent(const std::string& path)
{
    on(path, [this](const auto&, auto&) { m_stopped.wait(); });
}

void WebServer::cutShort(const std::string& path)
{
    on(path, [](const auto&, httplib::Response& response) {
        response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("#!/bin/sh\n", 10);
            return false;
        });
    });
}

void WebServer::serveUntilClosed(const std::string& path, const std::string& body)
{
    on(path, [body](const auto&, httplib::Response& response) {
        response.set_content_provider("application/octet-stream", [body](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    });
}
