#include "tests/support/WebServer.h"

#include "tests/support/Sandbox.h"
#include "tests/support/Waiting.h"

#include <QProcess>

namespace {

std::unique_ptr<httplib::Server> makeTlsServer(const QString& address)
{
    const QString certificate = Sandbox::path("server.crt"), key = Sandbox::path("server.key");
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj",
                   "/CN=test", "-addext", "subjectAltName=IP:" + address, "-keyout", key, "-out", certificate});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        qFatal("No certificate: %s", openssl.readAllStandardError().constData());
    qputenv("SSL_CERT_FILE", certificate.toUtf8());
    return std::make_unique<httplib::SSLServer>(qPrintable(certificate), qPrintable(key));
}

} // namespace

WebServer::WebServer(Kind kind, const QString& certifiedAddress)
    : m_kind(kind)
    , m_server(kind == Tls ? makeTlsServer(certifiedAddress) : std::make_unique<httplib::Server>())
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
