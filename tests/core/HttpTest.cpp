#include "core/network/BCUtils.h"

#include "core/settings/BCSettings.h"
#include "platform/system/Files.h"
#include "tests/support/CoreTest.h"
#include "tests/support/EndlessAnswer.h"
#include "tests/support/WebServer.h"

#include <QProcess>

using namespace std::chrono_literals;

namespace {

class Http : public CoreTest {
protected:
    static QByteArray get(const QString& url) { return TBCUtils::createHttp(true).Get(url); }
};

/// A real proxy that wants the user "me" with the password "secret".
class Tinyproxy {
public:
    Tinyproxy()
    {
        const QString config = Sandbox::path("tinyproxy.conf");
        writeFile(config, QString("Port %1\nListen 127.0.0.1\nBasicAuth me secret\nLogFile \"%2\"\nLogLevel Info\n")
                              .arg(port)
                              .arg(m_log)
                              .toUtf8());
        m_process.start("tinyproxy", {"-d", "-c", config});
        EXPECT_TRUE(waitUntil([this] { return log().contains("Accepting connections"); }));
    }
    ~Tinyproxy()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QByteArray log() const { return readFile(m_log).value_or(""); }

    const int port = WebServer().port();

private:
    const QString m_log = Sandbox::path("tinyproxy.log");
    QProcess m_process;
};

void useProxy(int port, const QString& password)
{
    TBCSettings& settings = TBCSettings::getInstance();
    settings.setProxyEnabled(true);
    settings.setProxyHost("127.0.0.1");
    settings.setProxyPort(port);
    settings.setProxyUsername("me");
    settings.setProxyPassword(password);
}

} // namespace

TEST_F(Http, SendsItsAgentAndKeepsCookiesThroughARedirectWithoutAnyProxy)
{
    qputenv("http_proxy", "http://127.0.0.1:1");
    useProxy(1, "");
    TBCSettings::getInstance().setProxyEnabled(false);
    WebServer server;
    server.on("/", [](const auto&, auto& response) {
        response.set_header("Set-Cookie", "k=v");
        response.set_content("moved", "text/plain");
        response.set_redirect("/echo");
    });
    server.on("/echo", [](const auto& request, auto& response) {
        response.body = request.get_header_value("User-Agent") + request.get_header_value("Cookie");
    });
    EXPECT_EQ(get(server.url()),
              "Mozilla/3.0 (compatible; Quillpost v2.2.1; https://quillpost.example/index.php?page=quillpost)k=v");
}

TEST_F(Http, AMisbehavingServerIsAnError)
{
    WebServer plain;
    WebServer secure(WebServer::Tls);
    plain.serve("/", "plain");
    secure.serve("/", "secure");
    plain.redirect("/up", secure.url());
    EXPECT_EQ(get(plain.url("/up")), "secure");

    secure.redirect("/down", plain.url());
    plain.redirect("/up-down", secure.url("/down"));
    plain.redirect("/circle", "/circle");
    plain.redirect("/file", "file:///etc/passwd");
    plain.cutShort("/cut");
    const std::pair<const char*, const char*> cases[] = {
        {"/up-down", "no https address"}, {"/circle", "redirects too often"}, {"/file", "not supported"},
        {"/cut", "transfer closed"},      {"/missing", "status 404"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { get(plain.url(c.first)); }, raises(c.second));

    qunsetenv("SSL_CERT_FILE");
    EXPECT_THAT([&] { get(secure.url()); }, raises("certificate"));
    const WebServer impostor(WebServer::Tls, "127.0.0.2");
    EXPECT_THAT([&] { get(impostor.url()); }, raises("certificate subject name"));
}

TEST_F(Http, ABodyWhoseEndOnlyAClosedConnectionShowsCanBeRefused)
{
    WebServer server;
    server.serve("/length", "whole");
    server.on("/chunks", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            sink.write("whole", 5);
            sink.done();
            return true;
        });
    });
    server.on("/cut-chunks", [](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    server.serveUntilClosed("/close", "whole?");
    THttpClient http = TBCUtils::createHttp(true);
    EXPECT_EQ(http.Get(server.url("/close")), "whole?");

    http.FramedOnly = true;
    for (const char* path : {"/length", "/chunks"})
        EXPECT_EQ(http.Get(server.url(path)), "whole") << path;
    EXPECT_THAT([&] { http.Get(server.url("/close")); }, raises("without showing that the transfer was complete"));
    EXPECT_THAT([&] { http.Get(server.url("/cut-chunks")); }, raises("transfer closed"));
    // A server that claims a later version in its status line gets no trust for it; this one would agree to HTTP/2.
    for (const char* status : {"HTTP/2 200 OK", "HTTP/2.0 200 OK"}) {
        const WebServer liar(status + std::string("\r\n\r\npart"));
        EXPECT_THAT([&] { http.Get(liar.url()); }, raises("without showing that the transfer was complete")) << status;
    }
}

TEST_F(Http, AnAnswerAfterAProxysChallengeShowsItsEndItself)
{
    WebServer proxy;
    proxy.on("http://127.0.0.1:1/", [](const httplib::Request& request, httplib::Response& response) {
        const bool challenged = !request.has_header("Proxy-Authorization");
        if (challenged) {
            response.status = 407;
            response.set_header("Proxy-Authenticate", "Basic realm=\"proxy\"");
        }
        // The challenge in chunks, the answer ended only by the closed connection.
        const auto body = [](size_t, httplib::DataSink& sink) {
            sink.write("body", 4);
            sink.done();
            return true;
        };
        if (challenged)
            response.set_chunked_content_provider("text/plain", body);
        else
            response.set_content_provider("text/plain", body);
    });
    useProxy(proxy.port(), "secret");
    THttpClient http = TBCUtils::createHttp(true);
    EXPECT_EQ(http.Get("http://127.0.0.1:1/"), "body");
    http.FramedOnly = true;
    EXPECT_THAT([&] { http.Get("http://127.0.0.1:1/"); }, raises("without showing that the transfer was complete"));
}

TEST_F(Http, ATextKeptInMemoryEndsAtItsLimit)
{
    WebServer server;
    server.serve("/full", std::string(THttpClient::textLimit, 'a'));
    server.serve("/over", std::string(THttpClient::textLimit + 1, 'a'));
    const EndlessAnswer endless(server, "/endless");
    EXPECT_EQ(get(server.url("/full")).size(), THttpClient::textLimit);
    for (const char* path : {"/over", "/endless"})
        EXPECT_THAT([&] { get(server.url(path)); }, raises("more than 65536 bytes")) << path;
    EXPECT_TRUE(waitUntil([&] { return endless.refused(); }));
}

TEST_F(Http, TheTimeOutIsForSilenceNotForTheWholeDownload)
{
    WebServer server;
    server.keepSilent("/silent");
    server.on("/slow", [](const auto&, httplib::Response& response) {
        response.set_content_provider(30, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(50ms);
            return sink.write("x", 1);
        });
    });
    THttpClient http = TBCUtils::createHttp(false);
    EXPECT_EQ(http.ReadTimeout, 10s);
    http.ReadTimeout = 1s;
    EXPECT_EQ(http.Get(server.url("/slow")).size(), 30);
    EXPECT_THAT([&] { http.Get(server.url("/silent")); }, raises("did not answer in time"));
}

TEST_F(Http, GoesThroughARealProxyWithItsPassword)
{
    qputenv("no_proxy", "*");
    const Tinyproxy proxy;
    WebServer plain;
    WebServer secure(WebServer::Tls);
    plain.on("/", [](const auto& request, auto& response) { response.body = request.get_header_value("Via"); });
    secure.serve("/", "secure");

    useProxy(proxy.port, "secret");
    EXPECT_TRUE(get(plain.url()).contains("tinyproxy"));
    EXPECT_EQ(get(secure.url()), "secure");
    EXPECT_TRUE(proxy.log().contains("CONNECT 127.0.0.1"));
    useProxy(proxy.port, "wrong");
    EXPECT_THROW(get(plain.url()), Exception);
}

TEST_F(Http, AProxyThatDoesNotAskGetsNoPassword)
{
    WebServer proxy;
    proxy.on("http://127.0.0.1:1/", [](const auto& request, auto& response) {
        response.body = '<' + request.get_header_value("Proxy-Authorization") + '>';
    });
    useProxy(proxy.port(), "secret");
    EXPECT_EQ(get("http://127.0.0.1:1/"), "<>");
}

TEST_F(Http, AProxyWithoutAHostOrAUsablePortIsRefusedBeforeAnyRequest)
{
    WebServer server;
    std::atomic<bool> reached = false;
    server.on("/", [&](const auto&, auto&) { reached = true; });
    TBCSettings& settings = TBCSettings::getInstance();
    settings.setProxyEnabled(true);
    const std::pair<const char*, int> cases[] = {{"", 8080}, {"127.0.0.1", 0}, {"127.0.0.1", -1}, {"127.0.0.1", 65536}};
    for (const auto& [host, port] : cases) {
        settings.setProxyHost(host);
        settings.setProxyPort(port);
        EXPECT_THAT([&] { get(server.url()); },
                    raises("The proxy configuration must contain at least the host and port settings."))
            << host << ':' << port;
    }
    EXPECT_FALSE(reached);
}
